#pragma once
// GameWindow: the frame both game windows (Trkform, Dabform) derive from. It composes the parts
// a game window shares and keeps the shell's game variables; the game adds its word model, its
// scene and its state machine.
//
// The parts, each in its own file
// -------------------------------
//   StageSite        Kinemo1, the stage control, and its place in the window (StageSite.h)
//   PlayBar          Frame6: Play, Pause, Stop (`plopt`), the player's name `plabel`, Label1
//   OptionsPanel     Frame5: the skill `opt`, the sound `speakopt`, the slot Frame3 for the
//                    game's word option `diffopt`, `repcom` and the help button Command4
//   RosterPanel      Frame4 in Frame5: Combo1 showing a roster::RosterModel, Add, Alter, Delete
//   ProgressService  the game record `gamerec`, finsave and the progress report
//   HelpAndMessages  mess, smess, the error report and the help text
//   RepForm          the report and help window
// The frame wires them together and holds the one copy of what they share: the paths (formed
// once from the GameConfig), the sound switch and the state of the game in play.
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
// The constructor builds every part, places it as the game's GameConfig says and forms the
// paths. It calls no virtual. In its own constructor the game fills Frame3() with its word
// option: it creates the buttons with Frame3() as parent, places them with placeTwips() and
// appends them to diffopt() (Trekkan two option buttons, Dabbit seven check boxes), connecting
// them to its own diffopt_Click.
//
// The game runs in its widget-free host (trekkan::TrekkanHost, dabbit::DabbitHost), which the
// browser's sessions and the tests use too; the window is the host's HostView (its sounds and
// panels; showDefaults() sets the options panel's controls, with setShellDefaults() and the
// game's default diffopt) and hands it the stage's events. The game must implement:
//   Form_Load()            the load handler. It runs once, from load(), before the window is
//                          shown: the host's load, then sizeToStage() and loadlist().
//   startgame(again)       Play calls startgame(config().play.playAgain), then newgame() and
//                          startboy() when config().play.playDealsRound (Trekkan).
//   Kinemo1_Timer()        one tick of the state machine (the stage's Timer event).
//   clickStage(pixel)      a left-button press on the stage, at a stage pixel: the control's
//                          Kinemo1_MouseDown (in twips) comes here, and so does a key.
//   gameKey(key)           a key of keyboard play while a game runs (KeyboardPlay.h); the game
//                          answers it as the click it stands for, through clickStage().
//   wordtext(), wordcount() the word list the report counts against (words padded to 6 chars).
//   pausedCode(), noGameCode()   the game's gamestate codes while paused and while no game runs.
// It may override:
//   newgame(), startboy()  Trekkan only (called by Play after startgame).
//   wordoption()           stored in the record at Play (Trekkan: endinglevel; default 0).
//   ticked(k)              Dabbit's letter-pair flags copied into the record at its end (0).
//
// What the frame calls when
//   load()                 Form_Load(), then shows the window (Form_Resize runs on every size
//                          change, the first show included).
//   plopt_MouseDown(i)     Play / Pause / Stop; Play fills gamerec and calls the start hooks.
//   endofgame(reas)        the game calls it when a game is won or lost; Stop calls it with 2.
//                          The record takes the error count and ticked(k); finsave() saves
//                          it with the game's detail.
//   closing the window     shows the menu again (onUnload), never ends the program.
//   a key pressed          KeyboardPlay (KeyboardPlay.h): Space, Escape, F1 and F11 as their
//                          buttons; gameKey() while a game runs.
//
// What the game reads and writes through its host: the shell's game variables (playControl():
// gamestate, running, skill, soundon, clockon, choicelog, endofgame), gamerec (setWord when a word
// is made) and Kinemo1(); and through the window as the host's view: noise, playtune and the
// panels Frame5()/Frame6() (Dabbit's window adds Label1, the time boxes and its diffopt boxes).
//
// The menu opens a game through the factory the game registers with one line in game/main.cpp
// (menu/GameRegistry.h): LEXOVA_GAME_WINDOW(0, makeTrkform) or LEXOVA_GAME_WINDOW(1, makeDabform).
// Window tests pass testing::recordingStageSite(&stage) (testing/RecordingStageSite.h) as the
// site, then fire Kinemo1_Timer() and press the controls themselves.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/Controls.h"
#include "frame/HatchShape.h"
#include "frame/HelpAndMessages.h"
#include "frame/OptionsPanel.h"
#include "frame/PictureButton.h"
#include "frame/PlayBar.h"
#include "frame/ProgressService.h"
#include "frame/RepForm.h"
#include "frame/RosterPanel.h"
#include "frame/StageSite.h"
#include "host/KinemoHost.h"
#include "play/GameConfig.h"
#include "play/HostView.h"
#include "play/PlayControl.h"
#include "records/GameRecord.h"
#include "roster/RosterModel.h"

class QAbstractButton;
class QGroupBox;
class QLabel;

