#pragma once
// CKinemoCtrl: the control's window. It hosts the stage (CKinemoStage) and gives it what it
// asks of a control: the periodic timer, resize requests to the container, repaints, the one
// message box. It paints the stage through a 256-entry colour lookup, turns mouse and keyboard
// input into the stock events, and plays sound and music. A container may give the widget any
// size: the stage is then drawn scaled to fill it (StageView.h). A tap on a touch screen is a
// click with the left button.

#include <QTimer>
#include <QTouchEvent>
#include <QWidget>

#include "kinemo/kinemo.h"
#include "kinemo_core/KinemoStage.h"
#include "kinemo_core/StageHost.h"
#include "widget/ShownStage.h"
#include "widget/StagePainter.h"
#include "widget/StageView.h"

namespace kinemo::widget {

class CKinemoCtrl final : public QWidget, private StageHost {
    Q_OBJECT
  public:
    CKinemoCtrl(QWidget* parent, IKinemoSite* site, IKinemoEventSink* sink);
    ~CKinemoCtrl() override;

    CKinemoStage& Stage() { return m_stage; }

    // The methods that are the control's own rather than the stage's.
    void PlayMusicFile(const std::string& sndName);
    void PlaySoundFile(const std::string& sndName);
    void AboutBox();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    // StageHost
    void SetControlSize(int width, int height) override;
    void InvalidateControl() override;
    void SetModifiedFlag() override;
    bool TimerRunning() const override;
    void StartTimer(int intervalMs) override;
    void StopTimer() override;
    void ShowMessage(const std::string& text) override;

    void FireEvent(DISPID id, Variant* args = nullptr, int count = 0);
    void FireMouseEvent(DISPID id, short button, QPointF at, Qt::KeyboardModifiers modifiers);
    void FireMouseEvent(DISPID id, short button, const QMouseEvent& event);
    bool TouchEvent(QTouchEvent& event);
    QSize ViewSize() const { return {m_stage.Width(), m_stage.Height()}; }
    void FireKeyEvent(DISPID id, QKeyEvent& event);
    void PaintPlaceholder(QPainter& painter);

    IKinemoSite* m_site;
    IKinemoEventSink* m_sink;
    CKinemoStage m_stage;
    QTimer m_timer;
    CStagePainter m_painter;
    CShownStage m_shown;        // what the last paints put on the window
    bool m_paintDue = false;    // a repaint was asked for and has not happened yet
    CStageView m_view;
    short m_buttonState = 0;    // buttons held down, as button bits
    short m_dblClickState = 0;  // buttons whose press was a double click
};

}  // namespace kinemo::widget
