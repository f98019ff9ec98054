/*
 * Works out what one roster change does to the text of a names file and tells the caller what to
 * write and remember. The text is checked and split into entries, then searched for signs that an
 * earlier send already made the change or that its player is gone. Only after that is the edit
 * applied and the list turned back into bytes. A default RosterOutcome has the step Dropped, so
 * the bare returns mean that the change no longer applies.
 */
#include "classfolder/RosterChange.h"

#include <algorithm>
#include <vector>

#include "roster/RosterRules.h"
#include "runtime/PlainText.h"

namespace lexova::classfolder {

namespace {

using Entries = std::vector<std::string>;

bool holds(const Entries& entries, std::string_view entry) {
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

bool numberTaken(const Entries& entries, std::string_view number) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const std::string& e) { return roster::numberPart(e) == number; });
}

// The entry of the player (name, number), or "".
std::string entryOf(const Entries& entries, std::string_view name, std::string_view number) {
    for (const std::string& e : entries)
        if (roster::numberPart(e) == number && roster::namePart(e) == name) return e;
    return {};
}

RosterOutcome made(const RosterChange& change, const Entries& entries) {
    RosterOutcome out{RosterStep::Made, {}, change.sent, {}, {}};
    if (change.edit == RosterEdit::Remove) {
        // The player's files go too, unless somebody has the number by now.
        if (!numberTaken(entries, change.number)) out.removedNumber = change.number;
    } else {
        out.number = roster::numberPart(change.sent);
    }
    return out;
}

}  // namespace

RosterOutcome applyRosterChange(std::optional<std::string_view> names, const RosterChange& change,
                                const std::set<long long>& numbersWithFiles) {
    if (names && !plain::isText(*names)) return {RosterStep::Damaged, {}, {}, {}, {}};
    // A missing names file is read as empty text instead of being refused, which leaves the
    // decision to the steps below.
    Entries entries = roster::namesFileEntries(names.value_or(std::string_view()));
    const auto hasFile = [&](long long n) { return numbersWithFiles.count(n) > 0; };
    const bool ofAPlayer = change.edit == RosterEdit::Rename || change.edit == RosterEdit::Remove;

    std::string entry;
    if (ofAPlayer) {
        entry = entryOf(entries, change.name, change.number);
        if (entry.empty()) {
            // Renamed or removed: by an earlier send whose reply was lost, or elsewhere.
            const bool ours = !change.sent.empty() &&
                              (change.edit == RosterEdit::Remove || holds(entries, change.sent));
            // For Remove, a missing player together with a sent entry is enough, as the player's
            // absence is what was wanted. A Rename must also find the entry it sent, otherwise the
            // player was renamed differently or removed elsewhere.
            return ours ? made(change, entries) : RosterOutcome{};
        }
    } else if (!change.sent.empty() && holds(entries, change.sent)) {
        // First and Add have no earlier player to look for, so only the sent entry tells a repeat
        // from a new edit; without this test a repeated Add would go on to the edit again.
        return made(change, entries);
    }

    RosterOutcome out{RosterStep::Write, {}, {}, {}, {}};
    switch (change.edit) {
        case RosterEdit::First:
            if (!roster::firstEntryEdit(entries, hasFile)) return {};
            out.entry = entries.front();
            break;
        case RosterEdit::Add: {
            const std::string name = roster::cleanName(change.typed);
            if (name.empty()) return {};
            out.entry = roster::addEntryEdit(entries, name, hasFile);
            break;
        }
        case RosterEdit::Rename: {
            const std::string name = roster::cleanName(change.typed);
            out.entry = roster::makeEntry(name, change.number);
            // The name is tested first, so an empty one is dropped before the list is edited. The
            // number stays the player's own.
            if (name.empty() || !roster::renameEntryEdit(entries, entry, out.entry)) return {};
            break;
        }
        case RosterEdit::Remove:
            if (!roster::removeEntryEdit(entries, entry, hasFile)) return {};
            // As on disk: the history goes with the name.
            out.entry = entry;
            out.removedNumber = change.number;
            break;
    }
    if (change.edit == RosterEdit::First || change.edit == RosterEdit::Add)
        out.number = roster::numberPart(out.entry);
    out.bytes = roster::namesFileBytes(entries);
    return out;
}

}  // namespace lexova::classfolder