namespace lexova {

class KeyboardPlay;

class GameWindow : public QWidget,
                   public KinemoEvents,
                   protected HostView,
                   private PlayControl::Window {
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
    void startgame(short again) override = 0;
    void newgame() override {}
    void startboy() override {}
    void Kinemo1_Timer() override = 0;
    // The control's press, in twips: handed to clickStage() at the stage pixel it is on.
    void Kinemo1_MouseDown(short Button, short Shift, float X, float Y) final;
    virtual std::string_view wordtext() const = 0;
    virtual short wordcount() const = 0;
    short wordoption() const override { return 0; }
    short ticked(int /*k*/) const override { return 0; }
    short pausedCode() const override = 0;
    short noGameCode() const override = 0;
    // A key (Qt::Key) pressed while a game runs; true when the game used it.
    virtual bool gameKey(int /*key*/) { return false; }

    // ---- The shell's game variables (play/PlayControl.h) ----
    short gamestate() const { return play_->gamestate; }  // the game's state code
    void setgamestate(short code) { play_->gamestate = code; }
    short savedstate() const { return play_->savedstate; }  // gamestate before Pause
    short running() const { return play_->running; }        // 1 while a game is in play
    void setrunning(short value) { play_->running = value; }
    short skill() const { return play_->skill; }  // 0 (easy) .. 4 (hard): the time allowed
    short soundon() const { return play_->soundon; }
    bool clockon() const { return play_->clockon; }  // Dabbit's game clock runs
    void setclockon(bool on) { play_->clockon = on; }
    // The game's choices; the refused ones are its errors, recorded at its end.
    ChoiceLog& choicelog() { return play_->choicelog; }
    GameRecord& gamerec() { return progress_->gamerec(); }  // the game in play

    // ---- The parts, and the controls the games use by name ----
    KinemoStage& Kinemo1() { return site_->stage(); }
    PlayBar& playBar() const { return *playBar_; }
    OptionsPanel& options() const { return *options_; }
    RosterPanel& players() const { return *players_; }
    roster::RosterModel& roster() const { return *roster_; }
    ProgressService& progress() const { return *progress_; }
    HelpAndMessages& messages() const { return *messages_; }
    RepForm* repForm() const { return repForm_; }
    HatchShape* Shape1() const { return shape1_; }            // the hatched border around the stage
    QGroupBox* Frame5() const { return options_->Frame5(); }  // the options panel
    QGroupBox* Frame6() const { return playBar_->Frame6(); }  // the play bar
    QGroupBox* Frame3() const { return options_->Frame3(); }  // the word option's slot
    std::vector<QAbstractButton*>& diffopt() { return options_->diffopt(); }
    QLabel* Label1() const { return playBar_->Label1(); }

    // The control's widget: the stage, drawn over its whole area.
    QWidget* stageWidget() const { return site_->widget(); }
    // A left-button press on the stage at this stage pixel, as the game takes it.
    virtual void clickStage(QPoint stagePixel) = 0;

    // Extender properties of Kinemo1, in twips.
    double kinemoLeft() const;
    double kinemoTop() const;

    // ---- Handlers ----
    void plopt_MouseDown(int Index);  // 0 Play, 1 Pause, 2 Stop
    void opt_Click(int Index);        // skill
    void speakopt_Click(int Index);   // 0 sound off, 1 sound on
    void pupreport();                 // the report of the chosen player (repcom)
    void dohelp();                    // the help text (Command4)
    void endofgame(short reas);       // a game won, lost (the game) or stopped (2)

    // ---- Sound ----
    void noise(const QString& n);
    void dosound(const QString& n) { noise(n); }
    void playtune(short t) override;
    // How long the named sound of the game's folder lasts, in milliseconds; 0 when its file
    // cannot be read (the control then plays its short chime).
    std::optional<int> soundMillis(const std::string& n) const override;
    // The system's double-click interval, in milliseconds.
    int doubleClickMillis() const override;

  protected:
    // The shell's game variables, for the game's host.
    PlayControl& playControl() { return *play_; }
    // HostView: the sounds and the panels.
    void noise(const std::string& n) override { noise(QString::fromStdString(n)); }
    void showPanels(bool shown) override;
    // Steps of the game's Form_Load: Kinemo1 at (0, 0) and the window's outer size to the
    // 800 x 600 stage; the roster read into the player list.
    void sizeToStage();
    void loadlist() { players_->loadlist(); }
    // The shell's part of showDefaults(): sound on, skill 1, first player, no edit, running 0.
    void setShellDefaults();

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The constructor's steps, in order.
    void setupWindow();
    void setupPlayBar();
    void setupOptions();
    void setupServices();

    void Form_Resize();

    // PlayControl::Window: the controls around Play, Pause and Stop.
    void takePlayer() override;
    void showOptions(bool shown) override;
    void showPressed(PlayControl::Button button) override;
    void setFps(short fps) override;
    void playSilence() override;
    double now() const override;
    void finishGame() override;
    // RepForm's corner: the stage's place in the client area, config().repFormDY lower.
    QPoint repFormCorner() const;

    GameConfig config_;
    std::unique_ptr<StageSite> site_;
    HatchShape* shape1_ = nullptr;
    RepForm* repForm_ = nullptr;
    std::unique_ptr<HelpAndMessages> messages_;
    std::unique_ptr<roster::RosterModel> roster_;
    std::unique_ptr<ProgressService> progress_;
    std::unique_ptr<PlayBar> playBar_;
    std::unique_ptr<OptionsPanel> options_;
    std::unique_ptr<RosterPanel> players_;
    std::unique_ptr<KeyboardPlay> keys_;
    std::unique_ptr<PlayControl> play_;
    bool outerSizeToStage_ = false;  // the outer size is set again once the decorations are known
};

}  // namespace lexova
