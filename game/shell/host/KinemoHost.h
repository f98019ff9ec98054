#pragma once
// The host side of the stage control: it loads the libkinemo.so of the program directory (the
// per-user registry file's module by class identity only when the program directory has none),
// refuses a module of a contract version it does not understand, creates one control inside a
// parent widget, places it through the extender properties Left and Top (twips), and hands its
// Timer and MouseDown events to the window that owns it. MouseDown positions reach the window in
// twips, as the original container delivered them.

#include <cstdint>
#include <memory>
#include <string>

#include "host/KinemoStage.h"

class QWidget;

namespace lexova {

// What a game window receives from its Kinemo1.
class KinemoEvents {
public:
    virtual ~KinemoEvents() = default;
    virtual void Kinemo1_Timer() = 0;
    // Button: left 1, right 2, middle 4. Shift: shift 1, ctrl 2, alt 4. X, Y in twips.
    virtual void Kinemo1_MouseDown(short Button, short Shift, float X, float Y) = 0;
};

class KinemoHost {
public:
    // Creates the control in parent. On failure (no module, one that cannot be loaded or is of
    // another contract version, or no control class) ok() is false, error() names the module
    // and what is missing, and stage() is a stage on which every call fails harmlessly.
    KinemoHost(QWidget* parent, KinemoEvents* events);
    ~KinemoHost();
    KinemoHost(const KinemoHost&) = delete;
    KinemoHost& operator=(const KinemoHost&) = delete;

    bool ok() const;
    const std::string& error() const;
    // The loader's result code of the failure (an HRESULT), 0 when the control was created.
    std::int32_t errorNumber() const;

    KinemoStage& stage();   // the dispatch proxy: Kinemo1.CreateSprite(...) and so on
    QWidget* widget();      // the control's window, a child of parent (nullptr when !ok())

    // Extender properties, in twips of the parent's client area.
    double Left() const;
    void setLeft(double twips);
    double Top() const;
    void setTop(double twips);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace lexova
