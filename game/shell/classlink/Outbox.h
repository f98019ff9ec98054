#pragma once
// The changes made on this computer that wait for the class folder, in the order they were made:
// a change of a roster (first start, add, alter, delete) and a finished game. Each is queued under
// the player files' lock before the local files change, and leaves the outbox only once the class
// folder holds it. Changes that can no longer go anywhere (their child is no longer on the class
// list) are kept apart as held, never thrown away.
//
// A player added here has the number this computer gave it until its add reaches the server,
// which gives the final one; `renumbered` maps the one to the other for the changes that follow,
// until this computer takes the class folder's files again.
//
// The outbox is one file in the mirror folder, replaced atomically (a temporary file, fsync and a
// rename) at every change under a lock of its own, so it survives the program's end, a crash and
// a power cut, and every copy of the program on this computer shares it. A file that cannot be
// read is never written over: it may hold games that reached nowhere else.

#include <QByteArray>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "classfolder/RosterChange.h"
#include "records/GameKind.h"
#include "runtime/Files.h"

namespace lexova::classlink {

struct WaitingChange {
    long long key = 0;  // its place in the order, given by queue()
    QString folder;     // the class folder's address it waits for
    GameKind game = GameKind::Trekkan;
    bool isGame = false;
    // A roster change: the edit, the player it changes (for First and Add, the number this
    // computer gave), the name as typed (Add) or the new name (Rename), and the entry a send wrote.
    classfolder::RosterEdit edit = classfolder::RosterEdit::Add;
    QString name;
    QString number;
    QString typed;
    QString sent;
    // A game: its record as the progress file holds it, its detail line, and the place an
    // earlier send wrote its record at (0 before any).
    QByteArray record;
    QByteArray detail;
    long long place = 0;
    QString why;  // held: why it cannot go to the class folder
};

struct OutboxContents {
    std::vector<WaitingChange> waiting;
    std::vector<WaitingChange> held;
    std::map<QString, QString> renumbered;  // "<game>:<number here>" -> the class folder's
    std::map<QString, QString> etags;       // player file path -> ETag it had when taken
    QString inStepAt;                       // when this computer was last in step (ISO time)
    long long nextKey = 1;
};

struct OutboxCounts {
    int games = 0;
    int changes = 0;  // of player lists
    int held = 0;
};
OutboxCounts countsOf(const OutboxContents& contents);

class Outbox {
  public:
    explicit Outbox(const QString& mirrorFolder);

    const QString& path() const { return path_; }

    // The outbox as it is; nullopt with error set when it cannot be read.
    std::optional<OutboxContents> read(rt::FileError& error) const;
    // Applies `edit` to the outbox under its lock and saves it. The edit returns false to save
    // nothing. A missing outbox is an empty one.
    rt::FileError change(const std::function<bool(OutboxContents&)>& edit) const;

    // Queues a change (its key is set); withdraws it again when the local files could not be
    // written after all.
    rt::FileError queue(WaitingChange& change) const;
    rt::FileError withdraw(long long key) const;
    // The first change waiting, if any.
    std::optional<WaitingChange> first(rt::FileError& error) const;
    rt::FileError update(const WaitingChange& change) const;
    // The change reached the class folder; `finalNumber` is the number the server gave a player
    // added here (empty: none).
    rt::FileError sent(const WaitingChange& change, const QString& finalNumber = {}) const;
    // The change cannot reach the class folder; it is kept apart with why.
    rt::FileError hold(const WaitingChange& change, const QString& why) const;
    // The class folder's number of the player this computer numbered `number`.
    QString finalNumber(const OutboxContents& contents, GameKind game, const QString& number) const;

  private:
    QString path_;
    QString lockPath_;
};

QString gameKey(GameKind game);

// Changes that wait in this computer's copies of other class folders (a PlayerFolder that named
// another server before), by the class folder they wait for: they go only there, once that is
// the player folder again, and until then the teacher is told of them.
struct WaitingElsewhere {
    QString folder;
    OutboxCounts counts;
};
std::vector<WaitingElsewhere> waitingInOtherCopies(const QString& mirrorFolder);

}  // namespace lexova::classlink
