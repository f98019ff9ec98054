/*
 * Loads the control's module, creates one control in the parent widget and stands between it and
 * the game window. Impl is both the site the control turns to for its parent and for resizes and
 * the sink for its events, so it has to outlive the control. Calls go out through the stage held
 * in Impl, and events come back through OnEvent. If loading or creation fails, the control pointer
 * stays null, and the other methods take their answers from that.
 */
#include "host/KinemoHost.h"

#include <QCoreApplication>
#include <QWidget>
#include <cmath>

#include "host/KinemoDispatchStage.h"
#include "kinemo/kinemo.h"
#include "runtime/Twips.h"

namespace lexova {

struct KinemoHost::Impl final : kinemo::IKinemoSite, kinemo::IKinemoEventSink {
    QWidget* parent = nullptr;
    KinemoEvents* events = nullptr;
    kinemo::IKinemoControl* control = nullptr;
    KinemoDispatchStage stage;
    std::string error;
    kinemo::HRESULT errorNumber = kinemo::S_OK;
    double left = 0;
    double top = 0;

    QWidget* ParentWidget() override { return parent; }

    bool RequestResize(int width, int height) override {
        QWidget* window = control ? control->Widget() : nullptr;
        if (!window) return false;
        window->resize(std::max(width, 0), std::max(height, 0));
        return true;
    }

    // Arguments come last first: args[3] is Button, args[2] Shift, args[1] X and args[0] Y. The
    // count is checked before they are read, and events other than these two are ignored.
    void OnEvent(kinemo::DISPID id, kinemo::Variant* args, int argCount) override {
        if (!events) return;
        if (id == kinemo::DISPID_Timer) {
            events->Kinemo1_Timer();
        } else if (id == kinemo::DISPID_MOUSEDOWN && argCount == 4) {
            // The container hands the position on in its own units, twips.
            events->Kinemo1_MouseDown(args[3].iVal, args[2].iVal,
                                      static_cast<float>(args[1].iVal * rt::TwipsPerPixelX()),
                                      static_cast<float>(args[0].iVal * rt::TwipsPerPixelY()));
        }
    }

    void place() {
        // Rounds to the nearest pixel, so a quotient of 29.9999 from the floating-point division
        // lands on 30 and not on 29.
        if (QWidget* window = control ? control->Widget() : nullptr)
            window->move(static_cast<int>(std::lround(left / rt::TwipsPerPixelX())),
                         static_cast<int>(std::lround(top / rt::TwipsPerPixelY())));
    }
};

KinemoHost::KinemoHost(QWidget* parent, KinemoEvents* events) : impl_(std::make_unique<Impl>()) {
    impl_->parent = parent;
    impl_->events = events;
    kinemo::LoadedServer server;
    impl_->errorNumber = kinemo::LoadKinemoServer(
        kinemo::CLSID_Kinemo, QCoreApplication::applicationDirPath().toStdString(), &server,
        &impl_->error);
    if (impl_->errorNumber != kinemo::S_OK) return;
    const kinemo::HRESULT hr =
        server.controls->CreateControl(impl_.get(), impl_.get(), &impl_->control);
    if (hr != kinemo::S_OK || !impl_->control) {
        impl_->control = nullptr;
        // Success without a control counts as a failure too; keeping S_OK here would make
        // errorNumber() contradict ok().
        impl_->errorNumber = hr != kinemo::S_OK ? hr : kinemo::E_FAIL;
        impl_->error = "the Kinemo control could not be created (" + server.path + ")";
        return;
    }
    impl_->stage.setControl(impl_->control);
    impl_->place();
    impl_->control->Widget()->show();
}

KinemoHost::~KinemoHost() {
    // Released while Impl still exists, because the control was given it as site and sink; impl_
    // is destroyed only after this body.
    if (impl_->control) impl_->control->Release();
}

bool KinemoHost::ok() const { return impl_->control != nullptr; }

const std::string& KinemoHost::error() const { return impl_->error; }

std::int32_t KinemoHost::errorNumber() const { return impl_->errorNumber; }

KinemoStage& KinemoHost::stage() { return impl_->stage; }

QWidget* KinemoHost::widget() { return impl_->control ? impl_->control->Widget() : nullptr; }

double KinemoHost::Left() const { return impl_->left; }

void KinemoHost::setLeft(double twips) {
    // Stored even without a control, so Left() gives the value back although place() then does
    // nothing.
    impl_->left = twips;
    impl_->place();
}

double KinemoHost::Top() const { return impl_->top; }

void KinemoHost::setTop(double twips) {
    impl_->top = twips;
    impl_->place();
}

}  // namespace lexova
