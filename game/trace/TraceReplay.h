#pragma once
// A trace's stage calls played on the real stage, the stage core, with the pictures of a program
// directory in place of the trace's "/p/" (Trekkan) and "/P/" (Dabbit) folders. After each
// UpdateStage the stage buffer and its colours are summed up in a checksum, so that the stage a
// platform draws can be compared, frame by frame, with the desktop's.

#include <cstdint>
#include <string>
#include <vector>

#include "kinemo_core/KinemoStage.h"

namespace lexova::trace {

class TraceReplay {
  public:
    explicit TraceReplay(std::string programDir) : programDir_(std::move(programDir)) {}

    // Plays one line of a trace; headings and sounds change nothing. False for a call the stage
    // refused or a line that is no call of a trace.
    bool play(const std::string& line);
    // The checksum of every stage update so far, in order.
    const std::vector<std::uint32_t>& frames() const { return frames_; }
    const kinemo::CKinemoStage& stage() const { return stage_; }

  private:
    std::string picture(const std::string& tracePath) const;
    std::uint32_t checksum() const;

    std::string programDir_;
    kinemo::CKinemoStage stage_;
    std::vector<std::uint32_t> frames_;
};

// The checksums of a whole trace as text: "frame N checksum" lines, or the first line that could
// not be played.
std::string replayFrames(const std::string& trace, const std::string& programDir);

}  // namespace lexova::trace
