#pragma once
// What a game tells about itself to everything that is not the game: its title, the sounds it
// teaches and how a word shows its sound, its word list as the progress report and the class
// figures count it, and its window's configuration. Each game's library makes its own
// (trekkan::description(), dabbit::description()); the class view, the command line and the
// browser ask it instead of branching on the game. Standard library only; text is UTF-8.

#include <cstddef>
#include <string>
#include <vector>

#include "play/GameConfig.h"
#include "records/GameKind.h"

namespace lexova {

struct GameDescription {
    GameKind kind = GameKind::Trekkan;
    std::string title;                // "Trekkan"
    std::string soundsName;           // what its sounds are called: "beginnings"
    std::vector<std::string> sounds;  // the sounds it teaches, in the game's own order
    std::size_t soundAt = 0;          // where a word's sound stands in it (a letter index)
    std::vector<std::string> words;   // the word list, in list order
    std::string wordtext;             // every word of the list padded with spaces to six letters
    GameConfig config;
};

}  // namespace lexova
