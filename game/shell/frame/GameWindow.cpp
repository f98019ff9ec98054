// The frame's construction from its parts, its layout and its window events.
#include "frame/GameWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QStyleHints>
#include <cmath>

#include "art/Art.h"
#include "classlink/ChangeQueue.h"
#include "classlink/ClassAddress.h"
#include "common/StageGeometry.h"
#include "frame/KeyboardPlay.h"
#include "frame/StageScaling.h"
#include "play/WaveLength.h"
#include "runtime/ProgramDir.h"
#include "runtime/Twips.h"

namespace lexova {

// The order of the steps matters. setupServices() makes the roster, messages and progress_ that
// the later steps dereference, and PlayControl is handed progress_->gamerec(). The two panels come
// last because their handlers write into play_. No virtual may be called here, as the game's part
// of the object does not exist yet.
GameWindow::GameWindow(GameConfig config, StageSiteFactory site)
    : QWidget(nullptr), config_(std::move(config)), site_(site(this, this)) {
    setupWindow();
    setupServices();
    play_ = std::make_unique<PlayControl>(config_.play, static_cast<PlayControl::Window&>(*this),
                                          progress_->gamerec());
    setupPlayBar();
    setupOptions();
    // Frame5 is raised last, so the options panel lies over the play bar where the two overlap.
    Frame6()->raise();
    Frame5()->raise();
    keys_ = std::make_unique<KeyboardPlay>(*this);
}

// Defined here because the header only declares KeyboardPlay, and unique_ptr needs the complete
// type to delete it.
GameWindow::~GameWindow() = default;

void GameWindow::setupWindow() {
    setWindowTitle(QString::fromStdString(config_.caption));
    setWindowIcon(art::windowIcon());
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    shape1_ = new HatchShape(this);
    // The hatch goes to the bottom and the stage above it. Form_Resize() stretches the hatch over
    // the whole client area, so it shows only where the stage does not cover it.
    shape1_->setObjectName(QStringLiteral("Shape1"));
    shape1_->lower();
    site_->widget()->raise();
}

// The paths are formed once, here; the parts that read and write the player files share them.
void GameWindow::setupServices() {
    repForm_ = new RepForm(this, [this] { return repFormCorner(); });
    messages_ = std::make_unique<HelpAndMessages>(
        this, *repForm_, QString::fromStdString(config_.title),
        rt::ProgramDir() + QString::fromStdString(config_.helpFile),
        QString::fromStdString(config_.helpCaption));
    const QString players = rt::PlayerDir();
    const QString namesfile = players + QString::fromStdString(config_.namesFile);
    // The roster and the progress service are given the same lock file, so both guard the player
    // files with one lock.
    const QString lockfile = namesfile + QStringLiteral(".lock");
    const QString pupilprefix = players + QString::fromStdString(config_.pupilPrefix);
    roster_ = std::make_unique<roster::RosterModel>(namesfile, lockfile, pupilprefix);
    progress_ = std::make_unique<ProgressService>(*messages_, *repForm_, config_.kind, pupilprefix,
                                                  lockfile, config_.reclen, config_.texts);
    // On a class folder's copy, every change is kept for the class folder too.
    if (const QString folder = classlink::configuredAddress(); !folder.isEmpty()) {
        // One queue serves both roster changes and finished games. The address is read once, while
        // the window is being built.
        auto queue = std::make_shared<const classlink::ChangeQueue>(classlink::folderKey(folder),
                                                                    players, config_.kind);
        roster_->queueChangesIn(queue);
        progress_->queueGamesIn(queue, namesfile);
    }
}

void GameWindow::setupPlayBar() {
    playBar_ = std::make_unique<PlayBar>(this, config_);
    playBar_->onPress = [this](int index) { plopt_MouseDown(index); };
}

void GameWindow::setupOptions() {
    // The roster panel needs the options panel's group box as its parent, so it is made in this
    // callback, which receives that box.
    options_ = std::make_unique<OptionsPanel>(this, config_, [this](QGroupBox* frame5) {
        players_ = std::make_unique<RosterPanel>(frame5, config_, *roster_, *messages_);
        players_->onSelected = [this](const QString& entry) { playBar_->plabel()->setText(entry); };
    });
    options_->onSkill = [this](int index) { opt_Click(index); };
    options_->onSound = [this](int index) { speakopt_Click(index); };
    options_->onReport = [this] { pupreport(); };
    options_->onHelp = [this] { dohelp(); };
}

void GameWindow::load() {
    // Without its stage the window would open as a dead black rectangle: say why, in the manner
    // of the error report, and close it again, which brings the menu back.
    if (const std::optional<StageFailure> failure = site_->failure()) {
        messages_->showErrorReport(failure->number, QString::fromStdString(failure->description));
        close();
        return;
    }
    // Set here and not in the constructor, because noGameCode() is pure virtual in this class. It
    // precedes Form_Load(), so the game's load handler can still change it.
    play_->gamestate = noGameCode();
    Form_Load();
    show();
}

// Rounds down instead of truncating: at 15 twips per pixel, X = 149 is pixel 9, and X = -1 is
// pixel -1, where a plain cast would put it on pixel 0 of the stage.
void GameWindow::Kinemo1_MouseDown(short /*Button*/, short /*Shift*/, float X, float Y) {
    clickStage(QPoint(static_cast<int>(std::floor(X / rt::TwipsPerPixelX())),
                      static_cast<int>(std::floor(Y / rt::TwipsPerPixelY()))));
}

double GameWindow::kinemoLeft() const { return site_->Left(); }

double GameWindow::kinemoTop() const { return site_->Top(); }

void GameWindow::sizeToStage() {
    site_->setLeft(0);
    site_->setTop(0);
    // Before the first show the frame may not include its decorations yet, so showEvent() is asked
    // to repeat this sizing.
    outerSizeToStage_ = true;
    const QSize decorations = frameGeometry().size() - size();
    resize(QSize(kStageWidth, kStageHeight) - decorations);
}

void GameWindow::Form_Resize() {
    const double T = rt::TwipsPerPixelX();
    const double T_y = rt::TwipsPerPixelY();
    const double W = width() * T;
    const double H = height() * T_y;
    // A client area larger than the stage shows it scaled up; the panels keep their size.
    const QSize stage(kStageWidth, kStageHeight);
    const QSize shown = fittedSize(stage, size());
    // Centres the stage: a client area 1000 pixels wide showing it 800 wide at 15 twips per pixel
    // leaves 1500 twips, or 100 pixels, on the left.
    const double left = (W - shown.width() * T) / 2;
    const double top = (H - shown.height() * T) / 2;

    site_->widget()->resize(shown);
    site_->setLeft(left);
    site_->setTop(top);
    // x and y are the panel's offsets on the unscaled stage. cornerShift() adds a shift worked out
    // from the panel's rectangle, the stage's size and how much the stage has grown. Rounding to
    // pixels comes last.
    const auto moveTwips = [&](QWidget* w, double x, double y) {
        const QPointF shift = cornerShift(QRectF(x, y, w->width() * T, w->height() * T),
                                          QSizeF(stage) * T, QSizeF(shown - stage) * T);
        w->move(static_cast<int>(std::floor((left + x + shift.x()) / T)),
                static_cast<int>(std::floor((top + y + shift.y()) / T_y)));
    };
    moveTwips(Frame5(), config_.frame5DX, config_.frame5DY);
    moveTwips(Frame6(), config_.frame6DX, config_.frame6DY);
    // repFormCorner() reads the stage's place, so this must follow setLeft() and setTop().
    repForm_->follow();
    shape1_->setGeometry(rect());
}

QPoint GameWindow::repFormCorner() const {
    // The report window follows the game window where it is now (it may have been dragged since
    // its last resize).
    const double left = kinemoLeft();
    // The offset is added in twips before rounding: at 15 twips per pixel, a top of 10 and an
    // offset of 22 give pixel 2, where rounding each alone would give 1.
    const double top = kinemoTop() + config_.repFormDY;
    return mapToGlobal(QPoint(static_cast<int>(std::floor(left / rt::TwipsPerPixelX())),
                              static_cast<int>(std::floor(top / rt::TwipsPerPixelY()))));
}

void GameWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void GameWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window manager's decorations are known only now; the outer size is the stage's.
    if (outerSizeToStage_) {
        // Cleared first so that this happens on one show only; a later show keeps the size the
        // window has by then.
        outerSizeToStage_ = false;
        const QSize decorations = frameGeometry().size() - size();
        if (!decorations.isEmpty()) resize(QSize(kStageWidth, kStageHeight) - decorations);
    }
    // A show that changes no size brings no resize event, so the layout is also done here.
    Form_Resize();
}

void GameWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // load() also ends here when the stage fails, so onUnload has to be set before load() for the
    // menu to return in that case. An unset handler is skipped, since calling an empty
    // std::function throws.
    if (onUnload) onUnload();
}

void GameWindow::pupreport() {
    progress_->pupreport(players_->Combo1()->currentText(), wordtext(), wordcount());
}

void GameWindow::dohelp() { messages_->dohelp(); }

// ---- Sound ----

void GameWindow::noise(const QString& n) {
    if (play_->soundon == 0) return;
    Kinemo1().PlaySoundFile(
        (rt::ProgramDir() + QString::fromStdString(config_.soundDir) + n).toStdString());
}

std::optional<int> GameWindow::soundMillis(const std::string& n) const {
    // Does not look at soundon, so the length is the same with the sound off. The result always
    // holds a value, 0 when the file gives none.
    return waveMillis(rt::ProgramDir().toStdString() + config_.soundDir + n).value_or(0);
}

int GameWindow::doubleClickMillis() const {
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

void GameWindow::playtune(short t) {
    // Every value of t other than 1 picks tuneOther. An empty name means the game has no such
    // tune; without the check, noise() would be given the bare sound folder path.
    const std::string& tune = t == 1 ? config_.tuneOne : config_.tuneOther;
    if (!tune.empty()) noise(QString::fromStdString(tune));
}

// The option's index is the switch itself, 0 off and 1 on. noise() reads it at each call, so a
// change applies from the next sound.
void GameWindow::speakopt_Click(int Index) { play_->soundon = static_cast<short>(Index); }

}  // namespace lexova
