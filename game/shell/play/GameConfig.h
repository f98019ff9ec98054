#pragma once
// What differs between the two game windows that share GameWindow (and the browser's game
// sessions, which lay out the same panels): captions, the paths under the program directory and the progress record length, what Play, Pause and Stop do beyond the
// shell's part, the tunes, and the layout tables of the options panel and play bar (in twips).
// GameConfig::trekkan() and GameConfig::dabbit() hold the two games' values; GameKind names the
// game whose records and report the window keeps. The frame itself has no game branch: each
// difference is a value here. (The paused and no-game state codes are the game's own: the frame
// asks the game window for them, GameWindow::pausedCode() and noGameCode().) Standard library
// only; text is UTF-8.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "play/PlayControl.h"
#include "records/GameKind.h"

namespace lexova {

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

// One control of the game's word option in Frame3: Trekkan's option buttons, Dabbit's check boxes.
struct WordOptionControl {
    std::string caption;
    std::string toolTip;
    TwipsRect place;  // inside Frame3
};

// The roster panel Frame4's buttons and list, the same in both games.
inline constexpr TwipsRect kAddPlace{210, 270, 615, 405};      // Command1, Add
inline constexpr TwipsRect kAlterPlace{1005, 270, 780, 405};   // Command3, Alter
inline constexpr TwipsRect kDeletePlace{1950, 270, 1185, 405};  // Command2, Delete
inline constexpr TwipsRect kPlayerListPlace{180, 735, 2955, 420};  // Combo1

// The captions, tool tips and messages of the play bar, the options panel and the roster panel,
// the same in both games (the desktop's widgets and the browser's page both show these).
struct PanelTexts {
    std::array<std::string, 3> ploptTips{"Play Game", "Pause Game (Click Play to Restart)",
                                         "Stop Game"};
    std::string plabelTip = "Player Name";
    std::string frame1Caption = "Skill Level";
    std::array<std::string, 5> skillTips{"Skill Level 1 (Easy)", "Skill Level 2", "Skill Level 3",
                                         "Skill Level 4", "Skill Level 5 (Hard)"};
    std::string frame2Caption = "Sound";
    std::array<std::string, 2> speakoptTips{"Sound Off", "Sound On"};  // as speakopt
    std::string repcomCaption = "View Progress Report";
    std::string repcomTip = "Show a report for all this player's games";
    std::string reportCaption = "Quillon Report";  // RepForm's caption over a report
    std::string command4Tip = "Help";
    std::string frame4Caption = "Player Names";
    std::string command1Caption = "Add";
    std::string command1Tip = "Add New Player Name";
    std::string command3Caption = "Alter";
    std::string command3Tip = "Alter Player's Name";
    std::string command2Caption = "Delete";
    std::string command2Tip = "Delete Player's Name and Report";
    std::string combo1Tip = "Player List (Click down arrow to show list)";
    std::string combo2Tip = "Enter/Alter Name";
    std::string deleteQuestion =
        "Are you sure you want to delete this player's name and progress report?";
    // %1 is the name of a player whom another window renamed or deleted meanwhile.
    std::string notListedAnyMore =
        "%1 is no longer in the player list: it was changed in another Lexova window. The list now "
        "shows the players as they are saved.";
    // %1 is the progress file.
    std::string progressFileFull =
        "The progress file %1 already holds 32767 games, as many as it can; this game was not "
        "added. The games saved before are kept.";
};

struct GameConfig {
    GameKind kind = GameKind::Trekkan;
    std::string caption;      // window caption
    std::string title;        // the game's title named in the error report
    std::string helpCaption;  // RepForm caption while the help text is shown

    // Relative to the program directory; they begin with '/'.
    std::string namesFile;
    std::string pupilPrefix;
    std::string helpFile;
    std::string soundDir;
    int reclen = 0;  // progress record length in bytes

    // What Play, Pause and Stop do beyond the shell's part.
    PlayRules play;
    // The tunes playtune(1) and playtune(other) play; empty when the game has none.
    std::string tuneOne;
    std::string tuneOther;

    // Play bar Frame6.
    TwipsSize frame6Size;
    std::array<TwipsRect, 3> plopt;
    TwipsRect plabel;
    std::optional<TwipsRect> label1;  // Dabbit's message line
    // Dabbit's time boxes: a row of narrow boxes under Play, Pause and Stop (none in Trekkan).
    int timeBoxCount = 0;
    TwipsRect timeBox(int i) const { return {120 + 105 * i, 720, 105, 405}; }

    // Options panel Frame5.
    TwipsSize frame5Size;
    TwipsRect frame4;
    TwipsRect frame1;
    TwipsRect frame3;
    std::string frame3Caption;
    // The word option: option buttons (one of them chosen) or check boxes.
    bool wordOptionsExclusive = false;
    std::vector<WordOptionControl> wordOptions;
    TwipsRect frame2;
    TwipsRect repcom;
    TwipsRect command4;
    std::array<int, 5> optLeft{};       // skill buttons, y 240, 420 x 450
    TwipsRect skillButton(int i) const {
        return {optLeft[static_cast<size_t>(i)], 240, 420, 450};
    }
    std::array<TwipsRect, 2> speakopt;  // index 0 "Sound Off", 1 "Sound On"
    TwipsRect combo2;

    // Form_Resize: panel offsets from the stage's left/top, and RepForm's top offset.
    int frame5DX = 0;
    int frame5DY = 0;
    int frame6DX = 0;
    int frame6DY = 0;
    int repFormDY = 0;

    PanelTexts texts;

    static GameConfig trekkan();
    static GameConfig dabbit();
};

}  // namespace lexova
