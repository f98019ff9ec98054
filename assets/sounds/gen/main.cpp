// Writes every effect and tune of both games, and the MIDI piece, into the two sound folders.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "effects.h"
#include "level.h"
#include "midi_file.h"
#include "tunes.h"
#include "wave_file.h"

namespace {

using namespace soundgen;

// The spoken words sit near this loudness (they are normalised to a -1 dBFS peak).
constexpr double kActiveLoudnessDb = -15.0;
// A cap that wins over the loudness target: a sound with sharp peaks is scaled back down and so
// ends below -15 dB.
constexpr double kMaxPeakDb = -1.0;

// Effects return a plain Signal and tunes an optional one; the optional return type of `make`
// holds both, so the writing loop needs a single failure check.
struct Output {
    std::string folder;  // "trk" or "dab"
    std::string name;
    std::function<std::optional<Signal>()> make;
};

// Builds the score only when called, and passes on the empty result when one of its parts cannot
// be read.
std::optional<Signal> tune(Tune (*score)()) { return renderTune(score()); }

// Each name becomes the stem of a .wav file, and the sound tests look for these exact stems, so a
// rename has to be made in both places.
std::vector<Output> outputs() {
    return {
        {"trk", "opening", [] { return openingSting(); }},
        {"trk", "trkblank", [] { return readyChime(); }},
        {"trk", "walk", [] { return sandSteps(); }},
        {"trk", "lift", [] { return heave(); }},
        {"trk", "brick", [] { return stoneKnock(); }},
        {"trk", "squeak", [] { return ropeSqueak(); }},
        {"trk", "trkwrong", [] { return uhOh(); }},
        {"trk", "egypt2", [] { return tune(egyptTune); }},
        {"dab", "wrong", [] { return tryAgain(); }},
        {"dab", "onefstep", [] { return floorStep(false); }},
        {"dab", "twofstep", [] { return floorStep(true); }},
        {"dab", "onelstep", [] { return ladderStep(false); }},
        {"dab", "twolstep", [] { return ladderStep(true); }},
        {"dab", "runjump1", [] { return runningStep(false); }},
        {"dab", "runjump2", [] { return runningStep(true); }},
        {"dab", "runjump3", [] { return jumpWhoosh(); }},
        {"dab", "divesplash", [] { return splash(); }},
        {"dab", "swim3", [] { return swimStrokes(); }},
        {"dab", "endtunec", [] { return tune(endTune); }},
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TREKKAN_SOUND_DIR DABBIT_SOUND_DIR\n", argv[0]);
        return 2;
    }
    const std::string trekkanDir = argv[1];
    const std::string dabbitDir = argv[2];
    for (const Output& out : outputs()) {
        // Sounds are made one at a time. A failure ends the run, with the files before it already
        // written.
        auto sound = out.make();
        const std::string path =
            (out.folder == "trk" ? trekkanDir : dabbitDir) + "/" + out.name + ".wav";
        if (!sound) {
            std::fprintf(stderr, "%s: the score cannot be read\n", out.name.c_str());
            return 1;
        }
        // Must come before writeWave, which limits samples to the 16-bit range: mixed parts can
        // add up beyond full scale, and scaling them first keeps their shape.
        setLevel(*sound, kSampleRate, kActiveLoudnessDb, kMaxPeakDb);
        if (!writeWave(path, *sound)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    // Pause and Stop play it to cut off whatever sound is still playing.
    for (const std::string& dir : {trekkanDir, dabbitDir}) {
        // Written without setLevel, since silence has no loudness to scale and the tests want
        // every sample to be exactly zero.
        if (!writeWave(dir + "/silence.wav", quiet(0.5))) {
            std::fprintf(stderr, "cannot write %s/silence.wav\n", dir.c_str());
            return 1;
        }
    }
    // Only the Dabbit folder gets the MIDI piece. It holds notes rather than samples, so there is
    // no level to set.
    if (!writeMidi(dabbitDir + "/tune.mid", midiPiece())) {
        std::fprintf(stderr, "cannot write %s/tune.mid\n", dabbitDir.c_str());
        return 1;
    }
    return 0;
}
