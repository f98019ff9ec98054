#pragma once
// A change of a roster made on one device, applied to the class folder's names file as it is when
// the change arrives there (other devices may have changed the roster since). The change names
// its player by name and number, so a player renamed or removed elsewhere meanwhile is never
// mistaken for another. A change whose reply was lost is sent again with the entry its first send
// wrote, and is found made. Standard library only: every client of a class folder (the browser,
// the desktop program) applies a change by these rules.

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace lexova::classfolder {

enum class RosterEdit { First, Add, Rename, Remove };

struct RosterChange {
    RosterEdit edit = RosterEdit::Add;
    std::string name;    // Rename, Remove: the player's name as the device had it
    std::string number;  // Rename, Remove: the player's number in the class folder
    std::string typed;   // Add: the name as typed; Rename: the new name as typed
    std::string sent;    // the entry an earlier send of this change wrote, "" when none did
};

enum class RosterStep {
    Write,    // write `bytes` back (only if unchanged); remember `entry` as sent first
    Made,     // the class folder holds the change already (an earlier send went through)
    Dropped,  // it no longer applies: the player was renamed or removed elsewhere, or the
              // roster has players already (First)
    Damaged,  // the names file is not a list of names
};

struct RosterOutcome {
    RosterStep step = RosterStep::Dropped;
    std::string bytes;          // Write: the names file's new bytes
    std::string entry;          // Write, Made: the entry added, renamed (as it is now) or removed
    std::string number;         // Write, Made: the added player's number in the class folder
    std::string removedNumber;  // Write, Made: whose progress and detail files go with a removal
};

// `names` is the class folder's names file (nullopt when there is none); `numbersWithFiles` the
// numbers of the players whose progress or detail file is in the class folder.
RosterOutcome applyRosterChange(std::optional<std::string_view> names, const RosterChange& change,
                                const std::set<long long>& numbersWithFiles);

}  // namespace lexova::classfolder
