// The roster model without a window: what it shows and selects, and its changes of the names
// file and the progress files.
#include <gtest/gtest.h>

#include <QFile>

#include "ShellTestSupport.h"
#include "roster/Roster.h"
#include "roster/RosterModel.h"

using namespace lexova;
using namespace lexova::testsupport;

namespace {
// Checks the model at two levels. The first tests build it with empty paths and hand it entries
// through show, select and apply, so only the roster in memory and its selection matter. The last
// test gives it real paths in a temporary folder and follows players through createFirst, add,
// rename and remove. There each change is saved first and comes back as a RosterChange, which is
// then passed to apply before the model's entries are compared.
QString entry(const char* name, long long number) {
    return roster::makeEntry(QString::fromUtf8(name), QString::number(number));
}

// The lock file's name is the names file's with .lock added. The folder is passed with its closing
// slash.
roster::RosterModel modelIn(const ProgramDirFixture& p) {
    const QString names = p.path("/pupils/names.txt");
    return roster::RosterModel(names, names + ".lock", p.path("/pupils/"));
}
}  // namespace

TEST(RosterModel, ShowSelectsByEntryAndKeepsTheRosterWhenTheFileHasNone) {
    const std::vector<QString> three = {entry("Ann", 1), entry("Bo", 7), entry("Cy", 3)};
    struct Case {
        const char* what;
        std::vector<QString> entries;
        QString selected;
        std::vector<QString> shown;
        int index;
        double lastid;
    };
    // lastid is the highest number in the roster, not that of the last or the selected entry:
    // numbers 1, 7 and 3 give 7.
    const Case cases[] = {
        {"selected entry found", three, entry("Cy", 3), three, 2, 7},
        {"selected entry gone: the first", three, entry("Dot", 4), three, 0, 7},
        {"no entries: the roster before stays", {}, entry("Cy", 3), {"Player ?"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new model, because the last one expects the roster from before show,
        // here the one a model starts with.
        roster::RosterModel model{QString(), QString(), QString()};
        model.show(c.entries, c.selected);
        EXPECT_EQ(model.entries(), c.shown);
        EXPECT_EQ(model.selected(), c.index);
        EXPECT_EQ(model.lastid(), c.lastid);
    }
}

TEST(RosterModel, SelectIgnoresIndexesOutsideTheRoster) {
    roster::RosterModel model{QString(), QString(), QString()};
    model.show({entry("Ann", 1), entry("Bo", 2)}, entry("Bo", 2));
    // With two entries the valid indexes are 0 and 1, so -1 and 2 lie just outside at either end.
    // Bo, not the first entry, is selected beforehand, so a fall back to index 0 would show.
    for (int outside : {-1, 2}) {
        model.select(outside);
        EXPECT_EQ(model.selectedEntry(), entry("Bo", 2));
    }
    model.select(0);
    EXPECT_EQ(model.selectedEntry(), entry("Ann", 1));
}

TEST(RosterModel, ApplyKeepsTheSelectionOfAChangeThatNoLongerApplies) {
    roster::RosterModel model{QString(), QString(), QString()};
    model.show({entry("Ann", 1), entry("Bo", 2)}, entry("Bo", 2));
    roster::RosterChange change;
    // Both Bo and Cy are in the new list, so either could be selected and the outcome alone
    // decides. Bo moves from index 1 to 0, which shows that the selection follows the entry and
    // not the index.
    change.after = {entry("Bo", 2), entry("Cy", 3)};
    change.outcome = roster::ChangeOutcome::NotApplicable;
    model.apply(change, entry("Cy", 3));
    EXPECT_EQ(model.selectedEntry(), entry("Bo", 2));
    change.outcome = roster::ChangeOutcome::Saved;
    model.apply(change, entry("Cy", 3));
    EXPECT_EQ(model.selectedEntry(), entry("Cy", 3));
}

TEST(RosterModel, ChangesGoToTheNamesFileAndTheProgressFiles) {
    ProgramDirFixture p;
    roster::RosterModel model = modelIn(p);
    EXPECT_EQ(model.entries(), std::vector<QString>{"Player ?"});

    const roster::RosterChange first = model.createFirst();
    ASSERT_EQ(first.outcome, roster::ChangeOutcome::Saved);
    model.apply(first, {});
    EXPECT_EQ(model.entries(), std::vector<QString>{roster::placeholderEntry()});

    QString added;
    const roster::RosterChange add = model.add(QStringLiteral("Ann"), added);
    ASSERT_EQ(add.outcome, roster::ChangeOutcome::Saved);
    EXPECT_EQ(added, entry("Ann", 2));
    model.apply(add, added);
    EXPECT_EQ(model.selectedEntry(), added);
    EXPECT_EQ(roster::readNamesFile(model.namesfile()).entries, model.entries());

    const QString renamed = entry("Anna", 2);
    model.apply(model.rename(added, renamed), renamed);
    EXPECT_EQ(roster::readNamesFile(model.namesfile()).entries,
              (std::vector<QString>{roster::placeholderEntry(), renamed}));
    // The names file no longer holds the old entry after the first rename, so the same rename
    // again finds nothing to change.
    EXPECT_EQ(model.rename(added, renamed).outcome, roster::ChangeOutcome::NotApplicable);

    writeBytes(p.path("/pupils/2"), QByteArray(kDabbitReclen, '\0'));
    writeBytes(p.path("/pupils/2.games"), "lexova-game\t1\r\n");
    rt::FileError deleteError;
    const roster::RosterChange removed = model.remove(renamed, deleteError);
    EXPECT_EQ(removed.outcome, roster::ChangeOutcome::Saved);
    EXPECT_FALSE(deleteError.failed());
    // The games and their choices go with the player.
    EXPECT_FALSE(QFile::exists(p.path("/pupils/2")));
    EXPECT_FALSE(QFile::exists(p.path("/pupils/2.games")));
    model.apply(removed, {});
    EXPECT_EQ(model.entries(), std::vector<QString>{roster::placeholderEntry()});

    // A detail file left behind keeps its number from a new player.
    writeBytes(p.path("/pupils/2.games"), "lexova-game\t1\r\n");
    QString next;
    model.apply(model.add(QStringLiteral("Bo"), next), next);
    // The names file has number 2 free again, but 2.games is still there, so Bo gets 3 and can't
    // inherit another player's games.
    EXPECT_EQ(next, entry("Bo", 3));
}
