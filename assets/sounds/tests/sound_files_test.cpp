// Checks the sound files the build put into the program directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "level.h"
#include "wave_reader.h"

namespace {

namespace fs = std::filesystem;

// The order counts: the table is compared element by element with the names in the word list file.
const std::vector<std::string> kTrekkanWords = {
    "than",  "that",  "chat",  "what",  "them",  "then",  "when",  "thin",  "chin",  "shin",
    "this",  "thug",  "chug",  "chap",  "chip",  "ship",  "whip",  "chop",  "shop",  "chum",
    "shed",  "shut",  "shy",   "why",   "thy",   "there", "where", "these", "those", "chose",
    "whose", "think", "chink", "three", "thick", "chick", "thumb", "throw", "thump", "chump",
    "thing", "thief", "chief", "third", "threw", "shrew", "thaw",  "cheat", "wheat", "chain",
    "charm", "chill", "chart", "chase", "cheap", "check", "cheek", "chest", "child", "china",
    "choke", "chuck", "chew",  "shown", "shame", "shall", "shawl", "shout", "shone", "sheep",
    "shoot", "sheet", "shape", "sharp", "shook", "shade", "share", "shark", "shelf", "shift",
    "shirt", "shock", "short", "shoe",  "which", "while", "wheel", "whisk", "white", "who"};

const std::vector<std::string> kDabbitWords = {
    "hoof", "food", "feed", "cool", "coil", "coal", "fool", "feel", "foil", "foul", "foal", "fail",
    "pool", "peel", "peal", "pail", "tool", "toil", "tail", "soon", "seen", "loop", "leap", "boot",
    "beet", "beat", "bout", "boat", "bait", "hook", "took", "teak", "foot", "feet", "feat", "moon",
    "mean", "moan", "main", "book", "beak", "cook", "look", "leek", "leak", "good", "goad", "wool",
    "wail", "poor", "peer", "pear", "pour", "pair", "seem", "seam", "need", "been", "bean", "deep",
    "keep", "deed", "dead", "seed", "said", "heel", "heal", "hail", "seek", "soak", "week", "weak",
    "heed", "hood", "head", "beer", "bear", "boar", "reel", "real", "rail", "lead", "loud", "load",
    "laid", "deaf", "wear", "boil", "bail", "soil", "seal", "sail", "join", "gout", "goat", "gait",
    "coat", "toad", "goal", "loaf", "soap", "seep", "soup", "pain", "rain", "gain", "paid", "wait",
    "nail", "fair", "fear", "four"};

// Selects the length limits, and whether a sound is measured as a reference (Word), against that
// reference (Effect, Tune) or for being all zero (Silence).
enum class Kind { Word, Effect, Tune, Silence };

struct Game {
    std::string name;
    std::string folder;  // below the program directory
    std::string wordList;
    // Not owned; points to one of the word tables above, which live as long as the program.
    const std::vector<std::string>* words;
    std::vector<std::string> effects;
    std::vector<std::string> tunes;
};

// Built on the first call and shared by all tests. "help" and "yeeha2" are not among the sounds
// the generator makes, but they have to meet the same limits as the other effects.
const std::vector<Game>& games() {
    static const std::vector<Game> kGames = {
        {"Trekkan",
         "trk/sounds",
         "trekkan-words.txt",
         &kTrekkanWords,
         {"opening", "trkblank", "walk", "lift", "brick", "squeak", "help", "trkwrong"},
         {"egypt2"}},
        {"Dabbit",
         "sounds",
         "dabbit-words.txt",
         &kDabbitWords,
         {"wrong", "onefstep", "twofstep", "onelstep", "twolstep", "runjump1", "runjump2",
          "runjump3", "divesplash", "swim3", "yeeha2"},
         {"endtunec"}}};
    return kGames;
}

struct Sound {
    std::string path;
    Kind kind;
};

// Lists the files that should exist, without looking at the disk, so a missing file shows up as a
// failed read. That makes 90 + 8 + 1 for Trekkan, 112 + 11 + 1 for Dabbit and two silences: 225
// sounds.
std::vector<Sound> allSounds() {
    std::vector<Sound> sounds;
    for (const Game& game : games()) {
        const std::string dir = std::string(LEXOVA_PROGRAM_DIR) + "/" + game.folder + "/";
        for (const auto& w : *game.words) sounds.push_back({dir + w + ".wav", Kind::Word});
        for (const auto& e : game.effects) sounds.push_back({dir + e + ".wav", Kind::Effect});
        for (const auto& t : game.tunes) sounds.push_back({dir + t + ".wav", Kind::Tune});
    }
    for (const Game& game : games()) {
        sounds.push_back(
            {std::string(LEXOVA_PROGRAM_DIR) + "/" + game.folder + "/silence.wav", Kind::Silence});
    }
    return sounds;
}

// Takes the first field of each line and ignores the rest. A file that cannot be opened gives an
// empty list, which then fails the comparison with the table.
std::vector<std::string> namesInList(const std::string& file) {
    std::ifstream in(std::string(SOUND_SOURCE_DIR) + "/" + file);
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        // On a blank line the extraction fails, so name[0] is read only when there is a name.
        if (fields >> name && name[0] != '#') names.push_back(name);
    }
    return names;
}

