#pragma once
// A stage site for tests of the game windows: the placeholder widget over a RecordingStage, so a
// test can read every call the window made to Kinemo1 and fire its events itself.
//
//   lexova::testing::RecordingStage* stage = nullptr;
//   Trkform w(lexova::testing::recordingStageSite(&stage));

#include "frame/StageSite.h"
#include "testing/RecordingStage.h"

namespace lexova::testing {

// The factory stores the stage it creates into *created.
StageSiteFactory recordingStageSite(RecordingStage** created);

}  // namespace lexova::testing
