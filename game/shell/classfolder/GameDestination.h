#pragma once
// Where a finished game goes in a class folder: to the player it was played by, found by name and
// number in the class folder's names file as it is now. A player renamed or removed on another
// device meanwhile, or a number that went to another child, keeps the game off every other child.
// Standard library only, for every client of a class folder.

#include <optional>
#include <string>
#include <string_view>

namespace lexova::classfolder {

enum class Destination {
    Player,   // the player is there: the game goes to the progress file of `number`
    NoList,   // the class folder has no names file of the game (it is not the class any more)
    Damaged,  // the names file is not a list of names
    Gone,     // no player has the number
    Other,    // the number is another child's now (`otherName`)
};

struct GameDestination {
    Destination kind = Destination::Gone;
    std::string otherName;
};

GameDestination gameDestination(std::optional<std::string_view> names, std::string_view name,
                                std::string_view number);

}  // namespace lexova::classfolder