TEST(SoundSources, WordListsAreTheGamesWordListsInOrder) {
    for (const Game& game : games()) {
        EXPECT_EQ(namesInList(game.wordList), *game.words) << game.name;
    }
    // The comparison above would still pass if a word were dropped from both the list and the
    // table; the fixed counts catch that.
    EXPECT_EQ(kTrekkanWords.size(), 90u);
    EXPECT_EQ(kDabbitWords.size(), 112u);
}

TEST(SoundFolders, HoldExactlyTheWordsEffectsAndTunes) {
    for (const Game& game : games()) {
        // Comparing sets finds both missing files and stray ones, whatever order the directory is
        // read in.
        std::set<std::string> expected(game.words->begin(), game.words->end());
        expected.insert(game.effects.begin(), game.effects.end());
        expected.insert(game.tunes.begin(), game.tunes.end());
        expected.insert("silence");
        std::set<std::string> found;
        for (const auto& entry :
             fs::directory_iterator(std::string(LEXOVA_PROGRAM_DIR) + "/" + game.folder)) {
            // Other files, such as tune.mid in the Dabbit folder, are passed over.
            if (entry.path().extension() == ".wav") found.insert(entry.path().stem().string());
        }
        EXPECT_EQ(found, expected) << game.name;
    }
}

TEST(SoundFiles, AreSixteenBitMonoWavesOfASaneLength) {
    // Both bounds are in seconds and inclusive.
    struct Limits {
        double shortest, longest;
    };
    auto limits = [](Kind kind) -> Limits {
        switch (kind) {
            case Kind::Word:
                return {0.15, 2.5};
            case Kind::Effect:
                return {0.05, 2.5};
            case Kind::Tune:
                return {3.0, 15.0};
            case Kind::Silence:
                return {0.1, 2.0};
        }
        return {};
    };
    for (const Sound& sound : allSounds()) {
        SCOPED_TRACE(sound.path);
        const auto wave = readWave(sound.path);
        // ASSERT leaves the whole test at the first unreadable file, because the checks below
        // dereference `wave`. The EXPECT lines let the loop go on, and the trace names the file
        // concerned.
        ASSERT_TRUE(wave.has_value());
        // Format tag 1 is uncompressed PCM.
        EXPECT_EQ(wave->formatTag, 1);
        EXPECT_EQ(wave->channels, 1);
        EXPECT_EQ(wave->sampleRate, 22050);
        EXPECT_EQ(wave->bitsPerSample, 16);
        EXPECT_GE(wave->seconds(), limits(sound.kind).shortest);
        EXPECT_LE(wave->seconds(), limits(sound.kind).longest);
    }
}

// Trekkan plays "opening" as its window loads; the camels' opening that follows lasts 8 ticks
// at 25 a second and ends with "trkblank", which cuts off any sound still playing.
TEST(SoundFiles, TrekkanOpeningIsHeardWholeWithinTheOpening) {
    constexpr double kOpeningSeconds = 8 / 25.0;
    const auto wave = readWave(std::string(LEXOVA_PROGRAM_DIR) + "/trk/sounds/opening.wav");
    ASSERT_TRUE(wave.has_value());
    // The limit is 8 / 25 = 0.32 s. The generator cuts the sting to 0.28 s, which leaves 0.04 s to
    // spare.
    EXPECT_LE(wave->seconds(), kOpeningSeconds);
    // It is a sting, not a click: sound right from the start to near its end.
    const int tenth = wave->sampleRate / 10;
    // Two windows of 0.1 s: one at the start, and one that ends 0.1 s before the end, so the
    // closing fade is not measured. At 22050 Hz and 0.28 s (about 6174 samples) they start at
    // samples 0 and 1764.
    for (const int from : {0, static_cast<int>(wave->samples.size()) - 2 * tenth}) {
        const std::vector<float> part(wave->samples.begin() + from,
                                      wave->samples.begin() + from + tenth);
        EXPECT_GT(soundgen::measureLevel(part, wave->sampleRate).peakDb, -20.0)
            << "0.1 s from sample " << from;
    }
}

