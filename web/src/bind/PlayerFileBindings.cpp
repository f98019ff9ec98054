// The player files' rules for the page (play/PlayerFiles.h): bytes as Uint8Arrays, null for a
// file that is not there, the edits and outcomes as enums.
#include <emscripten/bind.h>

#include "bind/ArrayBindings.h"
#include "play/PlayerFiles.h"

namespace lexova::web {

// These registrations run as the module starts up. A value object crosses as a plain JavaScript
// object, field by field, so a change the page makes to one does not reach the C++ struct. An
// object sent the other way must have every field registered here, or embind throws a TypeError.
EMSCRIPTEN_BINDINGS(lexova_player_files) {
    using namespace emscripten;
    enum_<NamesStatus>("NamesStatus")
        .value("Missing", NamesStatus::Missing)
        .value("Read", NamesStatus::Read)
        .value("Unreadable", NamesStatus::Unreadable);
    enum_<NamesEdit>("NamesEdit")
        .value("First", NamesEdit::First)
        .value("Add", NamesEdit::Add)
        .value("Rename", NamesEdit::Rename)
        .value("Remove", NamesEdit::Remove);
    enum_<ChangeOutcome>("ChangeOutcome")
        .value("Saved", ChangeOutcome::Saved)
        .value("Unchanged", ChangeOutcome::Unchanged)
        .value("Unreadable", ChangeOutcome::Unreadable);
    // Saved here and Saved in ChangeOutcome are different values on the page, as are the two
    // enums' types, so an outcome must be compared with its own enum's value.
    enum_<SaveOutcome>("SaveOutcome")
        .value("Saved", SaveOutcome::Saved)
        .value("Full", SaveOutcome::Full)
        .value("Failed", SaveOutcome::Failed);
    value_object<NamesFile>("NamesFile")
        .field("status", &NamesFile::status)
        .field("entries", &NamesFile::entries)
        .field("names", &NamesFile::names)
        .field("numbers", &NamesFile::numbers);
    value_object<NamesChange>("NamesChange")
        .field("outcome", &NamesChange::outcome)
        .field("bytes", &NamesChange::bytes)
        .field("entry", &NamesChange::entry)
        .field("number", &NamesChange::number);
    value_object<ProgressAppend>("ProgressAppend")
        .field("outcome", &ProgressAppend::outcome)
        .field("progress", &ProgressAppend::progress)
        .field("details", &ProgressAppend::details)
        .field("place", &ProgressAppend::place);
    value_object<StoredFile>("StoredFile")
        .field("path", &StoredFile::path)
        .field("bytes", &StoredFile::bytes);
    // embind tells types apart by their C++ type, so the arrays of 7 and of 12 texts each need a
    // registration and a name of their own.
    registerArray<std::string, 7>("DayNames");
    registerArray<std::string, 12>("MonthNames");
    value_object<plain::DateNames>("DateNames")
        .field("days", &plain::DateNames::days)
        .field("months", &plain::DateNames::months)
        .field("timeSeparator", &plain::DateNames::timeSeparator);
    value_object<Report>("Report")
        .field("report", &Report::report)
        .field("text", &Report::text)
        .field("name", &Report::name);

    // Argument and result types come from the C++ signatures. A type that no binding registers
    // still compiles and shows up only as an error when the page calls the function.
    function("namesRead", &namesRead);
    function("namesChange", &namesChange);
    // The text is the name the page calls, here different from the C++ name, so either can be
    // renamed only with the other left as it is.
    function("cleanName", &cleanedName);
    function("progressAppend", &progressAppend);
    function("classCsv", &classCsv);
    function("setDateNames", &setDateNames);
}

}  // namespace lexova::web
