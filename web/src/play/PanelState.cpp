/*
 * Takes a snapshot of a session for the page. Most of it is plain reading, but the sounds, the
 * message and the finished game are removed from the session as they are read. The caller must
 * therefore use each snapshot: a second one taken straight after would lack them.
 */
#include "play/PanelState.h"

#include "bind/JsValues.h"

namespace lexova::web {

namespace {
emscripten::val finishedGame(GameSession& s) {
    const std::optional<FinishedGame> game = s.takeFinishedGame();
    if (!game) return emscripten::val::null();
    const std::vector<uint8_t> record = game->record.encode(s.config().reclen);
    // The detail travels as its line, its place in the file still to come (1 stands in).
    records::GameDetail detail = game->detail;
    // progressAppend parses this line back and refuses it unless it holds exactly one game.
    detail.game = 1;
    return emscripten::val(FinishedGameFiles{
        game->playerNumber,
        jsBytes(std::string_view(reinterpret_cast<const char*>(record.data()), record.size())),
        jsBytes(records::detailLine(detail))});
}
}  // namespace

PanelState panelState(GameSession& s) {
    PanelState state;
    state.running = s.running();
    state.state = s.stateName();
    state.options = s.optionsShown();
    state.playBar = s.playBarShown();
    state.pressed = static_cast<PlayControl::Button>(s.pressedButton());
    state.skill = s.skill();
    state.sound = s.soundOn();
    state.player = s.playerName();
    state.label1 = s.label1();
    state.timeBoxes = jsList(s.timeBoxes());
    std::vector<bool> ticked;
    // One entry for each configured word option, in the same order, so the page can match the two
    // lists by index.
    for (size_t i = 0; i < s.config().wordOptions.size(); ++i)
        ticked.push_back(s.wordOptionTicked(static_cast<int>(i)));
    state.wordOptions = jsList(ticked);
    state.interval = s.stage().tickInterval();
    state.sounds = jsList(s.stage().takeSounds());
    state.message = s.stage().takeMessage();
    state.rings = jsList(s.rings());
    state.finished = finishedGame(s);
    return state;
}

}  // namespace lexova::web