TEST(SoundFiles, OnlySilenceIsSilentAndNothingClips) {
    for (const Sound& sound : allSounds()) {
        SCOPED_TRACE(sound.path);
        const auto wave = readWave(sound.path);
        ASSERT_TRUE(wave.has_value());
        const auto level = soundgen::measureLevel(wave->samples, wave->sampleRate);
        if (sound.kind == Kind::Silence) {
            // Compares with exact zero rather than a low level, so even one stray sample of the
            // smallest size fails.
            EXPECT_TRUE(std::all_of(wave->samples.begin(), wave->samples.end(),
                                    [](float v) { return v == 0.0f; }));
        } else {
            EXPECT_GT(level.peakDb, -20.0);
            // The generator caps peaks at -1 dB; the half decibel between leaves room for rounding
            // to 16 bits.
            EXPECT_LT(level.peakDb, -0.5);
        }
    }
}

TEST(SoundFiles, EffectsAndTunesAreAsLoudAsTheWords) {
    // Loudness is gathered from both games before anything is compared, so effects and tunes are
    // held against one common reference.
    std::vector<double> words;
    std::vector<std::pair<std::string, double>> others;
    for (const Sound& sound : allSounds()) {
        // Silence has no meaningful loudness and would fail any comparison with the words.
        if (sound.kind == Kind::Silence) continue;
        const auto wave = readWave(sound.path);
        ASSERT_TRUE(wave.has_value()) << sound.path;
        const double loudness = soundgen::measureLevel(wave->samples, wave->sampleRate).activeRmsDb;
        if (sound.kind == Kind::Word)
            words.push_back(loudness);
        else
            others.emplace_back(sound.path, loudness);
    }
    std::sort(words.begin(), words.end());
    // With 202 words this is element 101 of the sorted list, the upper of the two middle values. A
    // few unusually loud or quiet words hardly move it, as they would a mean.
    const double median = words[words.size() / 2];
    for (const auto& [path, loudness] : others) {
        // 6 dB is about a factor of two in amplitude, in either direction.
        EXPECT_NEAR(loudness, median, 6.0) << path;
    }
}

TEST(MidiPiece, IsAWellFormedStandardMidiFile) {
    const std::string path = std::string(LEXOVA_PROGRAM_DIR) + "/sounds/tune.mid";
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::vector<unsigned char> b{std::istreambuf_iterator<char>(in), {}};
    // The smallest size that fits the format: 14 bytes of file header, 8 of track header, and 4
    // for a delta time with the end-of-track event. It has to be an ASSERT, as the fixed offsets
    // below rely on it.
    ASSERT_GE(b.size(), 26u);
    // MIDI files store numbers with the highest byte first. The top byte is widened to unsigned
    // before the shift, because 0x80 or more moved up by 24 bits does not fit a signed int.
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
    };
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "MThd");
    EXPECT_EQ(be32(4), 6u);
    EXPECT_EQ((b[8] << 8) | b[9], 0);    // format 0
    EXPECT_EQ((b[10] << 8) | b[11], 1);  // one track
    EXPECT_EQ(std::string(b.begin() + 14, b.begin() + 18), "MTrk");
    // The track's data starts at byte 22 (14 + 8), so its stated length must reach exactly to the
    // end of the file, with nothing after it.
    EXPECT_EQ(be32(18), b.size() - 22);
    const std::vector<unsigned char> tail(b.end() - 3, b.end());
    // The end-of-track meta event, which must close every track.
    EXPECT_EQ(tail, (std::vector<unsigned char>{0xff, 0x2f, 0x00}));
    // Counts bytes from 0x90 to 0x9f, the note-on status for any channel, without parsing the
    // events. Note numbers and velocities stay below 0x80, so they are not counted.
    const auto noteOns =
        std::count_if(b.begin() + 22, b.end(), [](unsigned char c) { return (c & 0xf0) == 0x90; });
    EXPECT_GT(noteOns, 8);
}

}  // namespace
