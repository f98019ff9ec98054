#pragma once
// Loads libkinemo.so the way a container does (dlopen, DllGetClassObject) and embeds one control
// in a parent widget, recording its events and resize requests. Everything the tests do to the
// control goes through the hosting contract.

#include <QImage>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "kinemo/kinemo.h"

class QTimer;

namespace kinemo::test {

struct Module {
    void* handle = nullptr;
    PFN_DllGetClassObject getClassObject = nullptr;
    PFN_DllCanUnloadNow canUnloadNow = nullptr;
    PFN_DllRegisterServer registerServer = nullptr;
    PFN_DllUnregisterServer unregisterServer = nullptr;
    IKinemoControlFactory* controlFactory = nullptr;
    IKinemoPropPageFactory* pageFactory = nullptr;
};

// The module, loaded once per process from KINEMO_MODULE_PATH.
Module& LoadedModule();
std::string ModulePath();

inline Variant S(int v) { return Variant::FromShort(static_cast<std::int16_t>(v)); }
inline Variant B(bool v) { return Variant::FromBool(v); }
inline Variant T(std::string v) { return Variant::FromString(std::move(v)); }

struct RecordedEvent {
    DISPID id;
    std::vector<Variant> args;  // automation order, as received
};

class ControlHarness : public IKinemoSite, public IKinemoEventSink {
  public:
    ControlHarness();
    ~ControlHarness();

    IKinemoControl* control = nullptr;
    QWidget parent;
    std::vector<RecordedEvent> events;
    std::vector<std::pair<int, int>> resizeRequests;
    std::function<void(DISPID)> onEvent;  // runs inside the event, after it was recorded

    // Invoke with arguments in declaration order (the harness reverses them).
    HRESULT Invoke(DISPID id, std::uint16_t flags, std::vector<Variant> args, Variant* result,
                   int* argErr = nullptr);
    // Calls a method by name; fails the test unless Invoke succeeds.
    Variant Call(const char* name, std::vector<Variant> args = {});
    Variant Get(const char* property);
    void Put(const char* property, Variant value);

    QWidget* Widget() { return control->Widget(); }
    QTimer* Timer();
    // Delivers one tick of the control's timer, as the event loop would.
    void FireTick();
    int CountEvents(DISPID id) const;
    // Paints the control as it would appear on screen.
    QImage Grab();

    QWidget* ParentWidget() override { return &parent; }
    bool RequestResize(int width, int height) override;
    void OnEvent(DISPID id, Variant* args, int argCount) override;
};

// Answers the next modal dialog as soon as the event loop shows it, while this object lives.
class ModalAnswer {
  public:
    explicit ModalAnswer(std::function<void(QWidget*)> answer);
    ~ModalAnswer();
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;
    bool Answered() const { return m_answered; }

  private:
    QTimer* m_poll;
    bool m_answered = false;
};

// Test files in a private temporary folder.
std::string TempPath(const std::string& name);

}  // namespace kinemo::test
