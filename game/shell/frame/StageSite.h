#pragma once
// Where a game window's Kinemo1 lives: the stage proxy, the control's widget and the extender
// properties Left and Top (twips of the window's client area). The live site hosts the real
// control through KinemoHost; tests use a site whose widget is an empty black placeholder, so the
// window and its panels still work. When the control cannot be loaded, the placeholder carries
// the failure, and the window reports it instead of opening.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/KinemoStage.h"

class QWidget;

namespace lexova {

class KinemoEvents;

// Why the stage control could not be loaded: the loader's result code and its text, which names
// the library it looked for.
struct StageFailure {
    std::int32_t number = 0;
    std::string description;
};

class StageSite {
  public:
    virtual ~StageSite() = default;
    // Set when the window has no control, only the placeholder.
    virtual std::optional<StageFailure> failure() const = 0;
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
// the placeholder over a stage whose every call fails harmlessly, carrying the failure.
std::unique_ptr<StageSite> makeLiveStageSite(QWidget* parent, KinemoEvents* events);

// A placeholder widget over the given stage (which the site then owns); failure says why the
// control is missing, when it is.
std::unique_ptr<StageSite> makePlaceholderStageSite(
    QWidget* parent, std::unique_ptr<KinemoStage> stage,
    std::optional<StageFailure> failure = std::nullopt);

}  // namespace lexova
