#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The parts of a RIFF wave file the checks look at. Samples are read only from 16-bit PCM.
struct WaveInfo {
    int formatTag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<float> samples;  // in [-1, 1)
    double seconds() const;
};

// Returns nothing when the file is missing or is not a well-formed wave file.
std::optional<WaveInfo> readWave(const std::string& path);
