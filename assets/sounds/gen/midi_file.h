#pragma once

#include <string>

#include "score.h"

namespace soundgen {

// Writes the tune as a Standard MIDI File (format 0): one channel per part, the hand drum on
// the General MIDI percussion channel. Returns false when the tune cannot be read or the file
// cannot be written.
bool writeMidi(const std::string& path, const Tune& tune);

}  // namespace soundgen
