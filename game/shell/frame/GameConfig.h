#pragma once
// What differs between the two game windows that share GameWindow: captions, the layout tables
// of the options panel and play bar (in twips), the paused and no-game state codes, the paths
// under the program directory and the progress record length. GameConfig::trekkan() and
// GameConfig::dabbit() hold the two games' values; GameKind switches the few behaviours that
// differ (Play's frame rate and calling order, Pause/Stop cutting off the sound, the tune).

#include <QString>
#include <array>
#include <optional>

namespace lexova {

enum class GameKind { Trekkan, Dabbit };

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct TwipsSize {
    int width = 0;
    int height = 0;
};

struct GameConfig {
    GameKind kind = GameKind::Trekkan;
    QString caption;      // window caption
    QString title;        // the game's title named in the error report
    QString helpCaption;  // RepForm caption while the help text is shown

    short pausedCode = 0;  // gamestate while paused
    short noGameCode = 0;  // gamestate while no game runs

    // Relative to the program directory; they begin with '/'.
    QString namesFile;
    QString pupilPrefix;
    QString helpFile;
    QString soundDir;
    int reclen = 0;  // progress record length in bytes

    // Play bar Frame6.
    TwipsSize frame6Size;
    std::array<TwipsRect, 3> plopt;
    TwipsRect plabel;
    std::optional<TwipsRect> label1;  // Dabbit's message line

    // Options panel Frame5.
    TwipsSize frame5Size;
    TwipsRect frame4;
    TwipsRect frame1;
    TwipsRect frame3;
    QString frame3Caption;
    TwipsRect frame2;
    TwipsRect repcom;
    TwipsRect command4;
    std::array<int, 5> optLeft{};       // skill buttons, y 240, 420 x 450
    std::array<TwipsRect, 2> speakopt;  // index 0 "Sound Off", 1 "Sound On"
    TwipsRect combo2;

    // Form_Resize: panel offsets from the stage's left/top, and RepForm's top offset.
    int frame5DX = 0;
    int frame5DY = 0;
    int frame6DX = 0;
    int frame6DY = 0;
    int repFormDY = 0;

    static GameConfig trekkan();
    static GameConfig dabbit();
};

}  // namespace lexova
