/*
 * Empties the outbox onto the server, one change at a time. Each change is sent in a loop that
 * reads the file, works out the new contents and writes them on condition that nobody else wrote
 * meanwhile, by ETag or under a lock; when the write is refused, the loop starts again from a
 * fresh read. What is about to be written is noted in the outbox first, so a repeated send
 * recognises its own work. A change ends as sent, as held with a reason, or stays in the outbox
 * when a ServerError stops the round.
 */
#include "classlink/ClassSender.h"

#include <QRandomGenerator>
#include <QThread>

#include "classfolder/GameDestination.h"
#include "classfolder/RosterChange.h"
#include "classlink/ClassPaths.h"
#include "records/AppendOnce.h"
#include "records/GameDetail.h"

namespace lexova::classlink {

namespace {
constexpr int kTries = 30;  // reads and writes of one change while other devices keep changing it
constexpr int kWeakWaitMs = 1100;

using Kind = ServerError::Kind;

// Between two tries, in the link's own thread.
void pause(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

ServerError tooOften() {
    return {Kind::Busy,
            QStringLiteral("other devices changed the same file every time Lexova tried")};
}

ServerError damaged(GameKind game, const QString& what) {
    return {Kind::Damaged, QStringLiteral("%1's %2 on the server is damaged; the changes wait here")
                               .arg(filesOf(game).title, what)};
}

// The view borrows the file's bytes, so the DavFile must outlive it. A missing file gives nullopt,
// which is not the same as an empty file.
std::optional<std::string_view> viewOf(const DavFile& file) {
    if (!file.bytes) return std::nullopt;
    return std::string_view(file.bytes->constData(), static_cast<size_t>(file.bytes->size()));
}

QByteArray bytesOf(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// The outbox's own failures stop the round: the change stays where it is.
void check(const rt::FileError& error) {
    if (error.failed())
        throw ServerError(Kind::Damaged,
                          QStringLiteral("the changes waiting on this computer cannot be kept (%1)")
                              .arg(error.description));
}
}  // namespace

ServerError waitingElsewhere(const QString& folder) {
    return {Kind::Refused, QStringLiteral("changes made on this computer still wait for the class "
                                          "folder %1: set that folder again first")
                               .arg(folder)};
}

ClassSender::ClassSender(DavClient& dav, ClassServer server, const Outbox& outbox)
    : dav_(dav), server_(std::move(server)), outbox_(outbox) {}

// Without locks the later write depends on the ETag, and HTTP's If-Match compares strong ETags
// only. A weak one is therefore read again after a pause: at most six reads with five pauses,
// about 5.5 s, before giving up. Under locks, or when the file does not exist, the first read will
// do.
DavFile ClassSender::readNow(const QUrl& url) {
    for (int i = 0;; ++i) {
        DavFile file = dav_.readFile(url);
        if (server_.guard == WriteGuard::Locks || !file.bytes || isStrong(file.etag)) return file;
        if (file.etag.isEmpty())
            throw ServerError(Kind::Refused, QStringLiteral("the server gave a file without an "
                                                            "ETag, so Lexova cannot tell whether "
                                                            "it changes"));
        if (i == 5)
            throw ServerError(Kind::Busy, QStringLiteral("a file on the server keeps changing"));
        pause(kWeakWaitMs);
    }
}

// Runs `work` with a lock token for each address, or with an empty map when the server is not
// guarded by locks, so callers are written the same way for both. The locks are released whether
// `work` returns or throws.
void ClassSender::withLocks(
    const std::vector<QUrl>& urls,
    const std::function<void(const std::map<QString, QByteArray>& tokens)>& work) {
    std::map<QString, QByteArray> tokens;
    if (server_.guard != WriteGuard::Locks) return work(tokens);
    const auto unlockAll = [&] {
        for (const auto& [url, token] : tokens) dav_.unlockFile(QUrl(url), token);
    };
    try {
        for (const QUrl& url : urls) {
            for (int i = 0;; ++i) {
                const QByteArray token = dav_.lockFile(url);
                if (!token.isEmpty()) {
                    // Noted as soon as it is given, so that a failure on a later address still
                    // releases this lock.
                    tokens[url.toString()] = token;
                    break;
                }
                if (i == kTries)
                    throw ServerError(Kind::Busy,
                                      QStringLiteral("another device keeps a file locked"));
                // A random wait of 200 to 499 ms keeps waiting devices from asking in step. With
                // 30 waits, a lock held elsewhere is given up after roughly 6 to 15 s.
                pause(200 + static_cast<int>(QRandomGenerator::global()->bounded(300)));
            }
        }
        work(tokens);
    } catch (...) {
        unlockAll();
        throw;
    }
    unlockAll();
}

// Callers take false to mean that the file is no longer the one they read, and start again with a
// new read.
bool ClassSender::written(const QUrl& url, const QByteArray& bytes, const DavFile& file,
                          const std::map<QString, QByteArray>& tokens) {
    const auto token = tokens.find(url.toString());
    return dav_.writeFile(url, bytes, file.etag,
                          token == tokens.end() ? QByteArray() : token->second);
}

// Counts numbers by the files present, whatever the player list says. A missing folder gives an
// empty set.
std::set<long long> ClassSender::numbersWithFiles(GameKind game) {
    const PlayerFolderFiles& files = filesOf(game);
    const QString folder = folderOf(files.names);
    const auto listing = dav_.listFolder(classUrlOf(server_.url, folder));
    std::vector<QString> paths;
    if (listing)
        for (const auto& [name, etag] : *listing) paths.push_back(folder + name);
    return playerNumbersIn(paths, files.prefix);
}

// A player added here may have been given another number by the class folder: if 7 became 9, a
// waiting game recorded for 7 goes to 9. The outbox is read afresh each time because an earlier
// send in the same run may have changed this.
QString ClassSender::finalNumber(const WaitingChange& change) {
    rt::FileError error;
    const auto contents = outbox_.read(error);
    check(error);
    return outbox_.finalNumber(*contents, change.game, change.number);
}

void ClassSender::removeFiles(GameKind game, const QString& number) {
    const QString progress = filesOf(game).prefix + number;
    dav_.removeFile(classUrlOf(server_.url, progress));
    dav_.removeFile(classUrlOf(
        server_.url, QString::fromStdString(records::detailPath(progress.toStdString()))));
}

void ClassSender::sendRosterChange(WaitingChange change) {
    const QUrl url = classUrlOf(server_.url, filesOf(change.game).names);
    const QString number = finalNumber(change);
    // Only these two edits concern a player already on the list; for others the name and number
    // are left empty and the typed text carries the change.
    const bool ofAPlayer = change.edit == classfolder::RosterEdit::Rename ||
                           change.edit == classfolder::RosterEdit::Remove;
    withLocks({url}, [&](const auto& tokens) {
        for (int i = 0; i < kTries; ++i) {
            const DavFile file = readNow(url);
            classfolder::RosterChange edit;
            edit.edit = change.edit;
            edit.name = ofAPlayer ? change.name.toStdString() : std::string();
            edit.number = ofAPlayer ? number.toStdString() : std::string();
            edit.typed = change.typed.toStdString();
            edit.sent = change.sent.toStdString();
            // The listing costs a request, so it is left out for a rename. Otherwise it is made
            // anew in each try, since other devices may have added files.
            const classfolder::RosterOutcome out = classfolder::applyRosterChange(
                viewOf(file), edit,
                change.edit == classfolder::RosterEdit::Rename ? std::set<long long>{}
                                                               : numbersWithFiles(change.game));
            using Step = classfolder::RosterStep;
            if (out.step == Step::Damaged)
                throw damaged(change.game, QStringLiteral("player list"));
            if (out.step == Step::Write) {
                // Remembered first: a send whose reply is lost finds it made.
                change.sent = QString::fromStdString(out.entry);
                check(outbox_.update(change));
                // A refused write goes back to the read, and the edit is applied to the list as it
                // is then.
                if (!written(url, bytesOf(out.bytes), file, tokens)) continue;
            }
            // Past this point the change stands in the class folder's list, written now or found
            // there from an earlier send. The player's files are removed before the change leaves
            // the outbox, so if that fails the change is still there for the next round.
            if (out.step == Step::Dropped) return check(outbox_.sent(change));
            // The history goes with the name, as on disk.
            if (!out.removedNumber.empty())
                removeFiles(change.game, QString::fromStdString(out.removedNumber));
            // An added player's number is the class folder's from now on.
            return check(outbox_.sent(change, QString::fromStdString(out.number)));
        }
        throw tooOften();
    });
}

void ClassSender::sendGame(WaitingChange change) {
    const PlayerFolderFiles& files = filesOf(change.game);
    const QString number = finalNumber(change);
    // The list is only looked at here and not written, so neither a lock nor a strong ETag is
    // asked for.
    const DavFile names = dav_.readFile(classUrlOf(server_.url, files.names));
    const classfolder::GameDestination to = classfolder::gameDestination(
        viewOf(names), change.name.toStdString(), number.toStdString());
    using D = classfolder::Destination;
    // A class folder without the list its games were played from is not the class any more (a
    // share that is not mounted, a folder moved away): the game waits.
    if (to.kind == D::NoList) throw folderMissing();
    if (to.kind == D::Damaged) throw damaged(change.game, QStringLiteral("player list"));
    // Holding sets this one game aside with its reason and lets the queue go on, whereas the
    // throws above stop the round and leave everything waiting.
    if (to.kind == D::Gone)
        return check(outbox_.hold(
            change, QStringLiteral("%1 is no longer on the %2 list in the class folder")
                        .arg(change.name, files.title)));
    if (to.kind == D::Other)
        return check(outbox_.hold(
            change, QStringLiteral("the %1 list in the class folder gives %2's number to %3 now")
                        .arg(files.title, change.name, QString::fromStdString(to.otherName))));
    const QString progressPath = files.prefix + number;
    const QUrl progressUrl = classUrlOf(server_.url, progressPath);
    const QUrl detailsUrl = classUrlOf(
        server_.url, QString::fromStdString(records::detailPath(progressPath.toStdString())));
    const records::DetailContents detail = records::parseDetails(change.detail.toStdString());
    // Each waiting game carries exactly one detail record. Another count cannot be mended by
    // trying again, so the game is held.
    if (detail.games.size() != 1)
        return check(outbox_.hold(change, QStringLiteral("the game's record on this computer is "
                                                         "damaged")));
    // Both files are locked together, because one game is written to the two of them.
    withLocks({progressUrl, detailsUrl}, [&](const auto& tokens) {
        for (int i = 0; i < kTries; ++i) {
            const DavFile progress = readNow(progressUrl);
            const DavFile details = readNow(detailsUrl);
            // Files that do not exist yet are passed as empty. change.place tells where an earlier
            // try meant to put the record, so that it can be found instead of being added twice.
            const records::AppendOnce result = records::appendOnce(
                viewOf(progress).value_or(std::string_view()),
                viewOf(details).value_or(std::string_view()), files.reclen,
                std::string_view(change.record.constData(), size_t(change.record.size())),
                detail.games.front(), change.place);
            if (result.outcome == records::AppendOnceOutcome::Full)
                return check(outbox_.hold(
                    change, QStringLiteral("%1's progress file is full").arg(change.name)));
            if (result.outcome != records::AppendOnceOutcome::Added)
                throw damaged(change.game, QStringLiteral("progress file of %1").arg(change.name));
            // No new progress bytes means there is nothing to write to that file, and only the
            // details may be left to do.
            if (result.progress) {
                // Where the record goes: a send whose reply is lost finds it there.
                change.place = result.place;
                check(outbox_.update(change));
                if (!written(progressUrl, bytesOf(*result.progress), progress, tokens)) continue;
            }
            // The details come second. If this write is refused, the next try reads both files
            // again, and the place noted above identifies the record already in the progress file.
            if (result.details && !written(detailsUrl, bytesOf(*result.details), details, tokens))
                continue;
            return check(outbox_.sent(change));
        }
        throw tooOften();
    });
}

// The loop ends because each send either settles the change, as sent or held, or throws; a send
// that returned without doing so would be given the same change again. Changes go in the outbox's
// order, one after another.
void ClassSender::sendWaiting() {
    for (;;) {
        rt::FileError error;
        const std::optional<WaitingChange> next = outbox_.first(error);
        check(error);
        if (!next) return;
        // Checked for each change, so that nothing made for one class is written into another's
        // folder.
        if (QUrl(next->folder) != server_.url) throw waitingElsewhere(next->folder);
        if (next->isGame)
            sendGame(*next);
        else
            sendRosterChange(*next);
    }
}

}  // namespace lexova::classlink
