#include <QWidget>

#include "frame/NullStage.h"
#include "frame/StageSite.h"
#include "host/KinemoHost.h"

namespace lexova {

namespace {
// The real control, hosted by class identity. When it cannot be created the placeholder takes
// its place and carries the loader's error, which the window reports instead of opening.
class LiveSite : public StageSite {
  public:
    explicit LiveSite(std::unique_ptr<KinemoHost> host) : host_(std::move(host)) {}
    std::optional<StageFailure> failure() const override { return std::nullopt; }
    KinemoStage& stage() override { return host_->stage(); }
    QWidget* widget() override { return host_->widget(); }
    double Left() const override { return host_->Left(); }
    void setLeft(double twips) override { host_->setLeft(twips); }
    double Top() const override { return host_->Top(); }
    void setTop(double twips) override { host_->setTop(twips); }

  private:
    std::unique_ptr<KinemoHost> host_;
};
}  // namespace

std::unique_ptr<StageSite> makeLiveStageSite(QWidget* parent, KinemoEvents* events) {
    auto host = std::make_unique<KinemoHost>(parent, events);
    if (host->ok() && host->widget()) return std::make_unique<LiveSite>(std::move(host));
    return makePlaceholderStageSite(parent, std::make_unique<NullStage>(),
                                    StageFailure{host->errorNumber(), host->error()});
}

}  // namespace lexova
