#pragma once

#include <string>

#include "signal.h"

namespace soundgen {

// Writes a 16-bit mono PCM wave file at kSampleRate. Samples are rounded and limited to the
// 16-bit range. Returns false when the file cannot be written.
bool writeWave(const std::string& path, const Signal& samples);

}  // namespace soundgen
