#include "roster/RosterModel.h"

#include <algorithm>

#include "roster/Roster.h"
#include "runtime/Text.h"

namespace lexova::roster {

RosterModel::RosterModel(QString namesfile, QString lockfile, QString pupilprefix)
    : namesfile_(std::move(namesfile)),
      lockfile_(std::move(lockfile)),
      pupilprefix_(std::move(pupilprefix)),
      entries_{QStringLiteral("Player ?")} {}

void RosterModel::select(int index) {
    if (index >= 0 && index < static_cast<int>(entries_.size())) selected_ = index;
}

bool RosterModel::markReadOnly() {
    if (readOnly_) return false;
    readOnly_ = true;
    return true;
}

void RosterModel::show(const std::vector<QString>& entries, const QString& selected) {
    lastid_ = 0;
    for (const QString& entry : entries) lastid_ = std::max(lastid_, rt::Val(numberPart(entry)));
    if (entries.empty()) return;
    entries_ = entries;
    const auto it = std::find(entries_.begin(), entries_.end(), selected);
    selected_ = it == entries_.end() ? 0 : static_cast<int>(it - entries_.begin());
}

void RosterModel::apply(const RosterChange& change, const QString& selected) {
    const bool applied =
        change.outcome == ChangeOutcome::Saved || change.outcome == ChangeOutcome::Failed;
    show(change.after, applied ? selected : selectedEntry());
}

bool RosterModel::hasProgressFile(long long number) const {
    return rt::probeFile(pupilprefix_ + rt::Str(number)).exists;
}

RosterChange RosterModel::createFirst() {
    return changeNamesFile(namesfile_, lockfile_, {}, [this](std::vector<QString>& entries) {
        if (!entries.empty()) return false;  // another copy has just written it
        entries.push_back(placeholderEntry(
            nextPlayerNumber({}, [this](long long n) { return hasProgressFile(n); })));
        return true;
    });
}

RosterChange RosterModel::add(const QString& name, QString& added) {
    return changeNamesFile(namesfile_, lockfile_, entries_, [&](std::vector<QString>& entries) {
        const long long number =
            nextPlayerNumber(entries, [this](long long n) { return hasProgressFile(n); });
        added = makeEntry(name, rt::Str(number));
        entries.push_back(added);
        return true;
    });
}

RosterChange RosterModel::rename(const QString& altered, const QString& renamed) {
    return changeNamesFile(namesfile_, lockfile_, entries_, [&](std::vector<QString>& entries) {
        const auto it = std::find(entries.begin(), entries.end(), altered);
        if (it == entries.end()) return false;
        *it = renamed;
        return true;
    });
}

RosterChange RosterModel::remove(const QString& chosen, rt::FileError& deleteError) {
    const QString id = numberPart(chosen);
    RosterChange change = changeNamesFile(
        namesfile_, lockfile_, entries_,
        [&](std::vector<QString>& entries) {
            const auto it = std::find(entries.begin(), entries.end(), chosen);
            if (it == entries.end()) return false;
            if (entries.size() < 2) {
                // The deleted player's file goes below, so "?" may take that number.
                *it = placeholderEntry(nextPlayerNumber(
                    {}, [&](long long n) { return rt::Str(n) != id && hasProgressFile(n); }));
            } else {
                entries.erase(it);
            }
            return true;
        },
        [&] {
            // The history goes only once the roster without the player is safely on disk.
            if (!isPlayerNumber(id)) return;
            const rt::FileProbe probe = rt::probeFile(pupilprefix_ + id);
            if (probe.error.failed())
                deleteError = probe.error;
            else if (probe.exists)
                deleteError = rt::Kill(pupilprefix_ + id);
        });
    if (change.outcome == ChangeOutcome::Failed) {
        // The player stays, in the list too: it shows the roster as it is saved, so that no later
        // change makes the deletion permanent while the player's progress file is still there.
        const NamesRead saved = readNamesFile(namesfile_);
        change.after = saved.status == NamesStatus::Read ? saved.entries : change.before;
    }
    return change;
}

}  // namespace lexova::roster
