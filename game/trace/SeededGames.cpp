#include "trace/SeededGames.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Choices.h"
#include "FakeDabbitFrame.h"
#include "LoadedTrekkan.h"
#include "records/GameDetail.h"
#include "records/GameRecord.h"

namespace lexova::trace {

namespace {

constexpr int kTickLimit = 20000;

// Collects a game's trace: a heading for each step, then the stage calls (and sounds) it made.
class TraceText {
  public:
    explicit TraceText(const testing::RecordingStage& stage) : stage_(stage) {}

    // Everything recorded since the last step, under `heading`.
    void step(const std::string& heading, const std::vector<std::string>& sounds = {}) {
        text_ += heading + '\n';
        for (; seenCalls_ < stage_.calls.size(); ++seenCalls_)
            text_ += "  " + stage_.calls[seenCalls_] + '\n';
        for (; seenSounds_ < sounds.size(); ++seenSounds_)
            text_ += "  sound " + sounds[seenSounds_] + '\n';
    }
    const std::string& text() const { return text_; }

  private:
    const testing::RecordingStage& stage_;
    std::size_t seenCalls_ = 0;
    std::size_t seenSounds_ = 0;
    std::string text_;
};

// The game's record as the progress file stores it, in hex. The seeded games keep no clock, so
// its start and end stay zero.
std::string recordLine(const GameRecord& record, int reclen) {
    static const char digits[] = "0123456789abcdef";
    std::string line = "  bytes ";
    for (const std::uint8_t byte : record.encode(reclen)) {
        line += digits[byte >> 4];
        line += digits[byte & 15];
    }
    return line + '\n';
}

// The game's line of the detail file, as its first game; the seeded games keep no clock.
std::string detailLine(const ChoiceLog& log, const std::vector<short>& ends) {
    records::GameDetail detail = log.detail(ends.empty() ? short{2} : ends.back(), 0);
    detail.game = 1;
    std::string line = records::detailLine(detail);
    line.resize(line.size() - 2);  // CR LF
    return "detail\n  " + line + '\n';
}
}  // namespace

std::string trekkanTrace() {
    using trekkan::State;
    trekkan::testing::LoadedTrekkan g;
    TraceText trace(g.stage);
    const auto tick = [&](int& ticks) {
        g.tick();
        trace.step("tick " + std::to_string(++ticks), g.frame.sounds);
    };
    g.load();
    trace.step("load", g.frame.sounds);
    int ticks = 0;
    while (g.frame.state == State::kOpening && ticks < kTickLimit) tick(ticks);
    g.frame.skillValue = 2;
    g.play();
    trace.step("play at skill level 3", g.frame.sounds);
    while (g.frame.runningValue == 1 && ticks < kTickLimit) {
        const short block = g.frame.state == State::kWaiting ? g.rightBlock() : short{-1};
        if (block >= 0) {
            g.clickBlock(block);
            trace.step("click block " + std::to_string(block), g.frame.sounds);
        }
        tick(ticks);
    }
    trace.step("end", g.frame.sounds);
    GameRecord record;
    record.skill = g.frame.skillValue;
    record.errors = g.frame.log.errcount();
    record.gamecount = 1;
    for (int slot = 0; slot < 4; ++slot) record.setWord(slot, g.frame.recordWords[slot]);
    return trace.text() + "record\n" + recordLine(record, kTrekkanReclen) +
           detailLine(g.frame.log, g.frame.endReasons);
}

std::string dabbitTrace() {
    using dabbit::State;
    dabbit::testing::LoadedGame g(7);
    TraceText trace(g.stage);
    trace.step("load");
    g.play({0, 1, 2, 3});
    trace.step("play with oo, ee, ea and oi");
    State lastTicked = State::kNoGame;
    int ticks = 0;
    while (g.host.storedRunning == 1 && ticks < kTickLimit) {
        const State now = g.game.state();
        const bool choosesTile =
            lastTicked == State::kWaitTile && now == State::kWaitTile && g.game.seltile == -1;
        const bool choosesRung = now == State::kWaitRung && g.game.ladderready && !g.game.rungtaken;
        if (const int slot = choosesTile ? g.acceptedSlot() : -1; slot >= 0) {
            g.clickTile(slot);
            trace.step("click tile " + std::to_string(slot));
        } else if (const int rung = choosesRung ? g.acceptingRung() : -1; rung >= 0) {
            g.clickRung(rung);
            trace.step("click rung " + std::to_string(rung));
        }
        lastTicked = g.game.state();
        g.tick();
        trace.step("tick " + std::to_string(++ticks));
    }
    trace.step("end");
    GameRecord record;
    record.skill = g.host.storedSkill;
    record.errors = g.host.log.errcount();
    record.gamecount = 1;
    for (int slot = 0; slot < 4; ++slot) record.setWord(slot, g.host.recordWord(slot));
    for (int pair = 0; pair < 7; ++pair) record.pairs[pair] = g.host.diffopt[pair];
    return trace.text() + "record\n" + recordLine(record, kDabbitReclen) +
           detailLine(g.host.log, g.host.ends);
}

}  // namespace lexova::trace
