// Game windows and the menu on screens larger than the stage: the stage scaled up whole and
// centred, the panels at their size by the stage's corners, the menu's picture and buttons
// grown together; and taps on every kind of control acting as clicks.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ShellTestSupport.h"
#include "menu/Menuform.h"

using namespace lexova;
using namespace lexova::testsupport;

namespace {

QWidget* stageOf(GameWindow& w) { return w.findChild<QWidget*>(QStringLiteral("Kinemo1")); }

TEST(BigScreen, TheStageFillsTheWindowAndThePanelsKeepToItsCorners) {
    ProgramDirFixture p;
    const struct {
        GameKind kind;
        QSize client;
        QRect stage;
        QPoint frame5;
        QPoint frame6;
    } cases[] = {
        // Trekkan's panels lie by the stage's top right corner, Dabbit's by its top left.
        {GameKind::Trekkan, {1920, 1080}, {240, 0, 1440, 1080}, {1417, 42}, {1417, 0}},
        {GameKind::Trekkan, {1024, 768}, {0, 0, 1024, 768}, {761, 42}, {761, 0}},
        {GameKind::Trekkan, {1000, 700}, {33, 0, 933, 700}, {703, 42}, {703, 0}},
        {GameKind::Dabbit, {1920, 1080}, {240, 0, 1440, 1080}, {240, 84}, {240, 0}},
        {GameKind::Dabbit, {1024, 768}, {0, 0, 1024, 768}, {0, 84}, {0, 0}},
        {GameKind::Dabbit, {1200, 1200}, {0, 150, 1200, 900}, {0, 234}, {0, 150}},
        {GameKind::Dabbit, {900, 600}, {50, 0, 800, 600}, {50, 84}, {50, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.client.width() << "x" << c.client.height());
        lexova::testing::RecordingStage* stage = nullptr;
        TestGame w(c.kind == GameKind::Trekkan ? GameConfig::trekkan() : GameConfig::dabbit(),
                   &stage);
        w.load();
        const QSize frame5 = w.Frame5()->size();
        const QSize frame6 = w.Frame6()->size();
        w.resize(c.client);
        EXPECT_EQ(stageOf(w)->geometry(), c.stage);
        EXPECT_DOUBLE_EQ(w.kinemoLeft(), (c.client.width() - c.stage.width()) * 15.0 / 2);
        EXPECT_DOUBLE_EQ(w.kinemoTop(), (c.client.height() - c.stage.height()) * 15.0 / 2);
        EXPECT_EQ(w.Frame5()->geometry(), QRect(c.frame5, frame5));
        EXPECT_EQ(w.Frame6()->geometry(), QRect(c.frame6, frame6));
        EXPECT_EQ(w.Shape1()->geometry(), QRect(QPoint(0, 0), c.client));
        const int dy = c.kind == GameKind::Trekkan ? 26 : 21;  // 390 and 315 twips
        EXPECT_EQ(w.repForm()->pos(), w.mapToGlobal(c.stage.topLeft() + QPoint(0, dy)));

        // Back at the stage's size, everything is where it was.
        w.resize(800, 600);
        EXPECT_EQ(stageOf(w)->geometry(), QRect(0, 0, 800, 600));
        EXPECT_EQ(w.Frame5()->pos(), c.kind == GameKind::Trekkan ? QPoint(537, 42) : QPoint(0, 84));
    }
}

TEST(BigScreen, TheMenuGrowsWithItsPictureAndButtons) {
    const struct {
        QSize client;
        QRect picture, image0, image1;
    } cases[] = {
        {{792, 546}, {0, 0, 792, 546}, {560, 214, 80, 44}, {560, 420, 80, 44}},
        // 1080 / 546 times larger, centred.
        {{1920, 1080}, {177, 0, 1566, 1080}, {1284, 423, 158, 87}, {1284, 830, 158, 87}},
        {{1584, 1200}, {0, 54, 1584, 1092}, {1120, 482, 160, 88}, {1120, 894, 160, 88}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.client.width() << "x" << c.client.height());
        Menuform menu;
        menu.resize(c.client);
        menu.show();
        EXPECT_EQ(menu.Image1[0]->geometry(), c.image0);
        EXPECT_EQ(menu.Image1[1]->geometry(), c.image1);
        EXPECT_EQ(menu.Image1[0]->iconSize(), c.image0.size());
        // The picture is drawn at the scale of its buttons, on black.
        const QImage shot = menu.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_NE(shot.pixel(c.picture.topLeft() + QPoint(1, 1)) & 0xFFFFFF, 0u);
        if (c.picture.x() > 0) {
            EXPECT_EQ(shot.pixel(c.picture.x() - 1, 0) & 0xFFFFFF, 0u);
        }
    }
}

// Counts the mouse presses that reach a widget.
struct PressesSeen : QObject {
    explicit PressesSeen(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) ++count;
        return false;
    }
    int count = 0;
};

// A tap, as a touch screen delivers it to the window under the finger.
void tap(QWidget* w, QPoint at = {}) {
    static QPointingDevice* screen = QTest::createTouchDevice();
    const QPoint p = at.isNull() ? w->rect().center() : at;
    QTest::touchEvent(w->window(), screen).press(0, w->mapTo(w->window(), p), w->window());
    QTest::touchEvent(w->window(), screen).release(0, w->mapTo(w->window(), p), w->window());
}

TEST(Touch, ATapOnEveryKindOfControlActsAsAClick) {
    ProgramDirFixture p;
    lexova::testing::RecordingStage* stage = nullptr;
    TestGame w(GameConfig::dabbit(), &stage);
    w.load();
    w.resize(1920, 1080);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    // Option buttons drawn as pictures: skill, sound.
    tap(w.options().opt(3));
    EXPECT_EQ(w.skill(), 3);
    EXPECT_TRUE(w.options().opt(3)->isChecked());
    tap(w.options().speakopt(0));
    EXPECT_EQ(w.soundon(), 0);
    // A check box of the word option.
    QAbstractButton* pair = new QCheckBox(QStringLiteral("oo"), w.Frame3());
    pair->show();
    const bool was = pair->isChecked();
    tap(pair);
    EXPECT_NE(pair->isChecked(), was);
    // The player list opens; Add (a push button) opens the name box, which takes the focus.
    tap(w.players().Combo1());
    EXPECT_TRUE(w.players().Combo1()->view()->isVisible());
    w.players().Combo1()->hidePopup();
    tap(w.players().Command1());
    ASSERT_TRUE(w.players().Combo2()->isVisible());
    PressesSeen presses(w.players().Combo2()->lineEdit());
    tap(w.players().Combo2());
    EXPECT_EQ(presses.count, 1);
    // The play bar: Play, Pause, Play again, Stop.
    tap(w.playBar().plopt(0));
    EXPECT_EQ(w.running(), 1);
    tap(w.playBar().plopt(1));
    EXPECT_EQ(w.gamestate(), w.pausedCode());
    tap(w.playBar().plopt(2));
    EXPECT_EQ(w.running(), 0);
    EXPECT_TRUE(w.playBar().plopt(2)->isChecked());
}

}  // namespace
