#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "signal.h"

namespace soundgen {

struct Note {
    int midi = -1;  // -1 is a rest
    double beats = 0.0;
};

// Reads notes written as NAME:BEATS separated by spaces, for example "C5:1 Eb4:.5 F#4:.5 R:2".
// NAME is a letter A to G, an optional # or b and an octave 0 to 9 (C4 is middle C), or R for
// a rest. Returns nothing when a note cannot be read.
std::optional<std::vector<Note>> parseNotes(std::string_view text);

enum class Instrument { Bell, Flute, Oud, HandDrum };

// General MIDI drum notes of the hand-drum part: E4 (low conga) is the deep stroke, every
// other note the rim stroke.
constexpr int kDrumDum = 64;

struct Part {
    Instrument instrument;
    int midiProgram;  // General MIDI program (0-based); ignored for the drum part
    std::string notes;
    double gain;
};

struct Tune {
    double beatsPerMinute;
    std::vector<Part> parts;
};

// Plays every part of the tune and mixes them. Returns nothing when a part cannot be read.
std::optional<Signal> renderTune(const Tune& tune);

}  // namespace soundgen
