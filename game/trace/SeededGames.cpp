/*
 * Drives each loaded game to its end without a window and writes down what it did. Both functions
 * click for the child, tick the game, and after each action let TraceText copy the calls the
 * recording stage has gained since the step before. The text closes with the game record in hex
 * and its detail line. Headings stand at the left edge and what belongs to them is indented by two
 * blanks, which is how TraceReplay tells them apart.
 */
#include "trace/SeededGames.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Choices.h"
#include "LoadedDabbit.h"
#include "LoadedTrekkan.h"
#include "records/GameDetail.h"
#include "records/GameRecord.h"

namespace lexova::trace {

namespace {

// Ends the loops of a game that does not finish; the record is still written then. Trekkan's
// opening and play share one count, so an opening of 300 ticks leaves 19700 for the play.
constexpr int kTickLimit = 20000;

// Collects a game's trace: a heading for each step, then the stage calls (and sounds) it made.
class TraceText {
  public:
    explicit TraceText(const testing::RecordingStage& stage) : stage_(stage) {}

    // Everything recorded since the last step, under `heading`.
    void step(const std::string& heading, const std::vector<std::string>& sounds = {}) {
        text_ += heading + '\n';
        // The count carries on from the last step: with 5 calls printed and 8 recorded, entries 5
        // to 7 follow. The list may only grow, and likewise `sounds` must be the whole list so
        // far, not just the new ones.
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
        // High half first: byte 0x2f gives '2' and then 'f'.
        line += digits[byte >> 4];
        line += digits[byte & 15];
    }
    return line + '\n';
}

// The game's line of the detail file, as its first game; the seeded games keep no clock.
std::string detailTraceLine(records::GameDetail detail) {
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
        trace.step("tick " + std::to_string(++ticks), g.sounds);
    };
    g.load();
    trace.step("load", g.sounds);
    int ticks = 0;
    while (g.shell.gamestate == State::kOpening && ticks < kTickLimit) tick(ticks);
    g.shell.skill = 2;
    g.play();
    trace.step("play at skill level 3", g.sounds);
    while (g.shell.running == 1 && ticks < kTickLimit) {
        // A block is chosen only in kWaiting, and -1 skips the click. The click has its own
        // heading, so what it draws is kept apart from what the tick draws.
        const short block = g.shell.gamestate == State::kWaiting ? g.rightBlock() : short{-1};
        if (block >= 0) {
            g.clickBlock(block);
            trace.step("click block " + std::to_string(block), g.sounds);
        }
        tick(ticks);
    }
    trace.step("end", g.sounds);
    GameRecord record;
    record.skill = g.shell.skill;
    record.errors = g.shell.choicelog.errcount();
    record.gamecount = 1;
    for (int slot = 0; slot < 4; ++slot) record.setWord(slot, g.gamerec.word(slot));
    return trace.text() + "record\n" + recordLine(record, kTrekkanReclen) +
           detailTraceLine(g.shell.gamedetail());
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
    while (g.window.shell.running == 1 && ticks < kTickLimit) {
        const State now = g.game.state();
        // lastTicked is the state the previous tick began in, so a tile is chosen only after a
        // whole tick of waiting: if tick 50 enters kWaitTile, tick 51 passes without a click and
        // the click comes before tick 52.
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
        // Read after the click and before the tick, so a state the click changed is the one
        // remembered.
        lastTicked = g.game.state();
        g.tick();
        trace.step("tick " + std::to_string(++ticks));
    }
    trace.step("end");
    GameRecord record;
    record.skill = g.window.shell.skill;
    record.errors = g.window.shell.choicelog.errcount();
    record.gamecount = 1;
    for (int slot = 0; slot < 4; ++slot) record.setWord(slot, g.window.gamerec.word(slot));
    for (int pair = 0; pair < 7; ++pair) record.pairs[pair] = g.window.diffopt[pair];
    return trace.text() + "record\n" + recordLine(record, kDabbitReclen) +
           detailTraceLine(g.window.shell.gamedetail());
}

}  // namespace lexova::trace
