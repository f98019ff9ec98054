/*
 * Packs roster edits and finished games as WaitingChange records, puts them in the outbox and
 * gives back a key for withdrawing each one. Both kinds take folder, game and player from changeOf
 * and end in queued.
 */
#include "classlink/ChangeQueue.h"

#include <QMetaObject>

#include "roster/Roster.h"

namespace lexova::classlink {

ChangeQueue::ChangeQueue(const QString& folder, const QString& mirror, GameKind game)
    : folder_(folder), outbox_(mirror), game_(game) {}

WaitingChange ChangeQueue::changeOf(const QString& entry) const {
    WaitingChange change;
    change.folder = folder_;
    change.game = game_;
    change.name = roster::namePart(entry);
    change.number = roster::numberPart(entry);
    return change;
}

rt::FileError ChangeQueue::queued(WaitingChange change, long long& key) const {
    const rt::FileError error = outbox_.queue(change);
    // The key is read after the outbox has handled the record and is copied out even on an error,
    // so callers must look at the returned error first.
    key = change.key;
    return error;
}

rt::FileError ChangeQueue::roster(classfolder::RosterEdit edit, const QString& entry,
                                  const QString& typed, long long& key) const {
    WaitingChange change = changeOf(entry);
    change.edit = edit;
    change.typed = typed;
    return queued(std::move(change), key);
}

rt::FileError ChangeQueue::game(const QString& entry, const QByteArray& record,
                                const QByteArray& detail, long long& key) const {
    WaitingChange change = changeOf(entry);
    change.isGame = true;
    change.record = record;
    change.detail = detail;
    return queued(std::move(change), key);
}

void ChangeQueue::withdraw(long long key) const { outbox_.withdraw(key); }

void ChangeQueue::madeHere() const {
    // Heard in the thread of the link, whichever thread the change was made in.
    QMetaObject::invokeMethod(&LinkNotices::instance(), &LinkNotices::changedHere,
                              Qt::QueuedConnection);
}

LinkNotices& LinkNotices::instance() {
    // The object belongs to the thread that first calls instance(), and the queued call in
    // madeHere is delivered by that thread's event loop.
    static LinkNotices notices;
    return notices;
}

}  // namespace lexova::classlink
