/*
 * Holds the scores as note text with a tempo, an instrument and a gain for each part. Nothing is
 * parsed here, so a typing mistake shows up only when a score is rendered or written as MIDI. The
 * parts of a tune run side by side from beat zero, and their lengths must add up to the same
 * number of beats to end together.
 */
#include "tunes.h"

namespace soundgen {

namespace {
// General MIDI programs (0-based) matching the synthesised instruments.
constexpr int kMarimba = 12;
constexpr int kFlute = 73;
// The program numbers matter only in a MIDI file; renderTune chooses the sound by Instrument.
constexpr int kSitar = 104;
}  // namespace

// Every part lasts 32 beats, which is 12.8 s at this tempo. The melody is 16 beats played twice.
Tune egyptTune() {
    // Hijaz on D: D Eb F# G A Bb C.
    const char* melody =
        "D4:.5 Eb4:.5 F#4:.5 G4:.5 A4:1 G4:.5 F#4:.5 "
        "G4:.5 A4:.5 Bb4:.5 A4:.5 G4:.5 F#4:.5 Eb4:.5 D4:.5 "
        "A4:.5 Bb4:.5 C5:.5 Bb4:.5 A4:1 G4:.5 F#4:.5 "
        "G4:.5 F#4:.5 Eb4:.5 F#4:.5 D4:2 ";
    // Four beats, with E4 as the deep stroke and C4 as the rim. The trailing space keeps the last
    // note apart from the next copy's first one; the melody ends with a space for the same reason.
    const char* drumBar = "E4:1 C4:.5 C4:.5 E4:.5 E4:.5 C4:1 ";
    std::string melodyTwice = std::string(melody) + melody;
    std::string drums;
    for (int bar = 0; bar < 8; ++bar) drums += drumBar;
    return {150.0,
            {{Instrument::Oud, kSitar, melodyTwice, 0.9},
             {Instrument::Oud, kSitar,
              "D3:2 D3:2 G3:2 D3:2 A2:2 D3:2 C3:2 D3:2 "
              "D3:2 D3:2 G3:2 D3:2 A2:2 D3:2 C3:2 D3:2",
              0.5},
             {Instrument::HandDrum, 0, drums, 0.55}}};
}

// Each part lasts 16 beats. The opening rests of 1.5 beats cover the flute's three short C5 notes,
// so both bell parts enter together with its F5.
Tune endTune() {
    return {132.0,
            {{Instrument::Flute, kFlute,
              "C5:.5 C5:.5 C5:.5 F5:1.5 A5:.5 G5:.5 F5:.5 G5:.5 A5:1 "
              "Bb5:.5 A5:.5 G5:.5 F5:.5 G5:.5 E5:.5 C5:1 "
              "F5:.5 A5:.5 C6:1 A5:.5 F5:.5 G5:.5 E5:.5 F5:2",
              0.75},
             {Instrument::Bell, kMarimba,
              "R:1.5 F3:1.5 C3:1 F3:2 "
              "Bb2:2 C3:2 "
              "F3:2 C3:1 C3:1 F3:2",
              0.5},
             {Instrument::Bell, kMarimba,
              "R:1.5 A4:1.5 C5:1 A4:2 "
              "D5:2 E5:2 "
              "C5:2 Bb4:1 G4:1 A4:2",
              0.3}}};
}

// Both parts last 16 beats. The half-beat rest puts the first bar of the lower part off the beat,
// and its final half-beat E3 brings it back in step for the second bar.
Tune midiPiece() {
    return {140.0,
            {{Instrument::Bell, kMarimba,
              "G4:.5 C5:.5 E5:.5 G5:1 E5:.5 G5:1 "
              "A5:.5 G5:.5 F5:.5 E5:.5 D5:.5 E5:.5 C5:.5 D5:.5 "
              "G4:.5 B4:.5 D5:.5 G5:1 F5:.5 E5:.5 D5:.5 "
              "E5:.5 G5:.5 C6:1 G5:.5 E5:.5 C5:1",
              0.8},
             {Instrument::Bell, kMarimba,
              "R:.5 C3:1 G3:1 C3:1 E3:.5 "
              "F3:1 C3:1 G3:1 C3:1 "
              "G2:1 D3:1 G2:1 B2:1 "
              "C3:1 G2:1 C3:2",
              0.45}}};
}

}  // namespace soundgen
