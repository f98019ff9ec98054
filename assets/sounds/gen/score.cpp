/*
 * Reads the text notation for notes and plays it through the instruments. Each token is split at
 * its colon into a pitch and a length, and one bad token rejects the whole text. Rendering starts
 * each part at time zero, walks along its notes and adds every sounded note to one shared mix. The
 * mix is not limited to full scale, so the caller has to level it.
 */
#include "score.h"

#include <cctype>
#include <charconv>

#include "instruments.h"

namespace soundgen {

namespace {

// Gives the MIDI number, or -1 for a rest. The lowest pitch that can be written, Cb0, is 11, so no
// note collides with -1.
std::optional<int> parsePitch(std::string_view name) {
    if (name == "R") return -1;
    // Semitones above C, since octave numbers change at C and not at A.
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kSemitones[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    // Exactly one digit must remain. The length test comes first, so a name such as "C#" is
    // rejected before name[at] is read past its end.
    if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at])))
        return std::nullopt;
    const int octave = name[at] - '0';
    // Eb4 is (4 + 1) * 12 + 3 = 63.
    return (octave + 1) * 12 + semitone;
}

std::optional<double> parseBeats(std::string_view text) {
    std::string padded =
        (!text.empty() && text[0] == '.') ? "0" + std::string(text) : std::string(text);
    double beats = 0.0;
    const auto [end, error] = std::from_chars(padded.data(), padded.data() + padded.size(), beats);
    // The whole text must be used up, so "1x" fails, as do zero and negative lengths.
    if (error != std::errc() || end != padded.data() + padded.size() || beats <= 0.0)
        return std::nullopt;
    return beats;
}

// Only the oud uses the seed, and the drum strokes ignore the length because theirs is fixed.
Signal sound(Instrument instrument, int midi, double seconds, unsigned seed) {
    switch (instrument) {
        case Instrument::Bell:
            return bell(noteHz(midi), seconds);
        case Instrument::Flute:
            return flute(noteHz(midi), seconds);
        case Instrument::Oud:
            return pluck(noteHz(midi), seconds, seed);
        case Instrument::HandDrum:
            return midi == kDrumDum ? drumDum() : drumTek();
    }
    return {};
}

}  // namespace

// Empty text gives an empty list, which is a success and not a failure.
std::optional<std::vector<Note>> parseNotes(std::string_view text) {
    std::vector<Note> notes;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ') {
            ++pos;
            continue;
        }
        // After the last token find returns npos, which the minimum turns into the end of the
        // text.
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        const std::string_view token = text.substr(pos, end - pos);
        pos = end;
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos) return std::nullopt;
        const auto pitch = parsePitch(token.substr(0, colon));
        const auto beats = parseBeats(token.substr(colon + 1));
        if (!pitch || !beats) return std::nullopt;
        notes.push_back({*pitch, *beats});
    }
    return notes;
}

std::optional<Signal> renderTune(const Tune& tune) {
    const double secondsPerBeat = 60.0 / tune.beatsPerMinute;
    Signal mix;
    for (const Part& part : tune.parts) {
        const auto notes = parseNotes(part.notes);
        if (!notes) return std::nullopt;
        double at = 0.0;
        // Each sounded note gets the next seed, so repeated plucks differ slightly while every run
        // gives the same result.
        unsigned seed = 1;
        for (const Note& note : *notes) {
            const double seconds = note.beats * secondsPerBeat;
            if (note.midi >= 0)
                mixAt(mix, sound(part.instrument, note.midi, seconds, seed++), at, part.gain);
            // Advances by the written length, not the rendered one, so tails ring into the next
            // note. At 150 beats per minute half a beat is 0.2 s.
            at += seconds;
        }
    }
    return mix;
}

}  // namespace soundgen
