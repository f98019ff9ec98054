// A class folder's roster changed by several devices, each change applied to the names file as it
// is when the change arrives, and a finished game sent to the player it was played by.
#include <gtest/gtest.h>

#include "classfolder/GameDestination.h"
#include "classfolder/RosterChange.h"
#include "roster/RosterRules.h"

namespace lexova::classfolder {
namespace {

std::string namesOf(const std::vector<std::pair<std::string, std::string>>& players) {
    std::vector<std::string> entries;
    for (const auto& [name, number] : players) entries.push_back(roster::makeEntry(name, number));
    return roster::namesFileBytes(entries);
}

RosterChange add(const std::string& typed, const std::string& sent = "") {
    return {RosterEdit::Add, "", "", typed, sent};
}

TEST(ClassFolderRoster, AddsTakeTheNumbersOfTheFolderAndASecondSendIsFoundMade) {
    const std::string names = namesOf({{"?", "1"}, {"Ann", "2"}});
    // Number 3's files are still in the folder (a removed player's): nobody inherits them.
    const RosterOutcome ben = applyRosterChange(names, add("  Ben "), {1, 2, 3});
    ASSERT_EQ(ben.step, RosterStep::Write);
    EXPECT_EQ(ben.entry, roster::makeEntry("Ben", "4"));
    EXPECT_EQ(ben.number, "4");
    EXPECT_EQ(ben.bytes, namesOf({{"?", "1"}, {"Ann", "2"}, {"Ben", "4"}}));

    // The reply was lost: sent again over the file it wrote, the add is found made.
    const RosterOutcome again = applyRosterChange(ben.bytes, add("Ben", ben.entry), {});
    EXPECT_EQ(again.step, RosterStep::Made);
    EXPECT_EQ(again.number, "4");

    // Its write was refused (another device added Cara as 4): applied again, Ben is 5.
    const std::string meanwhile = namesOf({{"?", "1"}, {"Ann", "2"}, {"Cara", "4"}});
    const RosterOutcome retried = applyRosterChange(meanwhile, add("Ben", ben.entry), {1, 2, 3});
    ASSERT_EQ(retried.step, RosterStep::Write);
    EXPECT_EQ(retried.number, "5");

    // A class folder without a list yet; a name of spaces adds nobody.
    const RosterChange firstStart{RosterEdit::First, "", "", "", ""};
    const RosterOutcome first = applyRosterChange(std::nullopt, firstStart, {});
    ASSERT_EQ(first.step, RosterStep::Write);
    EXPECT_EQ(first.entry, roster::questionMarkEntry(1));
    EXPECT_EQ(applyRosterChange(names, firstStart, {}).step, RosterStep::Dropped);
    EXPECT_EQ(applyRosterChange(names, add("   "), {}).step, RosterStep::Dropped);
}

TEST(ClassFolderRoster, RenamesAndRemovesNameTheirPlayerByNameAndNumber) {
    const std::string names = namesOf({{"?", "1"}, {"Ann", "2"}, {"Ben", "3"}});
    const RosterChange rename{RosterEdit::Rename, "Ann", "2", "Anna", ""};
    const RosterOutcome renamed = applyRosterChange(names, rename, {});
    ASSERT_EQ(renamed.step, RosterStep::Write);
    EXPECT_EQ(renamed.bytes, namesOf({{"?", "1"}, {"Anna", "2"}, {"Ben", "3"}}));

    RosterChange sentRename = rename;
    sentRename.sent = renamed.entry;
    EXPECT_EQ(applyRosterChange(renamed.bytes, sentRename, {}).step, RosterStep::Made);
    // Renamed to something else on another device meanwhile: this rename no longer applies.
    const std::string elsewhere = namesOf({{"?", "1"}, {"Annie", "2"}, {"Ben", "3"}});
    EXPECT_EQ(applyRosterChange(elsewhere, sentRename, {}).step, RosterStep::Dropped);

    const RosterChange remove{RosterEdit::Remove, "Ben", "3", "", ""};
    const RosterOutcome removed = applyRosterChange(names, remove, {2, 3});
    ASSERT_EQ(removed.step, RosterStep::Write);
    EXPECT_EQ(removed.removedNumber, "3");
    EXPECT_EQ(removed.bytes, namesOf({{"?", "1"}, {"Ann", "2"}}));

    // Sent again after its reply was lost: made, and Ben's files still go...
    RosterChange sentRemove = remove;
    sentRemove.sent = roster::makeEntry("Ben", "3");
    const RosterOutcome removedAgain = applyRosterChange(removed.bytes, sentRemove, {2, 3});
    EXPECT_EQ(removedAgain.step, RosterStep::Made);
    EXPECT_EQ(removedAgain.removedNumber, "3");
    // ...unless number 3 is somebody else's by now: never their files.
    const std::string reused = namesOf({{"?", "1"}, {"Ann", "2"}, {"Dan", "3"}});
    const RosterOutcome notTheirs = applyRosterChange(reused, sentRemove, {2, 3});
    EXPECT_EQ(notTheirs.step, RosterStep::Made);
    EXPECT_EQ(notTheirs.removedNumber, "");
    // Never sent, and removed elsewhere: nothing to do.
    EXPECT_EQ(applyRosterChange(removed.bytes, remove, {}).step, RosterStep::Dropped);

    EXPECT_EQ(applyRosterChange(std::string("\x00\xff", 2), remove, {}).step, RosterStep::Damaged);
}

TEST(ClassFolderGames, AGameGoesOnlyToTheChildItWasPlayedBy) {
    const std::string names = namesOf({{"?", "1"}, {"Ann", "2"}, {"Dan", "3"}});
    const struct {
        std::optional<std::string> names;
        std::string name, number;
        Destination kind;
        std::string other;
    } cases[] = {
        {names, "Ann", "2", Destination::Player, ""},
        {names, "Ben", "3", Destination::Other, "Dan"},  // 3 went to Dan after Ben left
        {names, "Eve", "7", Destination::Gone, ""},
        {std::nullopt, "Ann", "2", Destination::NoList, ""},
        {std::string("\x00\xff", 2), "Ann", "2", Destination::Damaged, ""},
    };
    for (const auto& c : cases) {
        const GameDestination found = gameDestination(c.names, c.name, c.number);
        EXPECT_EQ(found.kind, c.kind) << c.name;
        EXPECT_EQ(found.otherName, c.other) << c.name;
    }
}

}  // namespace
}  // namespace lexova::classfolder
