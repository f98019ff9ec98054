// The game in play, for the page: one game session at a time (like the desktop's one game
// window), opened for the game the page names, driven by the play bar's buttons, the stage's
// clicks, the keys and the ticks, and looked at after every call (play/PanelState.h).
#include <emscripten/bind.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bind/ArrayBindings.h"
#include "host/CanvasPixels.h"
#include "play/Clock.h"
#include "play/GameSession.h"
#include "play/PanelState.h"
#include "play/PlayerFiles.h"

namespace lexova::web {

namespace {

using emscripten::val;

// Opens the game with the pictures and sounds at /program; a seed other than 0 makes its draws
// repeat. The page owns the session and deletes it.
GameSession* openGame(GameKind game, std::uint32_t seed) {
    std::unique_ptr<GameSession> session =
        openSession(game == GameKind::Trekkan ? "trekkan" : "dabbit", "/program",
                    seed != 0 ? std::optional<std::uint32_t>(seed) : std::nullopt);
    if (session) session->load();
    return session.release();
}

// A key of keyboard play; true when the game used it.
bool gameKey(GameSession& s, const std::string& key) { return s.running() == 1 && s.gameKey(key); }

long stageUpdates(GameSession& s) { return s.stage().updates(); }

// The stage as 800 x 600 RGBA pixels, top row first, for the canvas's ImageData: a view into the
// engine's memory, good until the next call; null before the scene is loaded.
val stagePixels(GameSession& s) {
    static std::vector<std::uint32_t> rgba;
    const std::uint8_t* pixels = canvasPixels(s.stage().core(), rgba);
    if (!pixels) return val::null();
    return val(emscripten::typed_memory_view(rgba.size() * 4, pixels));
}

// One rectangle of the stage the same way (x, y, width, height inside the stage).
val stageRectPixels(GameSession& s, int x, int y, int width, int height) {
    static std::vector<std::uint32_t> rgba;
    const std::uint8_t* pixels =
        canvasPixels(s.stage().core(), {x, y, width, height}, rgba);
    if (!pixels) return val::null();
    return val(emscripten::typed_memory_view(rgba.size() * 4, pixels));
}

// What the canvas must draw again since it last asked: {whole: true}, {whole: false, rects:
// [[x, y, width, height], ...]}, or null while the stage has no picture.
val stagePaint(GameSession& s) {
    const CanvasPaint paint = s.stage().canvasChanges();
    if (!paint.whole && paint.rects.empty()) return val::null();
    val out = val::object();
    out.set("whole", paint.whole);
    val rects = val::array();
    for (const kinemo::DirtyRect& r : paint.rects) {
        val rect = val::array();
        for (const int n : {r.x, r.y, r.width, r.height}) rect.call<void>("push", n);
        rects.call<void>("push", rect);
    }
    out.set("rects", rects);
    return out;
}

}  // namespace

EMSCRIPTEN_BINDINGS(lexova_session) {
    using namespace emscripten;
    enum_<GameKind>("Game").value("trekkan", GameKind::Trekkan).value("dabbit", GameKind::Dabbit);
    enum_<PlayControl::Button>("PlayButton")
        .value("Play", PlayControl::Play)
        .value("Pause", PlayControl::Pause)
        .value("Stop", PlayControl::Stop);
    registerArray<int, 2>("StagePoint");
    registerArray<int, 4>("StageBox");
    value_object<FinishedGameFiles>("FinishedGameFiles")
        .field("number", &FinishedGameFiles::number)
        .field("record", &FinishedGameFiles::record)
        .field("detail", &FinishedGameFiles::detail);
    value_object<PanelState>("PanelState")
        .field("running", &PanelState::running)
        .field("state", &PanelState::state)
        .field("options", &PanelState::options)
        .field("playBar", &PanelState::playBar)
        .field("pressed", &PanelState::pressed)
        .field("skill", &PanelState::skill)
        .field("sound", &PanelState::sound)
        .field("player", &PanelState::player)
        .field("label1", &PanelState::label1)
        .field("timeBoxes", &PanelState::timeBoxes)
        .field("wordOptions", &PanelState::wordOptions)
        .field("interval", &PanelState::interval)
        .field("sounds", &PanelState::sounds)
        .field("message", &PanelState::message)
        .field("rings", &PanelState::rings)
        .field("finished", &PanelState::finished);

    class_<GameSession>("GameSession")
        .function("tick", &GameSession::tick)
        .function("clickStage", &GameSession::clickStage)
        .function("gameKey", &gameKey)
        .function("press", &GameSession::press)
        .function("setSkill", &GameSession::setSkill)
        .function("setSound", &GameSession::setSound)
        .function("wordOption", &GameSession::wordOption)
        .function("setSoundLength", &GameSession::setSoundLength)
        .function("leave", &GameSession::leave)
        .function("pieceMiddle", &GameSession::pieceMiddle)
        .function("state", &panelState)
        .function("stageUpdates", &stageUpdates)
        .function("stagePixels", &stagePixels)
        .function("stageRectPixels", &stageRectPixels)
        .function("stagePaint", &stagePaint)
        .function("report", &reportFor);
    function("openGame", &openGame, allow_raw_pointers());
    // A fixed date (an OLE Automation date) for the records from now on; 0 goes back to the
    // computer's clock.
    function("fixClock", &fixClock);
}

}  // namespace lexova::web
