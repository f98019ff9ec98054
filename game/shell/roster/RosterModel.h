#pragma once
// The roster a game window shows: the entries of the names file, the selected entry and the
// highest player number. Every change goes through roster::changeNamesFile, which applies it to
// the file as it is on disk under the folder's lock, so a player added by another copy of the
// program in the meantime is kept. The model says nothing to the user: the roster panel reports
// what each change returns.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "classfolder/RosterChange.h"
#include "roster/NamesFile.h"

namespace lexova::classlink {
class ChangeQueue;
}

namespace lexova::roster {

class RosterModel {
  public:
    // Full paths: the names file, the lock held while player files are written, and the prefix
    // of the progress files (followed by the player's number).
    RosterModel(QString namesfile, QString lockfile, QString pupilprefix);

    const QString& namesfile() const { return namesfile_; }
    const QString& lockfile() const { return lockfile_; }
    const QString& pupilprefix() const { return pupilprefix_; }
    // With a class folder, every change is queued for it too (classlink/ChangeQueue.h).
    void queueChangesIn(std::shared_ptr<const classlink::ChangeQueue> queue) {
        queue_ = std::move(queue);
    }

    // Before the names file is read the roster is the one entry "Player ?".
    const std::vector<QString>& entries() const { return entries_; }
    int selected() const { return selected_; }
    QString selectedEntry() const { return entries_[static_cast<size_t>(selected_)]; }
    void select(int index);
    double lastid() const { return lastid_; }  // the highest player number shown

    // Set when the names file is there but cannot be read: it is never written over, and Add,
    // Alter and Delete are refused for the life of the window. markReadOnly() tells whether the
    // roster has just become read-only.
    bool readOnly() const { return readOnly_; }
    bool markReadOnly();

    // The entries shown from now on, `selected` selected (the first when it is not there). A
    // names file without entries leaves the roster as it is.
    void show(const std::vector<QString>& entries, const QString& selected);
    // Shows the roster after a change: its result, `selected` selected when it applied, the
    // selection kept when it did not.
    void apply(const RosterChange& change, const QString& selected);

    // The changes of the names file; each returns the change for apply().
    // A first start: one player "?" (number 1 or the next without a progress file).
    RosterChange createFirst();
    // A new player `name` with the next free number; `added` is the new entry.
    RosterChange add(const QString& name, QString& added);
    // Entry `altered` renamed to `renamed`.
    RosterChange rename(const QString& altered, const QString& renamed);
    // Removes entry `chosen` and then its progress file; the last player becomes "?". When the
    // names file cannot be written the player stays, and the change's result is the roster as
    // it is saved. deleteError tells why the progress file could not be removed.
    RosterChange remove(const QString& chosen, rt::FileError& deleteError);

  private:
    // The class folder's part of a change: `edit` of the player of the entry it returns.
    Alongside queued(classfolder::RosterEdit edit,
                     std::function<QString(const std::vector<QString>& after)> entry,
                     const QString& typed);
    RosterChange told(RosterChange change) const;

    // Whether the progress file of a player number exists.
    std::function<bool(long long)> hasProgressFile() const;

    QString namesfile_;
    QString lockfile_;
    QString pupilprefix_;
    std::vector<QString> entries_;
    int selected_ = 0;
    double lastid_ = 0;
    bool readOnly_ = false;
    std::shared_ptr<const classlink::ChangeQueue> queue_;
    long long queuedKey_ = 0;  // the outbox key of the change being made
};

}  // namespace lexova::roster
