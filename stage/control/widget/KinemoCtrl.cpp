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
#include "widget/RegionUnion.h"

namespace kinemo::widget {

namespace {

std::vector<QRect> ToQRects(const std::vector<DirtyRect>& rects) {
    std::vector<QRect> converted;
    converted.reserve(rects.size());
    for (const DirtyRect& r : rects) converted.emplace_back(r.x, r.y, r.width, r.height);
    return converted;
}

DirtyRect ToDirtyRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace

CKinemoCtrl::CKinemoCtrl(QWidget* parent, IKinemoSite* site, IKinemoEventSink* sink)
    : QWidget(parent), m_site(site), m_sink(sink), m_stage(this) {
    setObjectName(QStringLiteral("Kinemo"));
    InstallQtPictureUi();
    // Every paint covers its whole region itself; nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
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
    if (!m_site || !m_site->RequestResize(width, height)) resize(width, height);
}

void CKinemoCtrl::InvalidateControl() {
    if (!m_stage.BackgroundLoaded() || m_stage.FullRedraw()) {
        update();
        return;
    }
    // Only the changed rectangles need painting (the whole stage after a new view), and of them
    // only the pixels that differ from what the window shows; asking for exactly those keeps the
    // paint from adding the whole control to the list. When nothing differs, no paint is needed.
    const CDIB& stage = *m_stage.StageBuffer();
    const QRegion changed = m_shown.Differences(
        stage, m_stage.WholeStagePending() ? std::vector{stage.GetRect()} : m_stage.DirtyRects());
    if (changed.isEmpty())
        m_stage.ForgetChangedRects();
    else
        update(changed);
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
    // The part of the invalid region that the changed-rectangle list does not already cover is
    // what the system asked for (an expose, a resize); it joins the list.
    const QRegion uncovered = event->region() - UniteAll(ToQRects(m_stage.DirtyRects()));
    const PaintPlan plan = m_stage.TakePaintPlan(
        uncovered.isEmpty() ? DirtyRect{} : ToDirtyRect(uncovered.boundingRect()));

    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (plan.kind == PaintKind::Placeholder) {
        PaintPlaceholder(painter);
        m_shown.Forget();
        return;
    }
    const CDIB& stage = *m_stage.StageBuffer();
    const QRect stageRect(0, 0, stage.GetWidth(), stage.GetHeight());
    // Outside the stage buffer the control shows white.
    for (const QRect& r : event->region() - QRegion(stageRect)) painter.fillRect(r, Qt::white);
    m_painter.Begin(stage);
    if (plan.kind == PaintKind::WholeStage) {
        m_painter.PaintRect(painter, stage, stageRect);
    } else {
        // The changed rectangles overlap (a sprite's old and new places) and only the parts of
        // them asked for can be painted; the invalid region holds just those parts, once each.
        for (const QRect& r : event->region() & stageRect) m_painter.PaintRect(painter, stage, r);
    }
    m_shown.NotePainted(stage, event->region());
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

void CKinemoCtrl::FireMouseEvent(DISPID id, short button, const QMouseEvent& event) {
    const QPoint at = event.position().toPoint();
    Variant args[] = {Variant::FromShort(static_cast<std::int16_t>(at.y())),
                      Variant::FromShort(static_cast<std::int16_t>(at.x())),
                      Variant::FromShort(ShiftState(event.modifiers())),
                      Variant::FromShort(button)};
    FireEvent(id, args, 4);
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
