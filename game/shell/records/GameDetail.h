#pragma once
// What a progress file cannot hold of a game, kept in the player's detail file beside it: how
// the game ended, the words its question offered and every choice the child made, in order. The
// progress file's 46- and 60-byte records stay as they are; each game adds one line here, under
// the same lock, right after its record. Standard library only: the desktop and the browser
// build write the same bytes.
//
// A line, ended by CR LF, is seven fields separated by tabs:
//
//   lexova-game 1      the format and its version
//   7                  the game's place in the progress file (1 for its first game)
//   2026-12-18 09:05:31  the record's start, local time, to the second (it must match)
//   won | lost | stopped
//   that chip shut whip  the four words offered, slot by slot (Trekkan's slots, Dabbit's rungs)
//   0 sh - 3.2,0 th + 5.0,...  the choices: slot (-1: a Dabbit tile), what was chosen,
//                      + right or - wrong, seconds since the question was put (pauses left
//                      out), in tenths; empty when the child made no choice
//
// A game that ended without a detail line (one written before these files existed, or whose line
// could not be written) is "not recorded": readers never guess it.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lexova::records {

inline constexpr std::string_view kDetailFormat = "lexova-game";
inline constexpr int kDetailVersion = 1;

// The end of a game, as endofgame's reason gives it: 0 won, 1 lost on time, 2 stopped.
enum class GameEnd { Won = 0, Lost = 1, Stopped = 2 };
std::string_view endName(GameEnd end);

struct Choice {
    int slot = 0;        // the word slot or rung the choice was for; -1 for a Dabbit tile
    std::string chosen;  // the beginning or letter pair chosen
    bool right = false;
    int tenths = 0;  // tenths of a second since the question was put, pauses left out
};

struct GameDetail {
    long long game = 0;   // its place in the progress file, 1-based
    std::string started;  // the record's start as startText() writes it
    GameEnd end = GameEnd::Stopped;
    std::array<std::string, 4> offered;
    std::vector<Choice> choices;
};

// A record's start as a detail line names it: "2026-12-18 09:05:31", local time.
std::string startText(double started);

// One line of the detail file, CR LF included.
std::string detailLine(const GameDetail& detail);
// What an append adds behind a file whose last byte is `fileEnd` (empty for an empty or new
// file): the line, after a line end when a crash left the file in the middle of a line, so that
// the new game's line stays whole.
std::string detailAddition(std::string_view fileEnd, const GameDetail& detail);

struct DetailContents {
    std::vector<GameDetail> games;  // in file order
    // Line numbers (1-based) of lines that are not a game of this format, skipped.
    std::vector<int> damagedLines;
};
DetailContents parseDetails(std::string_view bytes);

// The detail of the game at place `game` in the progress file, started at `started`, or nullptr
// when the file holds none for it (a line for another game at that place does not count).
const GameDetail* detailOf(const DetailContents& details, long long game, double started);

// The detail file's name beside a progress file's.
std::string detailPath(std::string_view progressPath);

}  // namespace lexova::records
