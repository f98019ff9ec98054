#pragma once
// The names file on disk, as the roster reads and changes it when several copies of the program
// share it (two logins, two windows, a class list on a network share).
//
// Reading tells a missing file from one that is there but cannot be read: a folder or a device in
// its place, no permission, a read error, or bytes that are not text. Such a file is never written
// over, since it may hold players that only a person can recover.
//
// Changing takes the folder's lock (runtime/FileLock.h), reads the file again under it, applies
// the edit to what is there now and writes the result, so a player that another copy added a
// moment ago is kept. Nothing waits for the user while the lock is held: messages are the
// caller's, after the change returns.

#include <QString>
#include <functional>
#include <vector>

#include "runtime/Files.h"

namespace lexova::roster {

enum class NamesStatus { Missing, Read, Unreadable };

struct NamesRead {
    NamesStatus status = NamesStatus::Missing;
    std::vector<QString> entries;  // also the lines of a file that is not text, NUL-free ones
    rt::FileError error;           // why an unreadable file could not be read
};

NamesRead readNamesFile(const QString& path);

// An edit of the roster; false when it no longer applies to the roster as it is now (the player
// it was meant for is gone).
using RosterEdit = std::function<bool(std::vector<QString>& entries)>;

enum class ChangeOutcome { Saved, Failed, NotApplicable, Unreadable };

struct RosterChange {
    ChangeOutcome outcome = ChangeOutcome::Saved;
    std::vector<QString> before;  // the roster the edit was applied to
    std::vector<QString> after;   // the roster with the edit, saved or not
    rt::FileError error;          // why the change was not saved, or why the file is unreadable
};

// What goes with a change of the names file, under its lock: `record` runs once the edit is
// applied, before the file is written, and nothing is written when it fails (the change then
// fails with its error); `undo` runs when the write fails after it.
struct Alongside {
    std::function<rt::FileError(const std::vector<QString>& after)> record;
    std::function<void()> undo;
};

// Applies edit to the names file's entries (to `shown` when the file holds none) and writes the
// result under the lock at lockPath. whileLocked runs after a successful write, before the lock
// is released. When the lock cannot be taken, the edit is applied to `shown` and not saved.
RosterChange changeNamesFile(const QString& path, const QString& lockPath,
                             const std::vector<QString>& shown, const RosterEdit& edit,
                             const std::function<void()>& whileLocked = {},
                             const Alongside& alongside = {});

}  // namespace lexova::roster
