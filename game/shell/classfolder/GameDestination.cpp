/*
 * Looks up a finished game's player in the roster text: the number picks the entries, then the
 * name must match exactly.
 */
#include "classfolder/GameDestination.h"

#include "roster/RosterRules.h"
#include "runtime/PlainText.h"

namespace lexova::classfolder {

GameDestination gameDestination(std::optional<std::string_view> names, std::string_view name,
                                std::string_view number) {
    if (!names) return {Destination::NoList, {}};
    if (!plain::isText(*names)) return {Destination::Damaged, {}};
    GameDestination found{Destination::Gone, {}};
    for (const std::string& entry : roster::namesFileEntries(*names)) {
        if (roster::numberPart(entry) != number) continue;
        if (roster::namePart(entry) == name) return {Destination::Player, {}};
        // The search goes on, since a later entry with this number may hold the right name;
        // failing that, the last mismatch is reported.
        found = {Destination::Other, roster::namePart(entry)};
    }
    return found;
}

}  // namespace lexova::classfolder
