/*
 * Supplies a game window with a stage site that has no real control: a black widget of stage size,
 * paired with whatever stage object it is given. Without LEXOVA_HAVE_HOST the live factory returns
 * this site too, over a NullStage and with a failure set, so callers should look at failure()
 * before they use the stage.
 */
#include "frame/StageSite.h"

#include <QWidget>

#include "common/StageGeometry.h"
#include "frame/NullStage.h"
#include "runtime/Twips.h"

namespace lexova {

namespace {

// An empty black area where the stage goes; Left and Top move it like the control's extender.
class PlaceholderSite : public StageSite {
  public:
    PlaceholderSite(QWidget* parent, std::unique_ptr<KinemoStage> stage,
                    std::optional<StageFailure> failure)
        : stage_(std::move(stage)), widget_(new QWidget(parent)), failure_(std::move(failure)) {
        widget_->setObjectName(QStringLiteral("Kinemo1"));
        // A child widget does not paint its palette's background without this, so the black would
        // not show.
        widget_->setAutoFillBackground(true);
        QPalette palette = widget_->palette();
        palette.setColor(QPalette::Window, Qt::black);
        widget_->setPalette(palette);
        widget_->resize(kStageWidth, kStageHeight);
    }
    std::optional<StageFailure> failure() const override { return failure_; }
    KinemoStage& stage() override { return *stage_; }
    QWidget* widget() override { return widget_; }
    double Left() const override { return left_; }
    // The twips are kept as given and only the pixel position is cut to a whole number: at 15
    // twips a pixel, 100 twips moves to pixel 6, yet Left still returns 100.
    void setLeft(double twips) override {
        left_ = twips;
        widget_->move(static_cast<int>(twips / rt::TwipsPerPixelX()), widget_->y());
    }
    double Top() const override { return top_; }
    void setTop(double twips) override {
        top_ = twips;
        widget_->move(widget_->x(), static_cast<int>(twips / rt::TwipsPerPixelY()));
    }

  private:
    std::unique_ptr<KinemoStage> stage_;
    // Deleted by its Qt parent, whereas the stage goes with the site.
    QWidget* widget_;
    std::optional<StageFailure> failure_;
    double left_ = 0;
    double top_ = 0;
};
}  // namespace

std::unique_ptr<StageSite> makePlaceholderStageSite(QWidget* parent,
                                                    std::unique_ptr<KinemoStage> stage,
                                                    std::optional<StageFailure> failure) {
    return std::make_unique<PlaceholderSite>(parent, std::move(stage), std::move(failure));
}

#ifndef LEXOVA_HAVE_HOST
std::unique_ptr<StageSite> makeLiveStageSite(QWidget* parent, KinemoEvents*) {
    // The value exceeds a signed 32-bit number, so the cast makes it negative: -2147221231.
    constexpr auto classNotAvailable = static_cast<std::int32_t>(0x80040111u);
    return makePlaceholderStageSite(
        parent, std::make_unique<NullStage>(),
        StageFailure{classNotAvailable,
                     "this build of Lexova cannot host the stage control Kinemo"});
}
#endif

}  // namespace lexova
