/*
 * Draws the menu picture, keeps its buttons in place over it as the window grows, and opens the
 * game and teachers' windows through the registered factories. A game hides the menu until its
 * onUnload hook shows it again, while the teachers' window stands beside it. When a class folder
 * is configured, the link's stateChanged signal refreshes the status line and the sign-in button.
 * The menu owns the link; both windows are held in QPointers, which empty themselves when a window
 * is deleted.
 */
#include "menu/Menuform.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QTimer>

#include "art/Art.h"
#include "classlink/ClassAddress.h"
#include "classlink/ClassLink.h"
#include "classlink/ClassLogin.h"
#include "frame/GameWindow.h"
#include "frame/StageScaling.h"
#include "gate/TeacherGate.h"
#include "menu/ClassSignIn.h"
#include "menu/GameRegistry.h"

namespace lexova {

namespace {
const QString kImage1Pictures[] = {QStringLiteral("trekkan_button"),
                                   QStringLiteral("dabbit_button")};
}  // namespace

Menuform::Menuform() {
    setWindowTitle(QStringLiteral("Quillon Software - \"Vellumy\" Lexova"));
    setWindowIcon(art::windowIcon());
    placeTwips(this, 0, 0, 11880, 8190);
    pictureSize_ = size();
    setMinimumSize(pictureSize_);
    const int tops[] = {3210, 6300};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QToolButton(this);
        button->setAutoRaise(true);
        button->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"));
        placeTwips(button, 8400, tops[i], 1200, 660);
        // The geometry at the menu's own size is kept because placeButtons overwrites the
        // button's; scaling from it each time stops rounding errors from adding up.
        image1At1_[static_cast<size_t>(i)] = button->geometry();
        connect(button, &QToolButton::clicked, this, [this, i] { Image1_Click(i); });
        Image1[static_cast<size_t>(i)] = button;
    }
    teachers = new QPushButton(QStringLiteral("Teachers"), this);
    teachers->setToolTip(QStringLiteral("Class Progress: every child's games, for teachers"));
    teachers->resize(80, 24);
    teachers->setFocusPolicy(Qt::NoFocus);
    // Looked up once, so the class window must be registered before the menu is built.
    teachers->setEnabled(static_cast<bool>(classWindowFactory()));
    connect(teachers, &QPushButton::clicked, this, &Menuform::openClassWindow);
    startClassLink();
    // Needed although showClassLink places the buttons too: without a class folder that method
    // doesn't run.
    placeButtons();
    onEnd = [] { QCoreApplication::exit(0); };
}

void Menuform::startClassLink() {
    const QString folder = classlink::configuredAddress();
    if (folder.isEmpty()) return;
    link_ = std::make_unique<classlink::ClassLink>(folder);
    link_->takeOnlyWhen([this] { return !game_; });
    classLine = new QLabel(this);
    classLine->setObjectName(QStringLiteral("classLine"));
    classLine->setStyleSheet(QStringLiteral(
        "QLabel { color: white; background: rgba(0, 0, 0, 160); padding: 2px 6px; }"));
    signIn = new QPushButton(QStringLiteral("Sign in..."), this);
    signIn->setObjectName(QStringLiteral("classSignIn"));
    signIn->setFocusPolicy(Qt::NoFocus);
    signIn->hide();
    connect(signIn, &QPushButton::clicked, this, [this] { signInToClassFolder(this, *link_); });
    connect(link_.get(), &classlink::ClassLink::stateChanged, this, &Menuform::showClassLink);
    showClassLink();
    // The login from the keyring, once the menu is up; then the first round.
    QTimer::singleShot(0, this, [this] {
        // The login is set before start(), so the first round already has it. With the menu as its
        // context, the timer's call is dropped if the menu is gone by then.
        const classlink::KeyringAnswer kept = classlink::readLogin(link_->state().folder);
        if (kept.login) link_->setLogin(*kept.login);
        link_->start();
    });
}

void Menuform::showClassLink() {
    const classlink::LinkState& state = link_->state();
    classLine->setText(classlink::menuLine(state));
    classLine->setToolTip(classlink::account(state));
    // Sized before placeButtons runs, which works out the places of the line and the sign-in
    // button from this size.
    classLine->adjustSize();
    signIn->setVisible(state.problem &&
                       state.problem->kind() == classlink::ServerError::Kind::Login);
    placeButtons();
}

// The windows must go before the members do: the teachers' window may still hold the freshen
// function with its bare pointer to the link, and the game's onUnload points to this menu.
Menuform::~Menuform() {
    delete game_.data();
    delete classWindow_.data();
}

void Menuform::openClassWindow() {
    if (!classWindow_) {
        const ClassWindowFactory factory = classWindowFactory();
        if (!factory || !gate::admitTeacher(this)) return;
        // The class as the class folder holds it now, each time the window reads it.
        ClassFolderFreshen freshen;
        // Without a link, freshen stays an empty function, so a class window must test it before
        // calling it.
        if (link_)
            freshen = [link = link_.get()] {
                return link->waitInStep(20000) ? QString() : classlink::account(link->state());
            };
        // Ownership passes from the unique_ptr to WA_DeleteOnClose. Once the window is closed and
        // deleted, classWindow_ is null and the next click asks the gate again.
        classWindow_ = factory(std::move(freshen)).release();
        if (!classWindow_) return;
        classWindow_->setAttribute(Qt::WA_DeleteOnClose);
    }
    classWindow_->show();
    classWindow_->raise();
    classWindow_->activateWindow();
}

void Menuform::Image1_Click(int Index) {
    const GameWindowFactory factory = gameWindowFactory(Index);
    if (!factory || game_) return;
    hide();
    std::unique_ptr<GameWindow> window = factory();
    game_ = window.release();
    game_->setAttribute(Qt::WA_DeleteOnClose);
    // Set before load(), so the hook is already in place should the game unload while loading.
    game_->onUnload = [this] { show(); };
    game_->load();
}

void Menuform::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QRect picture = fittedRect(pictureSize_, size());
    painter.drawPixmap(picture.topLeft(),
                       art::render(QStringLiteral("menu_background"), picture.size()));
}

void Menuform::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeButtons();
}

void Menuform::placeButtons() {
    const QRect picture = fittedRect(pictureSize_, size());
    // One factor serves both axes, which relies on fittedRect keeping the picture's proportions.
    // With the picture at twice its own width the factor is 2, and a button that began 100 pixels
    // in starts 200 pixels from the picture's left edge.
    const double scale = static_cast<double>(picture.width()) / pictureSize_.width();
    for (size_t i = 0; i < Image1.size(); ++i) {
        const QRect& at1 = image1At1_[i];
        QToolButton* button = Image1[i];
        button->setGeometry(picture.x() + qRound(at1.x() * scale),
                            picture.y() + qRound(at1.y() * scale), qRound(at1.width() * scale),
                            qRound(at1.height() * scale));
        button->setIconSize(button->size());
        button->setIcon(QIcon(art::render(kImage1Pictures[i], button->size())));
    }
    // The teachers' button keeps its size in the picture's bottom right corner.
    teachers->move(picture.right() - 87, picture.bottom() - 31);
    // startClassLink makes the line and the sign-in button together, so one test covers both.
    if (classLine) {
        classLine->move(picture.left() + 8, picture.bottom() - 8 - classLine->height());
        signIn->adjustSize();
        signIn->move(classLine->geometry().right() + 6,
                     classLine->geometry().center().y() - signIn->height() / 2);
    }
}

void Menuform::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onEnd) onEnd();
}

}  // namespace lexova
