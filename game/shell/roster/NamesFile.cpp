/*
 * Turns the names file into roster entries, and changes it by replacing the whole file. A change
 * calls readNamesFile again under the lock, and its status decides whether the edit may go on.
 * After that the order is edit, alongside's record, write, whileLocked; a step that fails returns
 * at once, with before and after filled in for the caller to show.
 */
#include "roster/NamesFile.h"

#include <cerrno>

#include "roster/Roster.h"
#include "roster/RosterRules.h"
#include "runtime/FileLock.h"
#include "runtime/PlainText.h"

namespace lexova::roster {

NamesRead readNamesFile(const QString& path) {
    NamesRead read;
    const rt::FileProbe probe = rt::probeFile(path);
    // A folder can be probed without an error, so that case gets EISDIR to give the caller a
    // reason.
    if (probe.error.failed() || probe.notAFile) {
        read.status = NamesStatus::Unreadable;
        read.error = probe.notAFile ? rt::FileError::fromErrno(EISDIR) : probe.error;
        return read;
    }
    // The status is still Missing here and no error is set, which lets a change create the file.
    if (!probe.exists) return read;
    const auto bytes = rt::readBytes(path, read.error);
    if (!bytes) {
        read.status = NamesStatus::Unreadable;
        return read;
    }
    const std::string_view view(bytes->constData(), static_cast<size_t>(bytes->size()));
    read.entries = qtEntries(namesFileEntries(view));
    if (!plain::isText(view)) {
        // Shown only, never written: a line with a NUL in it (every line of a UTF-16 file) is
        // no name anybody typed.
        std::erase_if(read.entries, [](const QString& e) { return e.contains(QChar(u'\0')); });
        read.status = NamesStatus::Unreadable;
        read.error = rt::FileError::fromErrno(EILSEQ);
        return read;
    }
    read.status = NamesStatus::Read;
    return read;
}

RosterChange changeNamesFile(const QString& path, const QString& lockPath,
                             const std::vector<QString>& shown, const RosterEdit& edit,
                             const std::function<void()>& whileLocked, const Alongside& alongside) {
    RosterChange change;
    change.before = shown;
    // Held until the function returns, so every early return below releases it too.
    const rt::FileLock lock(lockPath);
    if (lock.held()) {
        NamesRead now = readNamesFile(path);
        if (now.status == NamesStatus::Unreadable) {
            change.outcome = ChangeOutcome::Unreadable;
            change.error = now.error;
            change.before = std::move(now.entries);
            change.after = change.before;
            return change;
        }
        // A missing or empty file leaves the shown roster as the base, so the write then puts that
        // whole list on disk.
        if (!now.entries.empty()) change.before = std::move(now.entries);
    }
    change.after = change.before;
    // The edit runs even without the lock, so after holds what the user asked for, and an edit
    // that no longer applies is reported as such rather than as a lock failure.
    if (!edit(change.after)) {
        change.outcome = ChangeOutcome::NotApplicable;
        // The edit may have altered the list before it returned false.
        change.after = change.before;
        return change;
    }
    if (!lock.held()) {
        change.error = lock.error();
        change.outcome = ChangeOutcome::Failed;
        return change;
    }
    if (alongside.record) change.error = alongside.record(change.after);
    if (change.error.failed()) {
        change.outcome = ChangeOutcome::Failed;
        return change;
    }
    change.error =
        rt::replaceFile(path, QByteArray::fromStdString(namesFileBytes(utf8Entries(change.after))));
    if (change.error.failed()) {
        // Only a failed write comes here, after record has succeeded; the earlier returns have
        // nothing to undo.
        if (alongside.undo) alongside.undo();
        change.outcome = ChangeOutcome::Failed;
        return change;
    }
    if (whileLocked) whileLocked();
    return change;
}

}  // namespace lexova::roster
