// The teachers' view of a class for the page (play/ClassView.h).
#include <emscripten/bind.h>

#include "play/ClassView.h"

namespace lexova::web {

// One call, classView, hands the page the whole view as nested plain objects; the value objects
// below describe its parts. Being copies, they have no C++ handle for the page to delete. Their
// order here is free, because Embind links types by their C++ type once they are registered.
EMSCRIPTEN_BINDINGS(lexova_class_view) {
    using namespace emscripten;
    value_object<SoundCellView>("SoundCellView")
        .field("offered", &SoundCellView::offered)
        .field("tried", &SoundCellView::tried)
        .field("firstTryRight", &SoundCellView::firstTryRight)
        .field("standing", &SoundCellView::standing);
    // Field names belong to their own type, so firstTry here and in ChildView do not clash.
    value_object<WeekView>("WeekView")
        .field("monday", &WeekView::monday)
        .field("games", &WeekView::games)
        .field("minutes", &WeekView::minutes)
        .field("wordsPerGame", &WeekView::wordsPerGame)
        .field("firstTry", &WeekView::firstTry)
        .field("averageSkill", &WeekView::averageSkill);
    // The list is written by hand: a member added to the struct but not here still compiles, and
    // the page finds it undefined.
    value_object<ChildView>("ChildView")
        .field("name", &ChildView::name)
        .field("number", &ChildView::number)
        .field("note", &ChildView::note)
        .field("reasons", &ChildView::reasons)
        .field("games", &ChildView::games)
        .field("lastPlayed", &ChildView::lastPlayed)
        .field("minutes", &ChildView::minutes)
        .field("distinctWords", &ChildView::distinctWords)
        .field("percent", &ChildView::percent)
        .field("firstTry", &ChildView::firstTry)
        .field("won", &ChildView::won)
        .field("lost", &ChildView::lost)
        .field("stopped", &ChildView::stopped)
        .field("notWon", &ChildView::notWon)
        .field("errorsPerGame", &ChildView::errorsPerGame)
        .field("usualSkill", &ChildView::usualSkill)
        .field("cells", &ChildView::cells)
        .field("weeks", &ChildView::weeks);
    value_object<ClassView>("ClassView")
        .field("title", &ClassView::title)
        .field("soundsName", &ClassView::soundsName)
        .field("sounds", &ClassView::sounds)
        .field("wordCount", &ClassView::wordCount)
        .field("note", &ClassView::note)
        .field("children", &ClassView::children)
        .field("confusions", &ClassView::confusions);
    // Taking the address works while classView has a single signature; an overload would have to
    // be picked explicitly.
    function("classView", &classView);
}

}  // namespace lexova::web
