// The class folder's rules for the page (play/ClassFolderRules.h): bytes as Uint8Arrays, null for
// a file that is not there, the edits, steps and destinations as enums.
#include <emscripten/bind.h>

#include "play/ClassFolderRules.h"

namespace lexova::web {

// The block runs while the module starts up, before the page can call anything. The quoted names
// are what the page's script uses, so renaming a C++ member is harmless to it as long as the text
// stays.
EMSCRIPTEN_BINDINGS(lexova_class_folder) {
    using namespace emscripten;
    using namespace classfolder;
    // Enum values reach the page as objects such as Module.RosterEdit.Add, to be compared with
    // each other, not with numbers or strings.
    enum_<RosterEdit>("RosterEdit")
        .value("First", RosterEdit::First)
        .value("Add", RosterEdit::Add)
        .value("Rename", RosterEdit::Rename)
        .value("Remove", RosterEdit::Remove);
    enum_<RosterStep>("RosterStep")
        .value("Write", RosterStep::Write)
        .value("Made", RosterStep::Made)
        .value("Dropped", RosterStep::Dropped)
        .value("Damaged", RosterStep::Damaged);
    // Damaged here and RosterStep's Damaged are different values and never compare equal on the
    // page.
    enum_<Destination>("Destination")
        .value("Player", Destination::Player)
        .value("NoList", Destination::NoList)
        .value("Damaged", Destination::Damaged)
        .value("Gone", Destination::Gone)
        .value("Other", Destination::Other);
    // Copied field by field: an object the page builds must carry the fields under these names,
    // and later changes to it do not reach the C++ side.
    value_object<RosterChange>("RosterChange")
        .field("edit", &RosterChange::edit)
        .field("name", &RosterChange::name)
        .field("number", &RosterChange::number)
        .field("typed", &RosterChange::typed)
        .field("sent", &RosterChange::sent);
    value_object<RosterChangeOnServer>("RosterChangeOnServer")
        .field("step", &RosterChangeOnServer::step)
        .field("bytes", &RosterChangeOnServer::bytes)
        .field("entry", &RosterChangeOnServer::entry)
        .field("number", &RosterChangeOnServer::number)
        .field("removedNumber", &RosterChangeOnServer::removedNumber);
    value_object<GameDestination>("GameDestination")
        .field("kind", &GameDestination::kind)
        .field("otherName", &GameDestination::otherName);

    function("rosterChangeOnServer", &rosterChangeOnServer);
    // The page's name is shorter than the C++ function's; it differs from the GameDestination type
    // only in its first letter.
    function("gameDestination", &gameDestinationOnServer);
}

}  // namespace lexova::web
