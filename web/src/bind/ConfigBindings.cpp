// A game's configuration for the page (play/PageConfig.h): rectangles in twips as
// [left, top, width, height].
#include <emscripten/bind.h>

#include "bind/ArrayBindings.h"
#include "common/StageGeometry.h"
#include "play/PageConfig.h"

namespace lexova::web {

// One call, gameConfig, gives the page a game's whole configuration as a copy. Types are matched
// at run time, so a field whose type is not registered still compiles and fails only when the page
// uses it.
EMSCRIPTEN_BINDINGS(lexova_config) {
    using namespace emscripten;
    // The stage's size in pixels: the canvas and the board the page scales.
    constant("stageWidth", kStageWidth);
    // A constant is a plain number on the module, readable without a call and fixed once the
    // module has started.
    constant("stageHeight", kStageHeight);
    // Only the positions cross, not the names, so the order of these lines is the format. A
    // rectangle with left 120, top 240, width 600 and height 300 arrives as [120, 240, 600, 300];
    // swapping two lines would mix up the values without an error.
    value_array<TwipsRect>("TwipsRect")
        .element(&TwipsRect::left)
        .element(&TwipsRect::top)
        .element(&TwipsRect::width)
        .element(&TwipsRect::height);
    // Each length is a C++ type of its own and needs its own line: three rectangles cross as an
    // array of three arrays of four numbers. A field with a new length needs another registration
    // here. The quoted name only labels the type within Embind; the page does not use it.
    registerArray<TwipsRect, 2>("TwipsRect2");
    registerArray<TwipsRect, 3>("TwipsRect3");
    registerArray<TwipsRect, 5>("TwipsRect5");
    // The elements become ordinary JavaScript strings, as Embind converts std::string by itself.
    registerArray<std::string, 2>("Texts2");
    registerArray<std::string, 3>("Texts3");
    registerArray<std::string, 5>("Texts5");
    value_object<WordOptionControl>("WordOptionControl")
        .field("caption", &WordOptionControl::caption)
        .field("toolTip", &WordOptionControl::toolTip)
        .field("place", &WordOptionControl::place);
    // A text missing from this list shows up on the page as undefined, not as an empty string.
    value_object<PanelTexts>("PanelTexts")
        .field("ploptTips", &PanelTexts::ploptTips)
        .field("plabelTip", &PanelTexts::plabelTip)
        .field("frame1Caption", &PanelTexts::frame1Caption)
        .field("skillTips", &PanelTexts::skillTips)
        .field("frame2Caption", &PanelTexts::frame2Caption)
        .field("speakoptTips", &PanelTexts::speakoptTips)
        .field("repcomCaption", &PanelTexts::repcomCaption)
        .field("repcomTip", &PanelTexts::repcomTip)
        .field("reportCaption", &PanelTexts::reportCaption)
        .field("command4Tip", &PanelTexts::command4Tip)
        .field("frame4Caption", &PanelTexts::frame4Caption)
        .field("command1Caption", &PanelTexts::command1Caption)
        .field("command1Tip", &PanelTexts::command1Tip)
        .field("command3Caption", &PanelTexts::command3Caption)
        .field("command3Tip", &PanelTexts::command3Tip)
        .field("command2Caption", &PanelTexts::command2Caption)
        .field("command2Tip", &PanelTexts::command2Tip)
        .field("combo1Tip", &PanelTexts::combo1Tip)
        .field("combo2Tip", &PanelTexts::combo2Tip)
        .field("deleteQuestion", &PanelTexts::deleteQuestion)
        .field("notListedAnyMore", &PanelTexts::notListedAnyMore)
        .field("progressFileFull", &PanelTexts::progressFileFull);
    // The member remove crosses as "delete", which C++ reserves as a keyword but JavaScript allows
    // as a property name. The other fields keep their C++ names.
    value_object<PageConfig>("PageConfig")
        .field("caption", &PageConfig::caption)
        .field("title", &PageConfig::title)
        .field("helpCaption", &PageConfig::helpCaption)
        .field("namesFile", &PageConfig::namesFile)
        .field("pupilPrefix", &PageConfig::pupilPrefix)
        .field("helpFile", &PageConfig::helpFile)
        .field("reclen", &PageConfig::reclen)
        .field("texts", &PageConfig::texts)
        .field("frame6", &PageConfig::frame6)
        .field("plopt", &PageConfig::plopt)
        .field("plabel", &PageConfig::plabel)
        .field("label1", &PageConfig::label1)
        .field("timeBoxes", &PageConfig::timeBoxes)
        .field("frame5", &PageConfig::frame5)
        .field("frame4", &PageConfig::frame4)
        .field("add", &PageConfig::add)
        .field("alter", &PageConfig::alter)
        .field("delete", &PageConfig::remove)
        .field("playerList", &PageConfig::playerList)
        .field("combo2", &PageConfig::combo2)
        .field("frame1", &PageConfig::frame1)
        .field("skill", &PageConfig::skill)
        .field("frame3", &PageConfig::frame3)
        .field("frame3Caption", &PageConfig::frame3Caption)
        .field("wordOptionsExclusive", &PageConfig::wordOptionsExclusive)
        .field("wordOptions", &PageConfig::wordOptions)
        .field("frame2", &PageConfig::frame2)
        .field("speakopt", &PageConfig::speakopt)
        .field("repcom", &PageConfig::repcom)
        .field("command4", &PageConfig::command4);
    // The page calls gameConfig, the C++ side pageConfig. Each call builds a new object, so what
    // the page changes in one result does not show in the next.
    function("gameConfig", &pageConfig);
}

}  // namespace lexova::web
