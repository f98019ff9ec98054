/*
 * Turns a tune into the bytes of a one-track MIDI file. The notes of each part become events at
 * absolute ticks, which are then sorted together and written with the time since the previous
 * event. Headers carry byte counts, so the track is completed in memory before the file is put
 * together. The file is opened only after each part has parsed, so an unreadable score leaves an
 * existing file untouched.
 */
#include "midi_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace soundgen {

namespace {

// Half a beat is 240 ticks; the header must state the same number.
constexpr int kTicksPerBeat = 480;
// Channels count from 0 here, so this is the one usually called channel 10.
constexpr int kPercussionChannel = 9;

// A message with its absolute time. Order ranks messages on one tick: tempo and note-offs 0,
// program changes 1, note-ons 2.
struct Event {
    long tick;
    int order;  // note-offs before note-ons at the same tick
    std::vector<std::uint8_t> bytes;
};

// Seven bits per byte, highest group first, with the top bit set on all but the last byte: 480
// becomes 0x83 0x60. Five groups are enough for 32 bits.
void putVarLength(std::vector<std::uint8_t>& out, std::uint32_t v) {
    std::uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = v & 0x7f;
        v >>= 7;
    } while (v != 0);
    while (n > 1) out.push_back(groups[--n] | 0x80);
    out.push_back(groups[0]);
}

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back((v >> (8 * i)) & 0xff);
}

}  // namespace

bool writeMidi(const std::string& path, const Tune& tune) {
    std::vector<Event> events;
    // The tempo is stored as microseconds per beat: 140 beats per minute gives 428571. It must fit
    // three bytes, so tempos below about 3.6 do not work.
    const auto microsPerBeat = static_cast<std::uint32_t>(std::lround(60e6 / tune.beatsPerMinute));
    std::vector<std::uint8_t> tempo = {0xff, 0x51, 0x03};
    putBigEndian(tempo, microsPerBeat, 3);
    events.push_back({0, 0, tempo});

    int nextChannel = 0;
    for (const Part& part : tune.parts) {
        const auto notes = parseNotes(part.notes);
        if (!notes) return false;
        int channel = kPercussionChannel;
        if (part.instrument != Instrument::HandDrum) {
            channel = nextChannel++;
            // Pitched parts step over the percussion channel. The channel has four bits, so at
            // most 15 pitched parts fit.
            if (channel == kPercussionChannel) channel = nextChannel++;
            events.push_back({0,
                              1,
                              {static_cast<std::uint8_t>(0xc0 | channel),
                               static_cast<std::uint8_t>(part.midiProgram)}});
        }
        // The lower bound is 1 because a note-on with velocity 0 means note-off. A gain of 0.45
        // gives 49.
        const auto velocity = static_cast<std::uint8_t>(std::clamp(part.gain * 110.0, 1.0, 127.0));
        double beat = 0.0;
        for (const Note& note : *notes) {
            // Ticks are rounded from the running beat total, so rounding errors do not add up over
            // a long part.
            const long on = std::lround(beat * kTicksPerBeat);
            beat += note.beats;
            // A rest has already moved the beat forward and needs no event.
            if (note.midi < 0) continue;
            const long off = std::lround(beat * kTicksPerBeat);
            const auto key = static_cast<std::uint8_t>(note.midi);
            events.push_back({on, 2, {static_cast<std::uint8_t>(0x90 | channel), key, velocity}});
            events.push_back({off, 0, {static_cast<std::uint8_t>(0x80 | channel), key, 0}});
        }
    }
    // Offs go first so that a repeated key is released before it is struck again; otherwise the
    // old note's off would end the new one.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });

    std::vector<std::uint8_t> track;
    long previous = 0;
    for (const Event& e : events) {
        // The sort guarantees that this difference is not negative.
        putVarLength(track, static_cast<std::uint32_t>(e.tick - previous));
        previous = e.tick;
        track.insert(track.end(), e.bytes.begin(), e.bytes.end());
    }
    const std::uint8_t endOfTrack[] = {0x00, 0xff, 0x2f, 0x00};
    track.insert(track.end(), std::begin(endOfTrack), std::end(endOfTrack));

    std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd'};
    putBigEndian(file, 6, 4);
    putBigEndian(file, 0, 2);  // format 0
    putBigEndian(file, 1, 2);  // one track
    putBigEndian(file, kTicksPerBeat, 2);
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    putBigEndian(file, static_cast<std::uint32_t>(track.size()), 4);
    file.insert(file.end(), track.begin(), track.end());

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    // A failed open or write leaves the stream in an error state, which shows up here as false.
    return static_cast<bool>(out.flush());
}

}  // namespace soundgen
