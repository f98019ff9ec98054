/*
 * Passes the page's values to the class folder's rules and hands back their answer. Nothing is
 * decided or stored here: the caller gets the step to take and, for a write, the bytes.
 */
#include "play/ClassFolderRules.h"

#include "bind/JsValues.h"

namespace lexova::web {

RosterChangeOnServer rosterChangeOnServer(const emscripten::val& names,
                                          const classfolder::RosterChange& change,
                                          const emscripten::val& numbersWithFiles) {
    const std::set<long long> numbers = playerNumbersOf(numbersWithFiles);
    const std::optional<std::string> bytes = bytesOf(names);
    // The rules get only a view, so `bytes` must live through the call. An empty array becomes an
    // empty file, which is not the same as no file.
    const classfolder::RosterOutcome out = classfolder::applyRosterChange(
        bytes ? std::optional<std::string_view>(*bytes) : std::nullopt, change, numbers);
    return {out.step,
            out.step == classfolder::RosterStep::Write ? jsBytes(out.bytes)
                                                       : emscripten::val::null(),
            out.entry, out.number, out.removedNumber};
}

classfolder::GameDestination gameDestinationOnServer(const emscripten::val& names,
                                                     const std::string& name,
                                                     const std::string& number) {
    const std::optional<std::string> bytes = bytesOf(names);
    // The names file is only looked at here; no new bytes come back.
    return classfolder::gameDestination(
        bytes ? std::optional<std::string_view>(*bytes) : std::nullopt, name, number);
}

}  // namespace lexova::web
