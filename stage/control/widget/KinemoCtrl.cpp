#include "widget/KinemoCtrl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "dialogs/AboutBox.h"
#include "resources/Resources.h"
#include "sound/MediaCommands.h"
#include "sound/SoundPlayer.h"
#include "widget/KeyCodes.h"
#include "widget/QtPictureUi.h"

namespace kinemo::widget {

CKinemoCtrl::CKinemoCtrl(QWidget* parent, IKinemoSite* site, IKinemoEventSink* sink)
    : QWidget(parent),
      m_site(site),
      m_sink(sink),
      m_stage(this),
      m_view(QSize(m_stage.Width(), m_stage.Height())) {
    setObjectName(QStringLiteral("Kinemo"));
    InstallQtPictureUi();
    // Every paint covers its whole region itself; nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::StrongFocus);
    m_timer.setObjectName(QStringLiteral("KinemoTimer"));
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setParent(this);
    connect(&m_timer, &QTimer::timeout, this, [this] { FireEvent(DISPID_Timer); });
    resize(m_stage.Width(), m_stage.Height());
}

CKinemoCtrl::~CKinemoCtrl() {
    m_timer.stop();
    m_stage.OnWindowDestroyed();
    sound::SendMediaCommand("close all");
}

// --- StageHost ---------------------------------------------------------------------------------

void CKinemoCtrl::SetControlSize(int width, int height) {
    // A container that scaled the widget keeps its size until the stage's own size changes.
    if (!m_view.NoteRequest(QSize(width, height))) return;
    if (!m_site || !m_site->RequestResize(width, height)) resize(width, height);
}

void CKinemoCtrl::InvalidateControl() {
    // Once a paint is due, comparing again before it would only repeat the work: a container
    // that runs many ticks without letting the window paint gets the whole control repainted at
    // the next paint instead of a comparison over the whole stage at every tick.
    if (!m_stage.BackgroundLoaded() || m_stage.FullRedraw() || m_paintDue) {
        update();
        return;
    }
    // Only the changed rectangles need painting (the whole stage after a new view), and of them
    // only the pixels that differ from what the window shows; asking for exactly those keeps the
    // paint from adding the whole control to the list. When nothing differs, no paint is needed.
    const CDIB& stage = *m_stage.StageBuffer();
    const QRegion changed = m_shown.Differences(
        stage, m_stage.WholeStagePending() ? std::vector{stage.GetRect()} : m_stage.DirtyRects());
    if (changed.isEmpty()) {
        m_stage.ForgetChangedRects();
        return;
    }
    QRegion onWidget;
    for (const QRect& r : changed) onWidget += m_view.ToWidget(r, size(), ViewSize());
    update(onWidget);
    m_paintDue = true;
}

void CKinemoCtrl::SetModifiedFlag() {}

bool CKinemoCtrl::TimerRunning() const { return m_timer.isActive(); }

void CKinemoCtrl::StartTimer(int intervalMs) { m_timer.start(intervalMs); }

void CKinemoCtrl::StopTimer() { m_timer.stop(); }

void CKinemoCtrl::ShowMessage(const std::string& text) {
    ShowControlMessage(QString::fromStdString(text));
}

// --- Methods of the control itself ----------------------------------------------------------

void CKinemoCtrl::PlayMusicFile(const std::string& sndName) { sound::PlayMusicFile(sndName); }

void CKinemoCtrl::PlaySoundFile(const std::string& sndName) { sound::PlaySoundFile(sndName); }

void CKinemoCtrl::AboutBox() {
    dialogs::CAboutDlg dialog(this);
    dialog.exec();
}

// --- Painting -----------------------------------------------------------------------------------

void CKinemoCtrl::paintEvent(QPaintEvent* event) {
    m_paintDue = false;
    // The paint covers the invalid region, whoever asked for it (a tick, an expose, a resize), so
    // the plan only says which kind of paint is due; its rectangles are not needed.
    const QRegion asked = m_view.ToStage(event->region(), size(), ViewSize());
    const PaintPlan plan = m_stage.TakePaintPlan(DirtyRect{});

    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (plan.kind == PaintKind::Placeholder) {
        PaintPlaceholder(painter);
        m_shown.Forget();
        return;
    }
    painter.setTransform(m_view.ToWidget(size(), ViewSize()));
    const CDIB& stage = *m_stage.StageBuffer();
    const QRect stageRect(0, 0, stage.GetWidth(), stage.GetHeight());
    // Outside the stage buffer the control shows white.
    for (const QRect& r : asked - QRegion(stageRect)) painter.fillRect(r, Qt::white);
    m_painter.Begin(stage);
    if (plan.kind == PaintKind::WholeStage) {
        m_painter.PaintRect(painter, stage, stageRect);
    } else {
        // The changed rectangles overlap (a sprite's old and new places) and only the parts of
        // them asked for can be painted; the invalid region holds just those parts, once each.
        for (const QRect& r : asked & stageRect) m_painter.PaintRect(painter, stage, r);
    }
    // Scaled, `asked` also holds the stage pixels on the region's edges that were painted only in
    // part; they are among the pixels that equal what is shown, or the region would hold them.
    m_shown.NotePainted(stage, asked);
}

void CKinemoCtrl::PaintPlaceholder(QPainter& painter) {
    painter.fillRect(rect(), Qt::white);
    const QImage& title = resources::TitlePicture();
    constexpr int kDrawnHeight = 170;
    const QRect target((width() - title.width()) / 2, (height() - kDrawnHeight) / 2, title.width(),
                       kDrawnHeight);
    painter.drawImage(target, title);
}

// --- Stock events -------------------------------------------------------------------------------

void CKinemoCtrl::FireEvent(DISPID id, Variant* args, int count) {
    if (m_sink) m_sink->OnEvent(id, args, count);
}

void CKinemoCtrl::FireMouseEvent(DISPID id, short button, QPointF at,
                                 Qt::KeyboardModifiers modifiers) {
    const QPoint stage = m_view.ToStage(at, size(), ViewSize());
    Variant args[] = {Variant::FromShort(static_cast<std::int16_t>(stage.y())),
                      Variant::FromShort(static_cast<std::int16_t>(stage.x())),
                      Variant::FromShort(ShiftState(modifiers)), Variant::FromShort(button)};
    FireEvent(id, args, 4);
}

void CKinemoCtrl::FireMouseEvent(DISPID id, short button, const QMouseEvent& event) {
    FireMouseEvent(id, button, event.position(), event.modifiers());
}

bool CKinemoCtrl::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            return TouchEvent(static_cast<QTouchEvent&>(*event));
        default:
            return QWidget::event(event);
    }
}

