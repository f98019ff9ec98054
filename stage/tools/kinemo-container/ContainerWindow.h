#pragma once
// The container's window: the embedded control in a scrolling area, buttons for its property
// page and about box, a line to call any member by name, and a log of what came back.

#include <QMainWindow>
#include <string>

#include "kinemo/kinemo.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kinemo::container {

class CContainerWindow final : public QMainWindow, private IKinemoSite, private IKinemoEventSink {
    Q_OBJECT
  public:
    explicit CContainerWindow(const LoadedServer& server);
    ~CContainerWindow() override;

    bool HasControl() const { return m_control != nullptr; }
    IKinemoControl* Control() { return m_control; }
    // Runs one typed call and logs its result.
    void RunCall(const QString& text);
    void ShowPropertyPage();
    void ShowAboutBox();
    // The property frame, created on first use and kept for the window's life.
    QWidget* PropertyFrame();

  private:
    QWidget* ParentWidget() override;
    bool RequestResize(int width, int height) override;
    void OnEvent(DISPID id, Variant* args, int argCount) override;
    void Log(const QString& line);

    LoadedServer m_server;
    IKinemoControl* m_control = nullptr;
    IKinemoPropertyPage* m_page = nullptr;
    QWidget* m_stageArea = nullptr;
    QLineEdit* m_call = nullptr;
    QPlainTextEdit* m_log = nullptr;
    QLabel* m_ticks = nullptr;
    long m_timerEvents = 0;
};

}  // namespace kinemo::container
