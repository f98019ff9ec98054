#pragma once
// GameWindow: the frame both game windows (Trkform, Dabform) derive from. It owns the shell state,
// the controls of the options panel Frame5 and the play bar Frame6, the stage Kinemo1, the roster,
// the progress records, the report, help, messages and the sound options. The game adds its word
// model, its scene and its state machine.
//
// How a game window derives from it
// ---------------------------------
//   class Trkform : public lexova::GameWindow {
//   public:
//       explicit Trkform(lexova::StageSiteFactory site = lexova::makeLiveStageSite)
//           : GameWindow(lexova::GameConfig::trekkan(), std::move(site)) { ...fill Frame3... }
//       ...
//   };
//
// The constructor builds every shell control, places them as the game's GameConfig says and
// forms the paths (namesfile, pupilprefix, helpfile, sounddir, reclen). It calls no virtual.
// In its own constructor the game fills Frame3 with its word option: it creates the buttons with
// Frame3 as parent, places them with placeTwips() and appends them to `diffopt` (Trekkan two
// option buttons, Dabbit seven check boxes), connecting them to its own diffopt_Click.
//
// The game must implement:
//   Form_Load()            the load handler. It runs once, from load(), before the window is
//                          shown. Shell steps it calls in its order: noise/playtune, hide or show
//                          Frame5/Frame6, sizeToStage(), setvars(), loadlist(); then it sets
//                          gamestate (Trekkan ends with startgame(0)).
//   startgame(again)       Play calls startgame(1) + newgame() + startboy() for Trekkan and
//                          startgame(0) for Dabbit.
//   setvars()              option defaults; call setShellDefaults() from it, then select the
//                          game's default diffopt.
//   Kinemo1_Timer()        one tick of the state machine (the stage's Timer event).
//   Kinemo1_MouseDown(Button, Shift, X, Y)   a stage click; X and Y in twips.
//   wordtext(), wordcount() the word list the report counts against (words padded to 6 chars).
// It may override:
//   newgame(), startboy()  Trekkan only (called by Play after startgame(1)).
//   wordoption()           stored in the record at Play (Trekkan: endinglevel; default 0).
//   ticked(k)              Dabbit's letter-pair flags copied into the record by finsave (0).
//
// What the frame calls when
//   load()                 Form_Load(), then shows the window (Form_Resize runs on every size
//                          change, the first show included).
//   plopt_MouseDown(i)     Play / Pause / Stop; Play fills gamerec and calls the start hooks.
//   endofgame(reas)        the game calls it when a game is won or lost; Stop calls it with 2.
//                          finsave() takes errcount, and ticked(k) for Dabbit.
//   closing the window     shows the menu again (onUnload), never ends the program.
//
// Fields the game uses directly: gamestate, savedstate, running, skill, soundon, clockon,
// errcount, gamerec (setWord when a word is made), Kinemo1, and the controls by name.
//
// The menu opens a game through the factory the game registers with one line in game/main.cpp
// (menu/GameRegistry.h): LEXOVA_GAME_WINDOW(0, makeTrkform) or LEXOVA_GAME_WINDOW(1, makeDabform).
// Window tests pass testing::recordingStageSite(&stage) (testing/RecordingStageSite.h) as the
// site, then fire Kinemo1_Timer() and press the controls themselves.

