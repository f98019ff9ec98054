/*
 * Loads the control's module once, creates a control through its factory and drives it by name or
 * by dispatch id. The harness is both the control's site and its event sink, so resize requests
 * and events come back into its own lists while a call is still running. Ticks and modal dialogs
 * are handled through Qt's event system, which lets a test step the control without waiting for
 * real time to pass.
 */
#include "support/Harness.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace kinemo::test {

std::string ModulePath() { return KINEMO_MODULE_PATH; }

Module& LoadedModule() {
    // The static runs the loader once. A failed load is kept too: later calls get the same Module
    // with null pointers and don't try again.
    static Module module = [] {
        Module m;
        m.handle = dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!m.handle) {
            ADD_FAILURE() << "cannot load " << ModulePath() << ": " << dlerror();
            return m;
        }
        m.getClassObject =
            reinterpret_cast<PFN_DllGetClassObject>(dlsym(m.handle, "DllGetClassObject"));
        m.canUnloadNow = reinterpret_cast<PFN_DllCanUnloadNow>(dlsym(m.handle, "DllCanUnloadNow"));
        m.registerServer =
            reinterpret_cast<PFN_DllRegisterServer>(dlsym(m.handle, "DllRegisterServer"));
        m.unregisterServer =
            reinterpret_cast<PFN_DllUnregisterServer>(dlsym(m.handle, "DllUnregisterServer"));
        void* factory = nullptr;
        if (m.getClassObject &&
            m.getClassObject(&CLSID_Kinemo, &IID_IKinemoControlFactory, &factory) == S_OK)
            m.controlFactory = static_cast<IKinemoControlFactory*>(factory);
        // pageFactory is assigned only on S_OK, so it can't pick up the control factory still held
        // in the shared variable.
        if (m.getClassObject &&
            m.getClassObject(&CLSID_KinemoPropPage, &IID_IKinemoPropPageFactory, &factory) == S_OK)
            m.pageFactory = static_cast<IKinemoPropPageFactory*>(factory);
        return m;
    }();
    return module;
}

ControlHarness::ControlHarness() {
    parent.resize(1000, 800);
    IKinemoControlFactory* factory = LoadedModule().controlFactory;
    if (!factory || factory->CreateControl(this, this, &control) != S_OK || !control) {
        ADD_FAILURE() << "the control could not be created";
        // The other methods use control without a null check, so a test can't go on without one.
        std::abort();
    }
}

ControlHarness::~ControlHarness() {
    // Runs before the members are destroyed, so an event or resize request sent during the release
    // still finds its lists alive.
    if (control) control->Release();
}

HRESULT ControlHarness::Invoke(DISPID id, std::uint16_t flags, std::vector<Variant> args,
                               Variant* result, int* argErr) {
    // Automation order is last argument first: {x, y} is passed as {y, x}. Recorded events stay in
    // that order and are not turned back.
    std::reverse(args.begin(), args.end());
    return control->Invoke(id, flags, args.data(), static_cast<int>(args.size()), result, argErr);
}

Variant ControlHarness::Call(const char* name, std::vector<Variant> args) {
    DISPID id = 0;
    // ASSERT macros need a function returning void, so a failed lookup is recorded here and the
    // call goes on with id 0.
    EXPECT_EQ(control->GetIDsOfNames(name, &id), S_OK) << name;
    Variant result;
    EXPECT_EQ(Invoke(id, DISPATCH_METHOD, std::move(args), &result), S_OK) << name;
    return result;
}

Variant ControlHarness::Get(const char* property) {
    DISPID id = 0;
    EXPECT_EQ(control->GetIDsOfNames(property, &id), S_OK) << property;
    Variant result;
    EXPECT_EQ(Invoke(id, DISPATCH_PROPERTYGET, {}, &result), S_OK) << property;
    return result;
}

void ControlHarness::Put(const char* property, Variant value) {
    DISPID id = 0;
    EXPECT_EQ(control->GetIDsOfNames(property, &id), S_OK) << property;
    EXPECT_EQ(Invoke(id, DISPATCH_PROPERTYPUT, {std::move(value)}, nullptr), S_OK) << property;
}

QTimer* ControlHarness::Timer() {
    return Widget()->findChild<QTimer*>(QStringLiteral("KinemoTimer"));
}

void ControlHarness::FireTick() {
    QTimer* timer = Timer();
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->isActive());
    // QTimer emits timeout only for an event carrying its own id, hence the check that it is
    // active. sendEvent delivers at once, so the tick's events are recorded when this returns.
    QTimerEvent tick(timer->timerId());
    QCoreApplication::sendEvent(timer, &tick);
}

int ControlHarness::CountEvents(DISPID id) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [id](const RecordedEvent& e) { return e.id == id; }));
}

QImage ControlHarness::Grab() {
    // Grabbing runs the control's paintEvent, so it also uses up a pending repaint. The fixed
    // format gives tests one pixel layout to compare.
    return Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool ControlHarness::RequestResize(int width, int height) {
    resizeRequests.emplace_back(width, height);
    return false;  // the control resizes its own window
}

void ControlHarness::OnEvent(DISPID id, Variant* args, int argCount) {
    // Copies the arguments, since the control passes an array local to its firing method.
    // Recording first lets the callback count the current event.
    events.push_back({id, std::vector<Variant>(args, args + argCount)});
    if (onEvent) onEvent(id);
}

// Create this before the call that opens the dialog: exec() blocks the caller, but its nested
// event loop still runs this timer.
ModalAnswer::ModalAnswer(std::function<void(QWidget*)> answer) : m_poll(new QTimer) {
    m_poll->setInterval(5);
    QObject::connect(m_poll, &QTimer::timeout, m_poll, [this, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        // Stops before answering, because the answer may run an event loop of its own and would
        // otherwise be called again.
        m_poll->stop();
        m_answered = true;
        answer(modal);
    });
    m_poll->start();
}

// Deleting the timer also drops the connection, so the answer can't run after this object is gone.
ModalAnswer::~ModalAnswer() { delete m_poll; }

std::string TempPath(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("kinemo-control-tests-" + std::to_string(getpid()));
    // Only the per-process folder is created, not the named file; main removes the folder after
    // the run.
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

}  // namespace kinemo::test
