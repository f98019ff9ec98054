/*
 * Flattens a game's configuration into one value the page can take, in a single pass with no state
 * kept between calls. Most fields are copied; places the configuration holds as offsets or works
 * out by index are resolved here, and lists of varying length become JavaScript arrays.
 */
#include "play/PageConfig.h"

#include <vector>

#include "bind/JsValues.h"

namespace lexova::web {

PageConfig pageConfig(GameKind game) {
    const GameConfig c = game == GameKind::Trekkan ? GameConfig::trekkan() : GameConfig::dabbit();
    PageConfig page;
    page.caption = c.caption;
    page.title = c.title;
    page.helpCaption = c.helpCaption;
    page.namesFile = c.namesFile;
    page.pupilPrefix = c.pupilPrefix;
    page.helpFile = c.helpFile;
    page.reclen = c.reclen;
    page.texts = c.texts;
    // The configuration keeps an offset and a size apart; the page gets them joined as left, top,
    // width, height.
    page.frame6 = {c.frame6DX, c.frame6DY, c.frame6Size.width, c.frame6Size.height};
    page.plopt = c.plopt;
    page.plabel = c.plabel;
    page.label1 = c.label1 ? emscripten::val(*c.label1) : emscripten::val::null();
    std::vector<TwipsRect> timeBoxes;
    for (int i = 0; i < c.timeBoxCount; ++i) timeBoxes.push_back(c.timeBox(i));
    // With a timeBoxCount of 0 the loop adds nothing and the page gets an empty list, not null.
    page.timeBoxes = jsList(timeBoxes);
    page.frame5 = {c.frame5DX, c.frame5DY, c.frame5Size.width, c.frame5Size.height};
    page.frame4 = c.frame4;
    page.add = kAddPlace;
    page.alter = kAlterPlace;
    page.remove = kDeletePlace;
    page.playerList = kPlayerListPlace;
    page.combo2 = c.combo2;
    page.frame1 = c.frame1;
    for (int i = 0; i < 5; ++i) page.skill[static_cast<size_t>(i)] = c.skillButton(i);
    page.frame3 = c.frame3;
    page.frame3Caption = c.frame3Caption;
    page.wordOptionsExclusive = c.wordOptionsExclusive;
    page.wordOptions = jsList(c.wordOptions);
    page.frame2 = c.frame2;
    page.speakopt = c.speakopt;
    page.repcom = c.repcom;
    page.command4 = c.command4;
    return page;
}

}  // namespace lexova::web
