#pragma once
// Where a game window's Kinemo1 lives: the stage proxy, the control's widget and the extender
// properties Left and Top (twips of the window's client area). The live site hosts the real
// control through KinemoHost; tests and a program without the control library use a site whose
// widget is an empty black placeholder, so the window and its panels still work.

#include <functional>
#include <memory>

#include "host/KinemoStage.h"

class QWidget;

namespace lexova {

class KinemoEvents;

class StageSite {
  public:
    virtual ~StageSite() = default;
    virtual KinemoStage& stage() = 0;
    virtual QWidget* widget() = 0;  // child of the game window, 800 x 600 pixels
    virtual double Left() const = 0;
    virtual void setLeft(double twips) = 0;
    virtual double Top() const = 0;
    virtual void setTop(double twips) = 0;
};

using StageSiteFactory =
    std::function<std::unique_ptr<StageSite>(QWidget* parent, KinemoEvents* events)>;

// The live control when the program was built with the host and the control loads; otherwise
// the placeholder over a stage whose every call fails harmlessly.
std::unique_ptr<StageSite> makeLiveStageSite(QWidget* parent, KinemoEvents* events);

// A placeholder widget over the given stage (which the site then owns).
std::unique_ptr<StageSite> makePlaceholderStageSite(QWidget* parent,
                                                    std::unique_ptr<KinemoStage> stage);

}  // namespace lexova
