/*
 * A window that hosts one control, sends it typed calls and logs what comes back. The constructor
 * builds the widgets and then creates the control, passing the window itself in two roles, so the
 * control can ask for a parent or a new size and report events. RunCall takes text through
 * ParseCall to Invoke and logs the result or the error. Without a control the window stays open,
 * and the methods that need one check m_control first.
 */
#include "ContainerWindow.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include "CallParser.h"

namespace kinemo::container {

namespace {

constexpr int kMargin = 12;  // where the control sits in the stage area (its Left and Top)

// Gives the name to show in the log; an id with no case here still appears, as its number.
QString EventName(DISPID id) {
    switch (id) {
        case DISPID_Timer:
            return QStringLiteral("Timer");
        case DISPID_CLICK:
            return QStringLiteral("Click");
        case DISPID_DBLCLICK:
            return QStringLiteral("DblClick");
        case DISPID_KEYDOWN:
            return QStringLiteral("KeyDown");
        case DISPID_KEYUP:
            return QStringLiteral("KeyUp");
        case DISPID_MOUSEDOWN:
            return QStringLiteral("MouseDown");
        case DISPID_MOUSEMOVE:
            return QStringLiteral("MouseMove");
        case DISPID_MOUSEUP:
            return QStringLiteral("MouseUp");
        default:
            return QStringLiteral("event %1").arg(id);
    }
}

}  // namespace

CContainerWindow::CContainerWindow(const LoadedServer& server) : m_server(server) {
    setWindowTitle(QStringLiteral("Kinemo Test Container"));

    auto* scroll = new QScrollArea;
    m_stageArea = new QWidget;
    m_stageArea->setObjectName(QStringLiteral("stageArea"));
    // Leaves room for a 400 x 300 control with the margin on both sides: 400 + 2 * 12 = 424 and
    // 300 + 2 * 12 = 324.
    m_stageArea->setMinimumSize(424, 324);
    scroll->setWidget(m_stageArea);
    // The stage area grows with the viewport, but scroll bars appear once the view is smaller than
    // its minimum size.
    scroll->setWidgetResizable(true);

    auto* properties = new QPushButton(QStringLiteral("Properties..."));
    auto* about = new QPushButton(QStringLiteral("About..."));
    m_call = new QLineEdit;
    m_call->setPlaceholderText(
        QStringLiteral("e.g.  LoadBackground \"/path/bg.gif\" false   or   Fps = 25"));
    auto* run = new QPushButton(QStringLiteral("Call"));
    connect(properties, &QPushButton::clicked, this, &CContainerWindow::ShowPropertyPage);
    connect(about, &QPushButton::clicked, this, &CContainerWindow::ShowAboutBox);
    connect(run, &QPushButton::clicked, this, [this] { RunCall(m_call->text()); });
    connect(m_call, &QLineEdit::returnPressed, this, [this] { RunCall(m_call->text()); });

    auto* buttons = new QHBoxLayout;
    QImage toolbox;
    if (m_server.controls->GetToolboxBitmap(&toolbox) == S_OK) {
        auto* tool = new QLabel;
        tool->setPixmap(QPixmap::fromImage(toolbox));
        tool->setToolTip(QString::fromUtf8(TypeName_Kinemo));
        buttons->addWidget(tool);
    }
    buttons->addWidget(properties);
    buttons->addWidget(about);
    buttons->addWidget(new QLabel(QStringLiteral("Call:")));
    buttons->addWidget(m_call, 1);
    buttons->addWidget(run);

    m_log = new QPlainTextEdit;
    m_log->setReadOnly(true);
    // Bounds the log in a long session: beyond 2000 lines the oldest are dropped.
    m_log->setMaximumBlockCount(2000);
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(scroll);
    split->addWidget(m_log);
    // Extra height goes to the stage when the window grows, and the log keeps its own.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    split->setSizes({540, 120});

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(buttons);
    layout->addWidget(split, 1);
    setCentralWidget(central);
    m_ticks = new QLabel;
    statusBar()->addPermanentWidget(m_ticks);
    statusBar()->showMessage(QString::fromStdString("Control from " + m_server.path));

    // Must come after the stage area, log and tick label exist, because the callbacks handed over
    // here as this use all three.
    const HRESULT hr = m_server.controls->CreateControl(this, this, &m_control);
    if (hr != S_OK || !m_control) {
        Log(QStringLiteral("CreateControl failed: 0x%1")
                .arg(static_cast<quint32>(hr), 8, 16, QChar(u'0')));
        // A null m_control is the mark for "no control" that the other methods test, so it is set
        // even if the call left something there.
        m_control = nullptr;
        return;
    }
    m_control->Widget()->move(kMargin, kMargin);
    m_control->Widget()->show();
    resize(900, 720);
}

// The page was created for the control, so it is released first. Both go before the base class
// destroys the child widgets.
CContainerWindow::~CContainerWindow() {
    if (m_page) m_page->Release();
    if (m_control) m_control->Release();
}

QWidget* CContainerWindow::ParentWidget() { return m_stageArea; }

bool CContainerWindow::RequestResize(int width, int height) {
    if (!m_control || !m_control->Widget()) return false;
    m_control->Widget()->resize(std::max(width, 0), std::max(height, 0));
    // Replaces the earlier minimum, so scrolling follows the control both up and down: a request
    // for 200 x 100 gives 224 x 124.
    m_stageArea->setMinimumSize(width + 2 * kMargin, height + 2 * kMargin);
    Log(QStringLiteral("resize request %1 x %2").arg(width).arg(height));
    return true;
}

// Timer events only raise the counter in the status bar, since a line for each would flood the
// log.
void CContainerWindow::OnEvent(DISPID id, Variant* args, int argCount) {
    if (id == DISPID_Timer) {
        m_ticks->setText(QStringLiteral("Timer events: %1").arg(++m_timerEvents));
        return;
    }
    if (id == DISPID_MOUSEMOVE) return;  // too many to read
    QStringList values;
    // Arguments arrive last first, so counting down prints them in their declared order; with none
    // the line reads Click().
    for (int i = argCount - 1; i >= 0; --i)
        values << QString::fromStdString(DescribeVariant(args[i]));
    Log(EventName(id) + QStringLiteral("(") + values.join(QStringLiteral(", ")) +
        QStringLiteral(")"));
}

// Runs typed text and button actions alike. Text that can't be parsed is logged and never reaches
// the control.
void CContainerWindow::RunCall(const QString& text) {
    if (!m_control) return;
    ParsedCall call = ParseCall(*m_control, text.toStdString());
    if (!call.error.empty()) {
        Log(QString::fromStdString(call.error));
        return;
    }
    Variant result;
    int argErr = -1;
    const HRESULT hr = m_control->Invoke(call.id, call.flags, call.args.data(),
                                         static_cast<int>(call.args.size()), &result, &argErr);
    // Only S_OK counts as success; S_FALSE would be logged as failed: 0x00000001. The code is
    // filled into the literal alone, so a %1 in the typed text stays as it is.
    if (hr != S_OK)
        Log(text +
            QStringLiteral("  failed: 0x%1").arg(static_cast<quint32>(hr), 8, 16, QChar(u'0')));
    else
        Log(text + QStringLiteral("  ->  ") + QString::fromStdString(DescribeVariant(result)));
}

// Creates the page on first use and keeps it for later calls. After a failure m_page stays null,
// so the next click tries again.
QWidget* CContainerWindow::PropertyFrame() {
    if (!m_page && m_control) {
        IKinemoDispatch* objects[] = {m_control};
        if (m_server.pages->CreatePropertyFrame(this, objects, 1, &m_page) != S_OK)
            m_page = nullptr;
    }
    return m_page ? m_page->Widget() : nullptr;
}

void CContainerWindow::ShowPropertyPage() {
    if (PropertyFrame()) m_page->ShowModal();
}

// Goes through RunCall like a typed call, so its outcome is logged and a missing control is
// handled there.
void CContainerWindow::ShowAboutBox() { RunCall(QStringLiteral("AboutBox")); }

void CContainerWindow::Log(const QString& line) { m_log->appendPlainText(line); }

}  // namespace kinemo::container
