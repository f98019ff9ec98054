/*
 * Carries a finished game from the record in play to the player's files, and a player's files to
 * the report window. getplname fixes the player first; finsave and the report then work under that
 * name and number. Saving runs under a lock file: the game is queued for the class folder if there
 * is one, then appended locally, and the queued copy is withdrawn or confirmed by how the append
 * ended. Failures are collected under the lock and reported after it.
 */
#include "frame/ProgressService.h"

#include <QLocale>

#include "classfolder/GameDestination.h"
#include "classlink/ChangeQueue.h"
#include "frame/HelpAndMessages.h"
#include "frame/RepForm.h"
#include "records/DetailFile.h"
#include "records/ProgressFile.h"
#include "report/ProgressReport.h"
#include "roster/Roster.h"
#include "runtime/FileLock.h"

namespace lexova {

// The panel texts are copied, so `texts` need not outlive the call; messages and repForm are kept
// by reference and must.
ProgressService::ProgressService(HelpAndMessages& messages, RepForm& repForm, GameKind kind,
                                 QString pupilprefix, QString lockfile, int reclen,
                                 const PanelTexts& texts)
    : messages_(messages),
      repForm_(repForm),
      kind_(kind),
      pupilprefix_(std::move(pupilprefix)),
      lockfile_(std::move(lockfile)),
      reclen_(reclen),
      reportCaption_(QString::fromStdString(texts.reportCaption)),
      progressFileFull_(QString::fromStdString(texts.progressFileFull)) {}

// Name and number are taken from the same entry, so they always belong together. A report passes
// through here too and so also sets the player that finsave records under.
void ProgressService::getplname(const QString& entry) {
    playername_ = roster::namePart(entry);
    playerid_ = roster::numberPart(entry);
}

void ProgressService::finsave(records::GameDetail detail) { savepup(playerid_, std::move(detail)); }

// `pup` has to be the current playerid_: the queued entry and playerStillHere use the members, not
// this argument. An entry without a player number is left unrecorded, with no message.
void ProgressService::savepup(const QString& pup, records::GameDetail detail) {
    if (!roster::isPlayerNumber(pup)) return;
    const QString f = pupilprefix_ + pup;
    messages_.isfile(f);  // a failing search ends the program before anything is written
    const QString details = QString::fromStdString(records::detailPath(f.toStdString()));
    // Declared outside the block so that the messages below, which may wait for the user, come
    // after the lock is gone.
    records::AppendResult result;
    rt::FileError detailError;
    rt::FileError queueError;
    {
        // Another copy of the program may be appending a game of the same player right now.
        const rt::FileLock lock(lockfile_);
        // Stays 0 without a queue or without the lock, and then there is nothing to withdraw or
        // confirm.
        long long queued = 0;
        if (lock.held() && queue_) {
            // The class folder's copy of the game first: its place there is the server's.
            detail.game = 1;
            const std::vector<uint8_t> record = gamerec_.encode(reclen_);
            queueError = queue_->game(
                roster::makeEntry(playername_, playerid_),
                QByteArray(reinterpret_cast<const char*>(record.data()), qsizetype(record.size())),
                QByteArray::fromStdString(records::detailLine(detail)), queued);
        }
        // The order matters: a game that could not be locked or queued is not appended here
        // either, so the two copies do not drift apart.
        if (!lock.held())
            result = {records::AppendStatus::Failed, lock.error(), 0};
        else if (queueError.failed())
            result = {records::AppendStatus::Failed, queueError, 0};
        else if (queue_ && !playerStillHere())
            result = {};  // the class link keeps it for the class folder to decide
        else
            result = records::appendProgress(f, reclen_, gamerec_);
        // The place the append gave replaces the 1 used for the queue: for a fifth game the queued
        // detail says 1 and the local one 5.
        if (result.status == records::AppendStatus::Saved && result.game > 0) {
            detail.game = result.game;
            detailError = records::appendDetail(details, detail);
        }
        if (queued && result.status != records::AppendStatus::Saved) queue_->withdraw(queued);
        if (queued && result.status == records::AppendStatus::Saved) queue_->madeHere();
    }
    if (detailError.failed()) {
        // The game itself is saved; only its choices are missing, and the class view says so.
        messages_.reportFileFailure(detailError, details, rt::FileAction::Save);
    } else if (result.status == records::AppendStatus::Failed) {
        // A queue failure names the outbox; a lock or append failure names the progress file.
        messages_.reportFileFailure(result.error, queueError.failed() ? queue_->outboxPath() : f,
                                    rt::FileAction::Save);
    } else if (result.status == records::AppendStatus::Full) {
        messages_.alert(progressFileFull_.arg(f), {});
    }
}

bool ProgressService::playerStillHere() const {
    rt::FileError error;
    // Read afresh at every call, since the file may have changed during the game. `bytes` must
    // live until the answer is worked out, as `names` only points into it.
    const auto bytes = rt::readBytes(namesfile_, error);
    const auto names = bytes ? std::optional<std::string_view>(std::string_view(
                                   bytes->constData(), static_cast<size_t>(bytes->size())))
                             : std::nullopt;
    return classfolder::gameDestination(names, playername_.toStdString(), playerid_.toStdString())
               .kind == classfolder::Destination::Player;
}

void ProgressService::pupreport(const QString& entry, std::string_view wordtext, short wordcount) {
    getplname(entry);
    const QString f = pupilprefix_ + playerid_;
    // The number is tested first, so no file search is made for an entry without one.
    if (!roster::isPlayerNumber(playerid_) || !messages_.isfile(f)) {
        messages_.smess(report::noReportMessage(playername_));
        return;
    }
    records::ReadResult read = records::readProgress(f, reclen_);
    if (read.error.failed()) {
        messages_.reportFileFailure(read.error, f, rt::FileAction::Read);
        return;
    }
    report::ReportInput input;
    input.kind = kind_;
    input.playername = playername_;
    input.games = std::move(read.games);
    input.wordtext = wordtext;
    input.wordcount = wordcount;
    input.locale = QLocale::system();
    // The text has to be stored before showText, which shows what RepForm holds.
    repForm_.setReporttext(report::buildReport(input));
    repForm_.showText(reportCaption_);
}

}  // namespace lexova