// The first finger acts as the left button: down, moves, up and a click when it lifts over the
// control. Taken as touch, a second tap on the same place is another click, never a double click.
bool CKinemoCtrl::TouchEvent(QTouchEvent& event) {
    constexpr short kLeft = 1;
    event.accept();
    if (event.points().isEmpty()) return true;
    const QEventPoint& finger = event.points().front();
    const QPointF at = finger.position();
    switch (event.type()) {
        case QEvent::TouchBegin:
            m_buttonState |= kLeft;
            FireMouseEvent(DISPID_MOUSEDOWN, kLeft, at, event.modifiers());
            break;
        case QEvent::TouchUpdate:
            FireMouseEvent(DISPID_MOUSEMOVE, m_buttonState, at, event.modifiers());
            break;
        case QEvent::TouchEnd:
            m_buttonState &= static_cast<short>(~kLeft);
            FireMouseEvent(DISPID_MOUSEUP, kLeft, at, event.modifiers());
            if (rect().contains(at.toPoint())) FireEvent(DISPID_CLICK);
            break;
        default:  // cancelled: the finger is gone without a click
            m_buttonState &= static_cast<short>(~kLeft);
            break;
    }
    return true;
}

void CKinemoCtrl::mousePressEvent(QMouseEvent* event) {
    const short button = ButtonValue(event->button());
    if (!button) return;
    m_buttonState |= button;
    m_dblClickState &= static_cast<short>(~button);
    FireMouseEvent(DISPID_MOUSEDOWN, button, *event);
}

void CKinemoCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click fires DblClick instead of MouseDown, and its release
    // fires no Click.
    const short button = ButtonValue(event->button());
    if (!button) return;
    m_buttonState |= button;
    FireEvent(DISPID_DBLCLICK);
    m_dblClickState |= button;
}

void CKinemoCtrl::mouseMoveEvent(QMouseEvent* event) {
    FireMouseEvent(DISPID_MOUSEMOVE, m_buttonState, *event);
}

void CKinemoCtrl::mouseReleaseEvent(QMouseEvent* event) {
    const short button = ButtonValue(event->button());
    if (!button || !(m_buttonState & button)) return;
    m_buttonState &= static_cast<short>(~button);
    FireMouseEvent(DISPID_MOUSEUP, button, *event);
    if (m_dblClickState & button)
        m_dblClickState &= static_cast<short>(~button);
    else if (rect().contains(event->position().toPoint()))
        FireEvent(DISPID_CLICK);
}

void CKinemoCtrl::FireKeyEvent(DISPID id, QKeyEvent& event) {
    Variant args[] = {Variant::FromShort(ShiftState(event.modifiers())),
                      Variant::FromShort(VirtualKeyCode(event))};
    FireEvent(id, args, 2);
}

void CKinemoCtrl::keyPressEvent(QKeyEvent* event) { FireKeyEvent(DISPID_KEYDOWN, *event); }

void CKinemoCtrl::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    FireKeyEvent(DISPID_KEYUP, *event);
}

}  // namespace kinemo::widget
