/*
 * Turns one game's configuration into a single JSON object, built up as text from front to back.
 * Texts are escaped by jsonString, places become arrays of four numbers, and field joins each
 * further member on. An unknown game name ends the work before a configuration is fetched.
 */
#include "play/ConfigJson.h"

#include "play/GameConfig.h"
#include "text/Json.h"

namespace lexova::web {

namespace {
std::string rect(const TwipsRect& r) { return jsonInts({r.left, r.top, r.width, r.height}); }

// Brings its own leading comma, so it can only follow a member already written; that is why
// caption is added by hand with the opening brace. The json text goes in as it is: "reclen" with
// 64 becomes ,"reclen":64.
std::string field(const char* name, const std::string& json) {
    return std::string(",\"") + name + "\":" + json;
}
}  // namespace

std::string configJson(std::string_view game) {
    if (game != "trekkan" && game != "dabbit") return "null";
    const GameConfig c = game == "trekkan" ? GameConfig::trekkan() : GameConfig::dabbit();
    std::string json = "{\"caption\":" + jsonString(c.caption);
    json += field("title", jsonString(c.title));
    json += field("helpCaption", jsonString(c.helpCaption));
    json += field("namesFile", jsonString(c.namesFile));
    json += field("pupilPrefix", jsonString(c.pupilPrefix));
    json += field("helpFile", jsonString(c.helpFile));
    json += field("reclen", std::to_string(c.reclen));
    json += field("frame3Caption", jsonString(c.frame3Caption));
    // The two numbers before the size are offsets, sent where the other places have left and top.
    json +=
        field("frame6", rect({c.frame6DX, c.frame6DY, c.frame6Size.width, c.frame6Size.height}));
    json +=
        field("frame5", rect({c.frame5DX, c.frame5DY, c.frame5Size.width, c.frame5Size.height}));
    json +=
        field("plopt", jsonList(3, [&](int i) { return rect(c.plopt[static_cast<size_t>(i)]); }));
    json += field("plabel", rect(c.plabel));
    // A game without this label sends null, so the member is there either way.
    json += field("label1", c.label1 ? rect(*c.label1) : "null");
    json += field("timeBoxes", jsonList(c.timeBoxCount, [&](int i) { return rect(c.timeBox(i)); }));
    json += field("frame4", rect(c.frame4));
    json += field("frame1", rect(c.frame1));
    json += field("frame3", rect(c.frame3));
    json += field("frame2", rect(c.frame2));
    json += field("repcom", rect(c.repcom));
    json += field("command4", rect(c.command4));
    json += field("skill", jsonList(5, [&](int i) { return rect(c.skillButton(i)); }));
    json += field("speakopt",
                  jsonList(2, [&](int i) { return rect(c.speakopt[static_cast<size_t>(i)]); }));
    json += field("combo2", rect(c.combo2));
    // These four places are shared constants, the same for both games.
    json += field("add", rect(kAddPlace));
    json += field("alter", rect(kAlterPlace));
    json += field("delete", rect(kDeletePlace));
    json += field("playerList", rect(kPlayerListPlace));
    json += field("wordOptionsExclusive", c.wordOptionsExclusive ? "true" : "false");
    // Each option becomes an object, in the configuration's order, so its position in the list is
    // its index.
    json += field("wordOptions", jsonList(static_cast<int>(c.wordOptions.size()), [&](int i) {
                      const WordOptionControl& o = c.wordOptions[static_cast<size_t>(i)];
                      return "{\"caption\":" + jsonString(o.caption) +
                             ",\"toolTip\":" + jsonString(o.toolTip) +
                             ",\"place\":" + rect(o.place) + "}";
                  }));
    return json + "}";
}

}  // namespace lexova::web
