// The stage page's program: a game's seeded won game played on the stage core in the browser,
// one stage update at a time, with the pictures the desktop build drew (preloaded at /program).
// The page asks for the next update, draws the stage buffer into its canvas as RGBA and reads the
// update's checksum, which the browser check compares with the desktop's.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/CanvasPixels.h"
#include "trace/SeededGames.h"
#include "trace/TraceReplay.h"

namespace {

struct OpenGame {
    std::vector<std::string> lines;
    std::size_t next = 0;
    lexova::trace::TraceReplay replay{"/program"};
    std::vector<std::uint32_t> rgba;
};

std::unique_ptr<OpenGame> g_game;

}  // namespace

extern "C" {

// Opens the seeded game of "trekkan" or "dabbit"; the number of lines of its trace.
EMSCRIPTEN_KEEPALIVE int lexova_stage_open(const char* game) {
    const std::string name = game;
    g_game = std::make_unique<OpenGame>();
    std::istringstream trace(name == "dabbit" ? lexova::trace::dabbitTrace()
                                              : lexova::trace::trekkanTrace());
    for (std::string line; std::getline(trace, line);) g_game->lines.push_back(line);
    return static_cast<int>(g_game->lines.size());
}

// Plays the trace up to and including its next stage update: the update's number, 0 at the end
// of the game, -1 when the stage refused a call.
EMSCRIPTEN_KEEPALIVE int lexova_stage_advance() {
    if (!g_game) return 0;
    const std::size_t before = g_game->replay.frames().size();
    while (g_game->next < g_game->lines.size()) {
        if (!g_game->replay.play(g_game->lines[g_game->next++])) return -1;
        if (g_game->replay.frames().size() > before)
            return static_cast<int>(g_game->replay.frames().size());
    }
    return 0;
}

// The checksum of the last stage update.
EMSCRIPTEN_KEEPALIVE std::uint32_t lexova_stage_checksum() {
    return g_game && !g_game->replay.frames().empty() ? g_game->replay.frames().back() : 0;
}

EMSCRIPTEN_KEEPALIVE int lexova_stage_width() {
    const kinemo::CDIB* buffer = g_game ? g_game->replay.stage().StageBuffer() : nullptr;
    return buffer ? buffer->GetWidth() : 0;
}

EMSCRIPTEN_KEEPALIVE int lexova_stage_height() {
    const kinemo::CDIB* buffer = g_game ? g_game->replay.stage().StageBuffer() : nullptr;
    return buffer ? buffer->GetHeight() : 0;
}

// The stage as width x height RGBA pixels, top row first, for the canvas's ImageData.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* lexova_stage_rgba() {
    return g_game ? lexova::web::canvasPixels(g_game->replay.stage(), g_game->rgba) : nullptr;
}

}  // extern "C"
