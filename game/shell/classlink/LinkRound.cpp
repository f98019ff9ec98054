/*
 * Runs one round under a lock file in the mirror folder: check the server, send the outbox, then
 * take the class folder's files. A second round on the same mirror does not wait but returns Busy.
 * A ServerError from a later step ends the round and is returned in the result instead of being
 * thrown.
 */
#include "classlink/LinkRound.h"

#include "classlink/ClassMirror.h"
#include "classlink/ClassPaths.h"
#include "classlink/ClassSender.h"
#include "runtime/FileLock.h"

namespace lexova::classlink {

namespace {
// How the server keeps writes apart, with its player folders made when missing.
WriteGuard prepare(DavClient& dav, const QUrl& url) {
    // Comes first, so a server that is refused gets no player folders.
    const WriteGuard guard = dav.writeCheck(url);
    for (const QString& folder : classFolders()) {
        const QUrl at = classUrlOf(url, folder);
        if (dav.listFolder(at)) continue;
        try {
            dav.makeFolder(at);
        } catch (const ServerError&) {
            // Another device may have made it a moment ago (Apache then refuses with 403).
            if (!dav.listFolder(at)) throw;
        }
    }
    return guard;
}
}  // namespace

RoundResult runRound(DavClient& dav, const RoundPlan& plan, std::optional<WriteGuard>& guard) {
    RoundResult result;
    const rt::FileLock sender(plan.mirror + QStringLiteral("/lexova-sender.lock"),
                              rt::FileLock::Wait::No);
    if (!sender.held()) {
        result.problem = ServerError(ServerError::Kind::Busy,
                                     QStringLiteral("another copy of Lexova on this computer is "
                                                    "sending its changes"));
        return result;
    }
    try {
        // Stays empty when prepare throws, so the next round checks again.
        if (!guard) guard = prepare(dav, plan.url);
        const Outbox outbox(plan.mirror);
        ClassSender(dav, {plan.url, *guard}, outbox).sendWaiting();
        // Reached only when sendWaiting did not throw; mayTake is asked now because sending may
        // have taken a while.
        if (plan.take && plan.mayTake())
            result.took =
                ClassMirror(dav, {plan.url, *guard}, plan.mirror).takeClass(plan.changedHere);
    } catch (const ServerError& error) {
        result.problem = error;
    }
    return result;
}

}  // namespace lexova::classlink