#include <QDialog>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "frame/GameConfig.h"
#include "frame/HatchShape.h"
#include "frame/PictureButton.h"
#include "frame/StageSite.h"
#include "host/KinemoHost.h"
#include "records/GameRecord.h"
#include "runtime/Files.h"
#include "runtime/Messages.h"

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lexova {

namespace roster {
struct RosterChange;
}

// The report and help window: one multi-line text box `Text`.
class RepForm : public QDialog {
  public:
    explicit RepForm(QWidget* parent);
    QPlainTextEdit* Text;
};

// Places a control given in twips (left, top, width, height) at the screen's twips per pixel.
void placeTwips(QWidget* control, double left, double top, double width, double height);
void placeTwips(QWidget* control, const TwipsRect& r);

class GameWindow : public QWidget, public KinemoEvents {
    // Declared first: Kinemo1 below refers into the site.
    GameConfig config_;
    std::unique_ptr<StageSite> site_;

  public:
    GameWindow(GameConfig config, StageSiteFactory site = makeLiveStageSite);
    ~GameWindow() override;

    // Load and show, as the menu does: Form_Load() once, then show. When the stage control could
    // not be loaded, the error report says why and the window closes without loading.
    void load();
    // Runs when the window closes (Form_Unload): the menu shows itself again.
    std::function<void()> onUnload;

    const GameConfig& config() const { return config_; }

    // ---- Hooks the game implements ----
    virtual void Form_Load() = 0;
    virtual void startgame(short again) = 0;
    virtual void newgame() {}
    virtual void startboy() {}
    virtual void setvars() = 0;
    void Kinemo1_Timer() override = 0;
    void Kinemo1_MouseDown(short Button, short Shift, float X, float Y) override = 0;
    virtual std::string_view wordtext() const = 0;
    virtual short wordcount() const = 0;
    virtual short wordoption() const { return 0; }
    virtual short ticked(int /*k*/) const { return 0; }

    // ---- Shell state ----
    short gamestate = 0;
    short savedstate = 0;
    short running = 0;
    short skill = 0;
    short soundon = 1;
    bool clockon = false;  // Dabbit's game clock
    short errcount = 0;    // the game's error counter, recorded by finsave
    GameRecord gamerec;
    GameRecord readrec;

    // Roster state.
    short editmode = 0;
    double lastid = 0;
    QString playername;
    QString playerid;
    QString altername;
    QString alterid;
    // Set when the names file is there but cannot be read: it is never written over, and Add,
    // Alter and Delete are refused for the life of the window.
    bool rosterReadOnly = false;

    // Paths (full), formed when the window is created.
    QString namesfile;
    QString lockfile;  // beside the names file: held while the player files are written
    QString pupilprefix;
    QString helpfile;
    QString sounddir;  // relative, as noise() appends it to the program directory
    int reclen = 0;

    QString reporttext;

    // ---- Controls, by their names; control arrays from index 0 ----
    HatchShape* Shape1;
    KinemoStage& Kinemo1;
    QGroupBox* Frame6;
    std::array<PictureButton*, 3> plopt;
    QLabel* plabel;
    QLabel* Label1;  // Dabbit only, else nullptr
    QGroupBox* Frame5;
    QGroupBox* Frame4;
    QPushButton* Command1;
    QPushButton* Command3;
    QPushButton* Command2;
    QComboBox* Combo1;
    QComboBox* Combo2;
    QGroupBox* Frame1;
    std::array<PictureButton*, 5> opt;
    QGroupBox* Frame3;
    std::vector<QAbstractButton*> diffopt;  // filled by the game
    QGroupBox* Frame2;
    std::array<PictureButton*, 2> speakopt;
    QPushButton* repcom;
    PictureButton* Command4;
    RepForm* repForm;

    // Extender properties of Kinemo1, in twips.
    double kinemoLeft() const;
    double kinemoTop() const;

    // ---- Window frame ----
    void Form_Resize();
    // Kinemo1 at (0, 0) and the window's outer size to the 800 x 600 stage.
    void sizeToStage();
    void plopt_MouseDown(int Index);
    void opt_Click(int Index);
    void speakopt_Click(int Index);
    void endofgame(short reas);
    // The shell's part of setvars: sound on, skill 1, first player, no edit, running 0.
    void setShellDefaults();

    // ---- Roster ----
    void loadlist();
    bool savelist();
    void getplname();
    void Combo1_Click();
    void Command1_Click();
    void Command3_Click();
    void Command2_Click();
    void Combo2_KeyDown(int KeyCode, int Shift);
    void Combo2_LostFocus();

    // ---- Progress records and report ----
    void finsave();
    void savepup(const QString& pup);
    void repcom_Click();
    void pupreport();

    // ---- Messages and help ----
    bool mess(const QString& m);
    void smess(const QString& m);
    void dohelp();
    void loadhelp();
    bool isfile(const QString& f);
    void Command4_MouseDown();

    // ---- Sound ----
    void noise(const QString& n);
    void dosound(const QString& n) { noise(n); }
    void playtune(short t);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A write that failed, reported in the manner of the error report; the program goes on.
    void reportFileFailure(const rt::FileError& error, const QString& path, rt::FileAction action);
    // The roster: Combo1 filled with the entries (unless there are none), `selected` selected.
    void showRoster(const std::vector<QString>& entries, const QString& selected);
    std::vector<QString> shownRoster() const;
    // Shows the roster after a change of the names file and says what went wrong, if anything;
    // `player` names the player the change was for.
    void showRosterChange(const roster::RosterChange& change, const QString& selected,
                          const QString& player);
    // A names file that cannot be read: said once, and the roster is read-only from then on.
    void readOnlyRoster(const rt::FileError& error);
    // False, with a message, when the roster is read-only.
    bool rosterMayChange();
    // The error report's message box; doerr then ends the program.
    void showErrorReport(int number, const QString& description);
    [[noreturn]] void doerr(const rt::FileError& error);
    // RepForm at the game window's current place, showing reporttext modally under caption.
    void placeRepForm();
    void showRepForm(const QString& caption);

    struct Private;
    std::unique_ptr<Private> d_;
};

}  // namespace lexova
