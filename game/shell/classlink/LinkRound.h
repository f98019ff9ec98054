#pragma once
// One round of keeping this computer in step with the class folder: the outbox out, then, when a
// take is due and allowed, the class folder's files in. One copy of the program on this computer
// talks to the server at a time; the others' changes wait in the same outbox and go with its next
// round.

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

#include "classlink/DavClient.h"

namespace lexova::classlink {

struct RoundPlan {
    QUrl url;           // the class folder
    QString mirror;     // this computer's copy
    bool take = false;  // take the class folder's files after sending, if allowed
    std::function<bool()> mayTake = [] { return true; };  // not while a game is played
    std::function<bool()> changedHere = [] { return false; };
};

struct RoundResult {
    bool took = false;                   // the copy is the class folder's now
    std::optional<ServerError> problem;  // why the round stopped
};

// `guard` is how the server keeps writes apart once checked (kept between rounds).
RoundResult runRound(DavClient& dav, const RoundPlan& plan, std::optional<WriteGuard>& guard);

}  // namespace lexova::classlink
