// The roster in Frame4: Combo1 shows it, the names file keeps it. Every change goes through
// roster::changeNamesFile, which applies it to the file as it is on disk under the folder's lock,
// so a player added by another copy of the program in the meantime is kept.
#include <QComboBox>
#include <QLabel>
#include <algorithm>

#include "frame/GameWindow.h"
#include "roster/NamesFile.h"
#include "roster/Roster.h"
#include "runtime/Text.h"

namespace lexova {

namespace {
bool hasProgressFile(const QString& pupilprefix, long long number) {
    return rt::probeFile(pupilprefix + rt::Str(number)).exists;
}

const QString kMendTheFile =
    QStringLiteral("Mend the file or put back a backup copy of it, then open the game again.");
}  // namespace

void GameWindow::loadlist() {
    isfile(namesfile);  // a failing search ends the program, as for every file test
    const roster::NamesRead read = roster::readNamesFile(namesfile);
    if (read.status == roster::NamesStatus::Missing) {
        // A first start: one player "?" with number 1, so that the first games are recorded.
        const roster::RosterChange change =
            roster::changeNamesFile(namesfile, lockfile, {}, [this](std::vector<QString>& entries) {
                if (!entries.empty()) return false;  // another copy has just written it
                entries.push_back(roster::placeholderEntry(roster::nextPlayerNumber(
                    {}, [this](long long n) { return hasProgressFile(pupilprefix, n); })));
                return true;
            });
        showRosterChange(change, {}, {});
    } else {
        showRoster(read.entries, Combo1->currentText());
        if (read.status == roster::NamesStatus::Unreadable) readOnlyRoster(read.error);
    }
    plabel->setText(Combo1->currentText());
}

void GameWindow::showRoster(const std::vector<QString>& entries, const QString& selected) {
    lastid = 0;
    for (const QString& entry : entries)
        lastid = std::max(lastid, rt::Val(roster::numberPart(entry)));
    if (entries.empty()) return;  // a names file without entries leaves the list as it is
    Combo1->clear();
    for (const QString& entry : entries) Combo1->addItem(entry);
    Combo1->setCurrentIndex(std::max(0, Combo1->findText(selected, Qt::MatchExactly)));
}

std::vector<QString> GameWindow::shownRoster() const {
    std::vector<QString> entries;
    for (int i = 0; i < Combo1->count(); ++i) entries.push_back(Combo1->itemText(i));
    return entries;
}

void GameWindow::showRosterChange(const roster::RosterChange& change, const QString& selected,
                                  const QString& player) {
    switch (change.outcome) {
        case roster::ChangeOutcome::Saved:
            showRoster(change.after, selected);
            break;
        case roster::ChangeOutcome::Failed:
            showRoster(change.after, selected);
            reportFileFailure(change.error, namesfile, rt::FileAction::Save);
            break;
        case roster::ChangeOutcome::NotApplicable:
            showRoster(change.after, Combo1->currentText());
            if (!player.isEmpty())
                smess(player + QStringLiteral(" is no longer in the player list: it was changed in "
                                              "another Lexova window. The list now shows the "
                                              "players as they are saved."));
            break;
        case roster::ChangeOutcome::Unreadable:
            showRoster(change.after, Combo1->currentText());
            readOnlyRoster(change.error);
            break;
    }
    plabel->setText(Combo1->currentText());
}

void GameWindow::readOnlyRoster(const rt::FileError& error) {
    if (rosterReadOnly) return;
    rosterReadOnly = true;
    rt::MsgBox(
        this,
        rt::fileFailureText(error.number, error.description, namesfile, rt::FileAction::Read) +
            QStringLiteral(" The player list is kept as it is and cannot be changed in this "
                           "window, so that no player in the file is lost. ") +
            kMendTheFile,
        rt::MsgButtons::OK, rt::MsgDefault::First, rt::MsgIcon::Critical, QStringLiteral("Lexova"));
}

bool GameWindow::rosterMayChange() {
    if (!rosterReadOnly) return true;
    rt::MsgBox(
        this,
        QStringLiteral("The player list cannot be changed in this window: the file ") + namesfile +
            QStringLiteral(" could not be read, and it is kept as it is so that no player "
                           "in it is lost. ") +
            kMendTheFile,
        rt::MsgButtons::OK, rt::MsgDefault::First, rt::MsgIcon::Critical, QStringLiteral("Lexova"));
    return false;
}

void GameWindow::getplname() {
    const QString entry = Combo1->currentText();
    playername = roster::namePart(entry);
    playerid = roster::numberPart(entry);
}

void GameWindow::Combo1_Click() { plabel->setText(Combo1->currentText()); }

void GameWindow::Command1_Click() {
    if (editmode != 0 || !rosterMayChange()) return;
    editmode = 1;
    Combo2->setEditText(QString());
    Combo2->show();
    Combo2->setFocus();
}

void GameWindow::Command3_Click() {
    if (editmode != 0 || !rosterMayChange()) return;
    editmode = 3;
    const QString entry = Combo1->currentText();
    altername = roster::namePart(entry);
    alterid = roster::numberPart(entry);
    Combo2->setEditText(altername);
    Combo2->show();
    Combo2->setFocus();
}

void GameWindow::Combo2_KeyDown(int KeyCode, int /*Shift*/) {
    if (KeyCode != 13) return;
    const QString name = roster::cleanName(Combo2->currentText());
    if (!name.isEmpty() && editmode == 1) {
        QString added;
        const roster::RosterChange change = roster::changeNamesFile(
            namesfile, lockfile, shownRoster(), [&](std::vector<QString>& entries) {
                const long long number = roster::nextPlayerNumber(
                    entries, [this](long long n) { return hasProgressFile(pupilprefix, n); });
                added = roster::makeEntry(name, rt::Str(number));
                entries.push_back(added);
                return true;
            });
        // When the names file cannot be written the roster stays as edited in memory.
        showRosterChange(change, added, name);
    } else if (!name.isEmpty() && editmode == 3) {
        const QString altered = Combo1->currentText();
        const QString renamed = roster::makeEntry(name, alterid);
        const roster::RosterChange change = roster::changeNamesFile(
            namesfile, lockfile, shownRoster(), [&](std::vector<QString>& entries) {
                const auto it = std::find(entries.begin(), entries.end(), altered);
                if (it == entries.end()) return false;
                *it = renamed;
                return true;
            });
        showRosterChange(change, renamed, roster::namePart(altered));
    }
    editmode = 0;
    Combo2->hide();
}

void GameWindow::Combo2_LostFocus() {
    Combo2->hide();
    editmode = 0;
}

void GameWindow::Command2_Click() {
    if (editmode != 0 || !rosterMayChange()) return;
    if (!mess(QStringLiteral(
            "Are you sure you want to delete this player's name and progress report?")))
        return;
    editmode = 2;
    const QString chosen = Combo1->currentText();
    const QString id = roster::numberPart(chosen);
    rt::FileError deleteError;
    roster::RosterChange change = roster::changeNamesFile(
        namesfile, lockfile, shownRoster(),
        [&](std::vector<QString>& entries) {
            const auto it = std::find(entries.begin(), entries.end(), chosen);
            if (it == entries.end()) return false;
            if (entries.size() < 2) {
                // The deleted player's file goes below, so "?" may take that number.
                *it = roster::placeholderEntry(roster::nextPlayerNumber({}, [&](long long n) {
                    return rt::Str(n) != id && hasProgressFile(pupilprefix, n);
                }));
            } else {
                entries.erase(it);
            }
            return true;
        },
        [&] {
            // The history goes only once the roster without the player is safely on disk.
            if (!roster::isPlayerNumber(id)) return;
            const rt::FileProbe probe = rt::probeFile(pupilprefix + id);
            if (probe.error.failed())
                deleteError = probe.error;
            else if (probe.exists)
                deleteError = rt::Kill(pupilprefix + id);
        });
    QString selected;
    if (change.outcome == roster::ChangeOutcome::Failed) {
        // The player stays, in the list too: it shows the roster as it is saved, so that no later
        // change makes the deletion permanent while the player's progress file is still there.
        const roster::NamesRead saved = roster::readNamesFile(namesfile);
        if (saved.status == roster::NamesStatus::Read)
            change.after = saved.entries;
        else
            change.after = change.before;
        selected = chosen;
    }
    showRosterChange(change, selected, roster::namePart(chosen));
    if (deleteError.failed())
        reportFileFailure(deleteError, pupilprefix + id, rt::FileAction::Delete);
    Combo2->hide();
    editmode = 0;
}

}  // namespace lexova
