#pragma once
// What a game window does for the class folder when it changes the player files of this
// computer's copy: each roster edit and each finished game is queued in the outbox first, under
// the player files' lock, and withdrawn again when the local files could not be written after all,
// so the outbox and the copy never disagree. Once the local files are written the class link
// hears of it (LinkNotices) and sends the change.

#include <QObject>
#include <QString>

#include "classfolder/RosterChange.h"
#include "classlink/Outbox.h"

namespace lexova::classlink {

class ChangeQueue {
  public:
    // `folder`: the class folder's address the changes are for; `mirror`: this computer's copy.
    ChangeQueue(const QString& folder, const QString& mirror, GameKind game);

    // A roster edit of the player of `entry` (for First and Add: the entry made here), with the
    // name as typed for Add and Rename.
    rt::FileError roster(classfolder::RosterEdit edit, const QString& entry, const QString& typed,
                         long long& key) const;
    // A finished game of the player of `entry`: its record and detail line as saved here.
    rt::FileError game(const QString& entry, const QByteArray& record, const QByteArray& detail,
                       long long& key) const;
    void withdraw(long long key) const;
    // The local files are written: the class link may send.
    void madeHere() const;
    const QString& outboxPath() const { return outbox_.path(); }

  private:
    // A change of the player of `entry`, for the class folder of this queue.
    WaitingChange changeOf(const QString& entry) const;
    rt::FileError queued(WaitingChange change, long long& key) const;

    QString folder_;
    Outbox outbox_;
    GameKind game_;
};

// The changes made by this program's game windows, for its class link.
class LinkNotices : public QObject {
    Q_OBJECT
  public:
    static LinkNotices& instance();
  signals:
    void changedHere();
};

}  // namespace lexova::classlink
