/*
 * Keeps the roster a window shows and carries out its changes through changeNamesFile. Each change
 * wraps a rule on UTF-8 entries as an edit, pairs it with a queue entry when there is a queue, and
 * returns a RosterChange. The shown list does not move until that result is handed to apply, which
 * passes it to show. The same lock thus covers the names file, the queue entry and, for a removal,
 * the player's own files.
 */
#include "roster/RosterModel.h"

#include <algorithm>

#include "classlink/ChangeQueue.h"
#include "records/GameDetail.h"
#include "roster/Roster.h"
#include "roster/RosterRules.h"
#include "runtime/Text.h"

namespace lexova::roster {

namespace {
QString detailsOf(const QString& progress) {
    return QString::fromStdString(records::detailPath(progress.toStdString()));
}
}  // namespace

// The list starts with a placeholder and show ignores an empty roster, so entries_ keeps at least
// one entry.
RosterModel::RosterModel(QString namesfile, QString lockfile, QString pupilprefix)
    : namesfile_(std::move(namesfile)),
      lockfile_(std::move(lockfile)),
      pupilprefix_(std::move(pupilprefix)),
      entries_{QStringLiteral("Player ?")} {}

void RosterModel::select(int index) {
    if (index >= 0 && index < static_cast<int>(entries_.size())) selected_ = index;
}

// True only for the call that makes the switch, so a caller can act on it once.
bool RosterModel::markReadOnly() {
    if (readOnly_) return false;
    readOnly_ = true;
    return true;
}

void RosterModel::show(const std::vector<QString>& entries, const QString& selected) {
    // Ends as the highest player number in the list: entries numbered 3, 12 and 7 give 12. An
    // empty roster resets it to 0 although the old entries stay.
    lastid_ = 0;
    for (const QString& entry : entries) lastid_ = std::max(lastid_, rt::Val(numberPart(entry)));
    if (entries.empty()) return;
    entries_ = entries;
    const auto it = std::find(entries_.begin(), entries_.end(), selected);
    // A selected entry that is not in the new list falls back to the first one.
    selected_ = it == entries_.end() ? 0 : static_cast<int>(it - entries_.begin());
}

void RosterModel::apply(const RosterChange& change, const QString& selected) {
    // Failed counts as applied because change.after can hold the edited roster then too. After the
    // other outcomes the edit is not in the list, so the current selection is kept.
    const bool applied =
        change.outcome == ChangeOutcome::Saved || change.outcome == ChangeOutcome::Failed;
    show(change.after, applied ? selected : selectedEntry());
}

// The returned function uses this model's prefix through this, so it must not outlive the model.
std::function<bool(long long)> RosterModel::hasProgressFile() const {
    // A number whose detail file lingers is taken too: a new player must not inherit choices.
    return [this](long long number) {
        const QString progress = pupilprefix_ + rt::Str(number);
        return rt::probeFile(progress).exists || rt::probeFile(detailsOf(progress)).exists;
    };
}

namespace {
// An edit of the rules on UTF-8 entries, as the names file's change applies it.
RosterEdit onUtf8(const std::function<bool(std::vector<std::string>&)>& edit) {
    // The edit is captured by copy, since the returned function runs after this one's parameters
    // are gone. When the edit declines, entries is left untouched because only the UTF-8 copy was
    // changed.
    return [edit](std::vector<QString>& entries) {
        std::vector<std::string> utf8 = utf8Entries(entries);
        if (!edit(utf8)) return false;
        entries = qtEntries(utf8);
        return true;
    };
}
}  // namespace

// Ties a queue entry to the file change: record queues it before the write, and undo withdraws it
// by the same queuedKey_ if the write fails. Without a queue both functions are empty and
// changeNamesFile skips them. The entry function runs after the edit, so it can use what the edit
// produced.
Alongside RosterModel::queued(classfolder::RosterEdit edit,
                              std::function<QString(const std::vector<QString>& after)> entry,
                              const QString& typed) {
    if (!queue_) return {};
    return {[this, edit, entry, typed](const std::vector<QString>& after) {
                return queue_->roster(edit, entry(after), typed, queuedKey_);
            },
            [this] { queue_->withdraw(queuedKey_); }};
}

// The queue hears of a change only when the names file was really written.
RosterChange RosterModel::told(RosterChange change) const {
    if (queue_ && change.outcome == ChangeOutcome::Saved) queue_->madeHere();
    return change;
}

RosterChange RosterModel::createFirst() {
    using E = classfolder::RosterEdit;
    // The shown roster is passed as empty, not as entries_, so the placeholder on screen is never
    // taken for a saved player. Taking after.front() needs the edit to leave at least one entry
    // whenever it returns true.
    return told(changeNamesFile(
        namesfile_, lockfile_, {},
        onUtf8([this](auto& entries) { return firstEntryEdit(entries, hasProgressFile()); }), {},
        queued(E::First, [](const auto& after) { return after.front(); }, {})));
}

RosterChange RosterModel::add(const QString& name, QString& added) {
    using E = classfolder::RosterEdit;
    return told(changeNamesFile(namesfile_, lockfile_, entries_, onUtf8([&](auto& entries) {
                                    // Set while the edit runs, under the lock when it is held, so
                                    // the number is picked against the roster as it is now. The
                                    // queue's lambda below reads added afterwards, and the caller
                                    // gets it even if the save fails.
                                    added = rt::fromUtf8(addEntryEdit(entries, name.toStdString(),
                                                                      hasProgressFile()));
                                    return true;
                                }),
                                {},
                                queued(
                                    E::Add, [&](const auto&) { return added; }, name)));
}

RosterChange RosterModel::rename(const QString& altered, const QString& renamed) {
    using E = classfolder::RosterEdit;
    // The player is looked up by the old entry, which is also what the queue gets, with the new
    // name as the typed text. A false result from the rule comes back as NotApplicable.
    return told(changeNamesFile(namesfile_, lockfile_, entries_, onUtf8([&](auto& entries) {
                                    return renameEntryEdit(entries, altered.toStdString(),
                                                           renamed.toStdString());
                                }),
                                {},
                                queued(
                                    E::Rename, [&](const auto&) { return altered; }, renamed)));
}

// A failed deletion is reported in deleteError, apart from the change's own error, because the
// roster has already been saved by then.
RosterChange RosterModel::remove(const QString& chosen, rt::FileError& deleteError) {
    const QString id = numberPart(chosen);
    RosterChange change = changeNamesFile(
        namesfile_, lockfile_, entries_, onUtf8([&](auto& entries) {
            return removeEntryEdit(entries, chosen.toStdString(), hasProgressFile());
        }),
        [&] {
            // The history goes only once the roster without the player is safely on disk: the
            // progress file first, then the choices beside it.
            if (!isPlayerNumber(id)) return;
            // The check above matters for this path: an empty id would leave just the bare prefix.
            const QString progress = pupilprefix_ + id;
            for (const QString& path : {progress, detailsOf(progress)}) {
                const rt::FileProbe probe = rt::probeFile(path);
                if (probe.error.failed())
                    deleteError = probe.error;
                else if (probe.exists)
                    deleteError = rt::Kill(path);
                // Stopping here keeps the choices when the progress file could not be deleted, and
                // keeps the next pass from overwriting the error. A file that does not exist is no
                // error.
                if (deleteError.failed()) return;
            }
        },
        queued(classfolder::RosterEdit::Remove, [&](const auto&) { return chosen; }, {}));
    if (change.outcome == ChangeOutcome::Failed) {
        // The player stays, in the list too: it shows the roster as it is saved, so that no later
        // change makes the deletion permanent while the player's progress file is still there.
        const NamesRead saved = readNamesFile(namesfile_);
        // If the file cannot be read back, the roster from before the edit is the nearest to what
        // is saved.
        change.after = saved.status == NamesStatus::Read ? saved.entries : change.before;
    }
    return told(std::move(change));
}

}  // namespace lexova::roster
