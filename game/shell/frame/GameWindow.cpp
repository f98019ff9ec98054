// The frame's construction, layout and window events.
#include "frame/GameWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

#include "art/Art.h"
#include "frame/HatchShape.h"
#include "frame/PictureButton.h"
#include "frame/PlayerList.h"
#include "runtime/ProgramDir.h"
#include "runtime/Twips.h"

namespace lexova {

namespace {
constexpr int kStageWidth = 800;
constexpr int kStageHeight = 600;

QFont sansSerif12() {
    QFont font(QStringLiteral("MS Sans Serif"), 12);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QGroupBox* frame(QWidget* parent, const QString& caption) {
    auto* box = new QGroupBox(caption, parent);
    box->setAutoFillBackground(true);
    return box;
}

// The panels float over the stage in the ordinary light colours, not the window's black; the
// option button that is selected looks pressed.
QGroupBox* panel(QWidget* window) {
    QGroupBox* box = frame(window, {});
    QPalette light = QApplication::palette();
    light.setColor(QPalette::Window, QColor(0xF4, 0xF1, 0xE8));
    box->setPalette(light);
    box->setStyleSheet(QStringLiteral(
        "QToolButton { border: 1px solid #9a9488; border-radius: 4px; background: #fffdf7; }"
        "QToolButton:checked { border: 2px solid #1d2a3a; background: #ffd84d; }"));
    return box;
}

// A label of the play bar. A player's name is shown as typed, never taken as markup.
QLabel* playBarLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(sansSerif12());
    label->setToolTip(QStringLiteral("Player Name"));
    return label;
}

PictureButton* pictureOption(QWidget* parent, const QString& picture, const QString& toolTip,
                             QButtonGroup* group, int index) {
    auto* button = new PictureButton(parent, picture, toolTip);
    button->setCheckable(true);
    group->addButton(button, index);
    return button;
}
}  // namespace

void placeTwips(QWidget* control, double left, double top, double width, double height) {
    const double tx = rt::TwipsPerPixelX();
    const double ty = rt::TwipsPerPixelY();
    control->setGeometry(
        static_cast<int>(std::floor(left / tx)), static_cast<int>(std::floor(top / ty)),
        static_cast<int>(std::lround(width / tx)), static_cast<int>(std::lround(height / ty)));
}

void placeTwips(QWidget* control, const TwipsRect& r) {
    placeTwips(control, r.left, r.top, r.width, r.height);
}

RepForm::RepForm(QWidget* parent) : QDialog(parent), Text(new QPlainTextEdit(this)) {
    setWindowTitle(QStringLiteral("Report output"));
    setModal(true);
    placeTwips(this, 0, 0, 11835, 8235);
    setFixedSize(size());
    placeTwips(Text, 60, 60, 11730, 8115);
    Text->setObjectName(QStringLiteral("Text"));
    Text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text->setTabStopDistance(8.0 * Text->fontMetrics().averageCharWidth());
}

struct GameWindow::Private {
    QButtonGroup ploptGroup;
    QButtonGroup optGroup;
    QButtonGroup speakoptGroup;
    bool outerSizeToStage = false;
};

GameWindow::GameWindow(GameConfig config, StageSiteFactory site)
    : QWidget(nullptr),
      config_(std::move(config)),
      site_(site(this, this)),
      Kinemo1(site_->stage()),
      d_(std::make_unique<Private>()) {
    setWindowTitle(config_.caption);
    setWindowIcon(art::windowIcon());
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    Shape1 = new HatchShape(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->lower();
    site_->widget()->raise();

    // Play bar.
    Frame6 = panel(this);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    placeTwips(Frame6, 0, 0, config_.frame6Size.width, config_.frame6Size.height);
    const QString plPictures[] = {QStringLiteral("play"), QStringLiteral("pause"),
                                  QStringLiteral("stop")};
    const QString plTips[] = {QStringLiteral("Play Game"),
                              QStringLiteral("Pause Game (Click Play to Restart)"),
                              QStringLiteral("Stop Game")};
    for (int i = 0; i < 3; ++i) {
        auto* button = pictureOption(Frame6, plPictures[i], plTips[i], &d_->ploptGroup, i);
        button->setPressSelects(true);
        button->onMouseDown = [this, i](short, short, float, float) { plopt_MouseDown(i); };
        placeTwips(button, config_.plopt[static_cast<size_t>(i)]);
        plopt[static_cast<size_t>(i)] = button;
    }
    plopt[2]->setChecked(true);  // no game yet: Stop shows pressed
    plabel = playBarLabel(Frame6);
    placeTwips(plabel, config_.plabel);
    Label1 = nullptr;
    if (config_.label1) {
        Label1 = playBarLabel(Frame6);
        placeTwips(Label1, *config_.label1);
    }

    // Options panel.
    Frame5 = panel(this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    placeTwips(Frame5, 0, 0, config_.frame5Size.width, config_.frame5Size.height);

    Frame4 = frame(Frame5, QStringLiteral("Player Names"));
    placeTwips(Frame4, config_.frame4);
    Command1 = new QPushButton(QStringLiteral("Add"), Frame4);
    Command1->setToolTip(QStringLiteral("Add New Player Name"));
    placeTwips(Command1, 210, 270, 615, 405);
    Command3 = new QPushButton(QStringLiteral("Alter"), Frame4);
    Command3->setToolTip(QStringLiteral("Alter Player's Name"));
    placeTwips(Command3, 1005, 270, 780, 405);
    Command2 = new QPushButton(QStringLiteral("Delete"), Frame4);
    Command2->setToolTip(QStringLiteral("Delete Player's Name and Report"));
    placeTwips(Command2, 1950, 270, 1185, 405);
    Combo1 = new PlayerList(Frame4);
    Combo1->setFont(sansSerif12());
    Combo1->setToolTip(QStringLiteral("Player List (Click down arrow to show list)"));
    Combo1->addItem(QStringLiteral("Player ?"));
    placeTwips(Combo1, 180, 735, 2955, 420);
    Combo2 = new QComboBox(Frame4);
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->setFont(sansSerif12());
    Combo2->setToolTip(QStringLiteral("Enter/Alter Name"));
    Combo2->setEditText(QStringLiteral("Combo2"));
    placeTwips(Combo2, config_.combo2);
    Combo2->installEventFilter(this);
    Combo2->lineEdit()->installEventFilter(this);
    Combo2->hide();
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });

    Frame1 = frame(Frame5, QStringLiteral("Skill Level"));
    placeTwips(Frame1, config_.frame1);
    const QString skillTips[] = {QStringLiteral("Skill Level 1 (Easy)"),
                                 QStringLiteral("Skill Level 2"), QStringLiteral("Skill Level 3"),
                                 QStringLiteral("Skill Level 4"),
                                 QStringLiteral("Skill Level 5 (Hard)")};
    for (int i = 0; i < 5; ++i) {
        auto* button = pictureOption(Frame1, QStringLiteral("skill%1").arg(i + 1), skillTips[i],
                                     &d_->optGroup, i);
        placeTwips(button, config_.optLeft[static_cast<size_t>(i)], 240, 420, 450);
        connect(button, &QAbstractButton::toggled, this, [this, i](bool on) {
            if (on) opt_Click(i);
        });
        opt[static_cast<size_t>(i)] = button;
    }

    Frame3 = frame(Frame5, config_.frame3Caption);
    placeTwips(Frame3, config_.frame3);

    Frame2 = frame(Frame5, QStringLiteral("Sound"));
    placeTwips(Frame2, config_.frame2);
    const QString soundPictures[] = {QStringLiteral("soundoff"), QStringLiteral("soundon")};
    const QString soundTips[] = {QStringLiteral("Sound Off"), QStringLiteral("Sound On")};
    for (int i = 0; i < 2; ++i) {
        auto* button = pictureOption(Frame2, soundPictures[i], soundTips[i], &d_->speakoptGroup, i);
        placeTwips(button, config_.speakopt[static_cast<size_t>(i)]);
        connect(button, &QAbstractButton::toggled, this, [this, i](bool on) {
            if (on) speakopt_Click(i);
        });
        speakopt[static_cast<size_t>(i)] = button;
    }

    repcom = new QPushButton(QStringLiteral("View Progress Report"), Frame5);
    repcom->setToolTip(QStringLiteral("Show a report for all this player's games"));
    placeTwips(repcom, config_.repcom);
    connect(repcom, &QPushButton::clicked, this, [this] { repcom_Click(); });

    Command4 = new PictureButton(Frame5, QStringLiteral("help"), {});
    Command4->onMouseDown = [this](short, short, float, float) { Command4_MouseDown(); };
    placeTwips(Command4, config_.command4);

    repForm = new RepForm(this);

    const QString P = rt::ProgramDir();
    const QString players = rt::PlayerDir();
    namesfile = players + config_.namesFile;
    lockfile = namesfile + QStringLiteral(".lock");
    pupilprefix = players + config_.pupilPrefix;
    helpfile = P + config_.helpFile;
    sounddir = config_.soundDir;
    reclen = config_.reclen;
    gamestate = config_.noGameCode;

    Frame6->raise();
    Frame5->raise();
}

GameWindow::~GameWindow() = default;

void GameWindow::load() {
    // Without its stage the window would open as a dead black rectangle: say why, in the manner
    // of the error report, and close it again, which brings the menu back.
    if (const std::optional<StageFailure> failure = site_->failure()) {
        showErrorReport(failure->number, QString::fromStdString(failure->description));
        close();
        return;
    }
    Form_Load();
    show();
}

double GameWindow::kinemoLeft() const { return site_->Left(); }

double GameWindow::kinemoTop() const { return site_->Top(); }

void GameWindow::sizeToStage() {
    site_->setLeft(0);
    site_->setTop(0);
    d_->outerSizeToStage = true;
    const QSize decorations = frameGeometry().size() - size();
    resize(QSize(kStageWidth, kStageHeight) - decorations);
}

void GameWindow::Form_Resize() {
    const double T = rt::TwipsPerPixelX();
    const double T_y = rt::TwipsPerPixelY();
    const double W = width() * T;
    const double H = height() * T_y;
    const double left = (W - kStageWidth * T) / 2;
    const double top = (H - kStageHeight * T) / 2;

    site_->setLeft(left);
    site_->setTop(top);
    const auto moveTwips = [&](QWidget* w, double x, double y) {
        w->move(static_cast<int>(std::floor(x / T)), static_cast<int>(std::floor(y / T_y)));
    };
    moveTwips(Frame5, left + config_.frame5DX, top + config_.frame5DY);
    moveTwips(Frame6, left + config_.frame6DX, top + config_.frame6DY);
    placeRepForm();
    Shape1->setGeometry(rect());
}

void GameWindow::placeRepForm() {
    // The report window follows the game window where it is now (it may have been dragged since
    // its last resize): its corner relative to the stage's place in the client area.
    const double left = kinemoLeft();
    const double top = kinemoTop() + config_.repFormDY;
    repForm->move(mapToGlobal(QPoint(static_cast<int>(std::floor(left / rt::TwipsPerPixelX())),
                                     static_cast<int>(std::floor(top / rt::TwipsPerPixelY())))));
}

void GameWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void GameWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window manager's decorations are known only now; the outer size is the stage's.
    if (d_->outerSizeToStage) {
        d_->outerSizeToStage = false;
        const QSize decorations = frameGeometry().size() - size();
        if (!decorations.isEmpty()) resize(QSize(kStageWidth, kStageHeight) - decorations);
    }
    Form_Resize();
}

void GameWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onUnload) onUnload();
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Combo2 || watched == Combo2->lineEdit()) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                Combo2_KeyDown(13, static_cast<int>(key->modifiers() & Qt::ShiftModifier ? 1 : 0));
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && Combo2->isVisible()) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            const bool stillInside = Combo2->isAncestorOf(QApplication::focusWidget()) ||
                                     QApplication::focusWidget() == Combo2;
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
                !stillInside)
                Combo2_LostFocus();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Sound ----

void GameWindow::noise(const QString& n) {
    if (soundon == 0) return;
    Kinemo1.PlaySoundFile((rt::ProgramDir() + sounddir + n).toStdString());
}

void GameWindow::playtune(short t) {
    if (config_.kind != GameKind::Trekkan) return;
    noise(t == 1 ? QStringLiteral("egypt2") : QStringLiteral("opening"));
}

void GameWindow::speakopt_Click(int Index) { soundon = static_cast<short>(Index); }

}  // namespace lexova
