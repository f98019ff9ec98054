// What the page calls: the game in play (one at a time, like the desktop's one game window), and
// the player files' rules as functions from bytes to bytes. The page keeps the files in the
// browser's storage and hands them in and out as hexadecimal text; everything the files mean is
// worked out here, by the same code as the desktop program's.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <string>

#include "host/CanvasPixels.h"
#include "play/Clock.h"
#include "play/ConfigJson.h"
#include "play/GameSession.h"
#include "play/PlayerFiles.h"
#include "play/StateJson.h"

namespace {

std::unique_ptr<lexova::web::GameSession> g_session;
std::string g_text;  // the last text handed to the page
std::vector<std::uint32_t> g_rgba;

const char* handOut(std::string text) {
    g_text = std::move(text);
    return g_text.c_str();
}

}  // namespace

extern "C" {

// Opens "trekkan" or "dabbit" with the pictures and sounds at /program; a seed other than 0
// makes its draws repeat. False when the game is unknown.
EMSCRIPTEN_KEEPALIVE int lexova_open(const char* game, std::uint32_t seed) {
    g_session = lexova::web::openSession(
        game, "/program", seed != 0 ? std::optional<std::uint32_t>(seed) : std::nullopt);
    if (!g_session) return 0;
    g_session->load();
    return 1;
}

EMSCRIPTEN_KEEPALIVE void lexova_close() {
    if (g_session) g_session->leave();
}

EMSCRIPTEN_KEEPALIVE void lexova_tick() {
    if (g_session) g_session->tick();
}

EMSCRIPTEN_KEEPALIVE void lexova_click(int x, int y) {
    if (g_session) g_session->clickStage(x, y);
}

// A key of keyboard play; 1 when the game used it.
EMSCRIPTEN_KEEPALIVE int lexova_key(const char* key) {
    return g_session && g_session->running() == 1 && g_session->gameKey(key) ? 1 : 0;
}

// Play (0), Pause (1) or Stop (2), with the roster entry chosen.
EMSCRIPTEN_KEEPALIVE void lexova_press(int button, const char* entry) {
    if (g_session && button >= 0 && button <= 2)
        g_session->press(static_cast<lexova::PlayControl::Button>(button), entry);
}

EMSCRIPTEN_KEEPALIVE void lexova_skill(int skill) {
    if (g_session && skill >= 0 && skill <= 4) g_session->setSkill(static_cast<short>(skill));
}

EMSCRIPTEN_KEEPALIVE void lexova_sound(int on) {
    if (g_session) g_session->setSound(on != 0);
}

EMSCRIPTEN_KEEPALIVE void lexova_word_option(int index, int ticked) {
    if (g_session) g_session->wordOption(index, ticked != 0);
}

// How long a sound the page played lasts (its path as the state named it), in milliseconds.
EMSCRIPTEN_KEEPALIVE void lexova_sound_length(const char* path, int millis) {
    if (g_session) g_session->setSoundLength(path, millis);
}

// The panels, the sounds asked for and a finished game to save, as JSON (see StateJson.h).
EMSCRIPTEN_KEEPALIVE const char* lexova_state() {
    return handOut(g_session ? lexova::web::stateJson(*g_session) : "null");
}

// The middle of a stage piece (see GameSession::pieceMiddle) as "[x,y]".
EMSCRIPTEN_KEEPALIVE const char* lexova_piece(int kind, int index) {
    if (!g_session) return handOut("[-1,-1]");
    const auto [x, y] = g_session->pieceMiddle(kind, index);
    return handOut("[" + std::to_string(x) + "," + std::to_string(y) + "]");
}

EMSCRIPTEN_KEEPALIVE long lexova_stage_updates() {
    return g_session ? g_session->stage().updates() : 0;
}

// The stage as 800 x 600 RGBA pixels, top row first, for the canvas's ImageData; null before
// the scene is loaded.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* lexova_rgba() {
    return g_session ? lexova::web::canvasPixels(g_session->stage().core(), g_rgba) : nullptr;
}

// The configuration of "trekkan" or "dabbit" (see ConfigJson.h).
EMSCRIPTEN_KEEPALIVE const char* lexova_config(const char* game) {
    return handOut(lexova::web::configJson(game));
}

EMSCRIPTEN_KEEPALIVE void lexova_fix_clock(double oleDate) { lexova::web::fixClock(oleDate); }

// ---- Player files (see PlayerFiles.h) ----

EMSCRIPTEN_KEEPALIVE const char* lexova_names_read(const char* namesHex) {
    return handOut(lexova::web::namesRead(namesHex));
}

EMSCRIPTEN_KEEPALIVE const char* lexova_names_change(const char* namesHex, const char* edit,
                                                     const char* a, const char* b,
                                                     const char* numbersWithFiles) {
    return handOut(lexova::web::namesChange(namesHex, edit, a, b, numbersWithFiles));
}

EMSCRIPTEN_KEEPALIVE const char* lexova_clean_name(const char* typed) {
    return handOut(lexova::web::cleanedName(typed));
}

EMSCRIPTEN_KEEPALIVE const char* lexova_progress_append(const char* progressHex, int reclen,
                                                        const char* recordHex,
                                                        const char* detailsHex,
                                                        const char* detailHex) {
    return handOut(
        lexova::web::progressAppend(progressHex, reclen, recordHex, detailsHex, detailHex));
}

EMSCRIPTEN_KEEPALIVE void lexova_date_names(const char* lines) { lexova::web::setDateNames(lines); }

// The class export as CSV bytes in hex (see PlayerFiles.h).
EMSCRIPTEN_KEEPALIVE const char* lexova_class_csv(const char* files) {
    return handOut(lexova::web::classCsvHex(files));
}

// The open game's progress report of a player (their progress file's bytes; empty when there
// is none).
EMSCRIPTEN_KEEPALIVE const char* lexova_report(const char* entry, const char* progressHex,
                                               int hasFile) {
    if (!g_session) return handOut("");
    return handOut(lexova::web::reportFor(*g_session, entry, progressHex, hasFile != 0));
}

}  // extern "C"
