/*
 * Gathers a session's state into one JSON object, appended key by key, for the page to draw from.
 * Simple values come from the session's getters and lists go through jsonList with a lambda per
 * element. The three take calls change the session, so a caller that drops the returned text loses
 * those sounds, that message and that finished game.
 */
#include "play/StateJson.h"

#include "text/Json.h"

namespace lexova::web {

std::string stateJson(GameSession& s) {
    std::string json = "{";
    json += "\"running\":" + std::to_string(s.running());
    json += ",\"state\":" + jsonString(s.stateName());
    json += ",\"options\":" + jsonFlag(s.optionsShown());
    json += ",\"playBar\":" + jsonFlag(s.playBarShown());
    json += ",\"pressed\":" + std::to_string(s.pressedButton());
    json += ",\"skill\":" + std::to_string(s.skill());
    json += ",\"sound\":" + jsonFlag(s.soundOn());
    json += ",\"player\":" + jsonString(s.playerName());
    json += ",\"label1\":" + jsonString(s.label1());
    json += ",\"timeBoxes\":" + jsonList(static_cast<int>(s.timeBoxes().size()), [&](int i) {
                return jsonFlag(s.timeBoxes()[static_cast<size_t>(i)]);
            });
    json += ",\"wordOptions\":" + jsonList(static_cast<int>(s.config().wordOptions.size()),
                                           [&](int i) { return jsonFlag(s.wordOptionTicked(i)); });
    json += ",\"interval\":" + std::to_string(s.stage().tickInterval());
    json += ",\"sounds\":" + jsonStrings(s.stage().takeSounds());
    json += ",\"message\":" + jsonString(s.stage().takeMessage());
    // Held in a local so that the count and the elements read in the lambda come from the same
    // list.
    const auto rings = s.rings();
    json += ",\"rings\":" + jsonList(static_cast<int>(rings.size()), [&](int i) {
                return jsonInts(rings[static_cast<size_t>(i)]);
            });
    json += ",\"finished\":";
    if (const auto game = s.takeFinishedGame()) {
        // The encoded record is raw bytes, which need not be valid UTF-8, so it passes through
        // hexOf before jsonString; the bytes 0x0a 0xff, say, become four hex digits.
        const std::vector<uint8_t> bytes = game->record.encode(s.config().reclen);
        // The detail travels as its line, its place in the file still to come (1 stands in).
        records::GameDetail detail = game->detail;
        detail.game = 1;
        json += "{\"number\":" + jsonString(game->playerNumber) +
                ",\"record\":" + jsonString(hexOf(std::string(bytes.begin(), bytes.end()))) +
                ",\"detail\":" + jsonString(hexOf(records::detailLine(detail))) + "}";
    } else {
        json += "null";
    }
    return json + "}";
}

}  // namespace lexova::web
