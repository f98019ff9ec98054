#pragma once
// The progress of the chosen player: the record of the game in play (`gamerec`), saved to the
// player's progress file when the game ends (`finsave`), and the progress report of all the
// player's games (`pupreport`), shown in RepForm.

#include <QString>
#include <memory>
#include <string_view>

#include "play/GameConfig.h"
#include "records/GameDetail.h"
#include "records/GameRecord.h"

namespace lexova::classlink {
class ChangeQueue;
}

namespace lexova {

class HelpAndMessages;
class RepForm;

class ProgressService {
  public:
    // pupilprefix and lockfile are full paths; reclen is the record length of kind's games;
    // texts give the report window's caption and the message of a full progress file.
    ProgressService(HelpAndMessages& messages, RepForm& repForm, GameKind kind, QString pupilprefix,
                    QString lockfile, int reclen, const PanelTexts& texts);

    const QString& pupilprefix() const { return pupilprefix_; }
    // With a class folder, every game is queued for it too (classlink/ChangeQueue.h), and
    // recorded here only while `namesfile` still gives its number to its player.
    void queueGamesIn(std::shared_ptr<const classlink::ChangeQueue> queue, QString namesfile) {
        queue_ = std::move(queue);
        namesfile_ = std::move(namesfile);
    }
    int reclen() const { return reclen_; }

    GameRecord& gamerec() { return gamerec_; }
    const GameRecord& gamerec() const { return gamerec_; }

    // The player of a roster entry: the name and number that games are recorded under.
    void getplname(const QString& entry);
    const QString& playername() const { return playername_; }
    const QString& playerid() const { return playerid_; }

    // Appends the ended game's record to the player's progress file, and its detail (which
    // takes the record's place in the file) to the detail file beside it.
    void finsave(records::GameDetail detail);
    // The report of the player of `entry`, counted against the game's word list (each word
    // padded to 6 characters).
    void pupreport(const QString& entry, std::string_view wordtext, short wordcount);

  private:
    void savepup(const QString& pup, records::GameDetail detail);
    // Under the lock: whether this computer's copy holds the player the game was played by, as
    // the window showed it (a copy brought in step meanwhile may give the number to another).
    bool playerStillHere() const;

    HelpAndMessages& messages_;
    RepForm& repForm_;
    GameKind kind_;
    QString pupilprefix_;
    QString lockfile_;
    int reclen_;
    QString reportCaption_;
    QString progressFileFull_;
    GameRecord gamerec_;
    QString playername_;
    QString playerid_;
    QString namesfile_;
    std::shared_ptr<const classlink::ChangeQueue> queue_;
};

}  // namespace lexova
