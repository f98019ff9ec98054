#include "play/StateJson.h"

#include "text/Json.h"

namespace lexova::web {

namespace {
std::string flag(bool on) { return on ? "true" : "false"; }

template <typename Each>
std::string list(int count, Each each) {
    std::string out = "[";
    for (int i = 0; i < count; ++i) out += (i ? "," : "") + each(i);
    return out + "]";
}
}  // namespace

std::string stateJson(GameSession& s) {
    std::string json = "{";
    json += "\"running\":" + std::to_string(s.running());
    json += ",\"state\":" + jsonString(s.stateName());
    json += ",\"options\":" + flag(s.optionsShown());
    json += ",\"playBar\":" + flag(s.playBarShown());
    json += ",\"pressed\":" + std::to_string(s.pressedButton());
    json += ",\"skill\":" + std::to_string(s.skill());
    json += ",\"sound\":" + flag(s.soundOn());
    json += ",\"player\":" + jsonString(s.playerName());
    json += ",\"label1\":" + jsonString(s.label1());
    json += ",\"timeBoxes\":" + list(static_cast<int>(s.timeBoxes().size()), [&](int i) {
                return flag(s.timeBoxes()[static_cast<size_t>(i)]);
            });
    json += ",\"wordOptions\":" +
            list(static_cast<int>(s.config().wordOptions.size()),
                 [&](int i) { return flag(s.wordOptionTicked(i)); });
    json += ",\"interval\":" + std::to_string(s.stage().tickInterval());
    json += ",\"sounds\":" + jsonStrings(s.stage().takeSounds());
    json += ",\"message\":" + jsonString(s.stage().takeMessage());
    const auto rings = s.rings();
    json += ",\"rings\":" + list(static_cast<int>(rings.size()), [&](int i) {
                const auto& r = rings[static_cast<size_t>(i)];
                return "[" + std::to_string(r[0]) + "," + std::to_string(r[1]) + "," +
                       std::to_string(r[2]) + "," + std::to_string(r[3]) + "]";
            });
    json += ",\"finished\":";
    if (const auto game = s.takeFinishedGame()) {
        const std::vector<uint8_t> bytes = game->record.encode(s.config().reclen);
        json += "{\"number\":" + jsonString(game->playerNumber) + ",\"record\":" +
                jsonString(hexOf(std::string(bytes.begin(), bytes.end()))) + "}";
    } else {
        json += "null";
    }
    return json + "}";
}

}  // namespace lexova::web
