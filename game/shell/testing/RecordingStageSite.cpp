/*
 * Makes a new RecordingStage for each site the factory builds.
 */
#include "testing/RecordingStageSite.h"

namespace lexova::testing {

StageSiteFactory recordingStageSite(RecordingStage** created) {
    return [created](QWidget* parent, KinemoEvents*) {
        auto stage = std::make_unique<RecordingStage>();
        // The address is taken before the move, which leaves stage empty; the site then owns the
        // object.
        if (created) *created = stage.get();
        return makePlaceholderStageSite(parent, std::move(stage));
    };
}

}  // namespace lexova::testing
