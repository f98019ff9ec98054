/*
 * Schedules the rounds between the mirror and the class folder, and puts their outcome into words
 * for the menu and the account. Three timers (soon_, retry_, every_) lead to startRound(), which
 * queues one RoundPlan to the worker's thread; the result comes back as a signal to roundEnded(),
 * which updates the state and picks the next timer. The state is touched only in the ClassLink's
 * own thread; the login, behind a mutex, and the atomic madeHere_ flag are what both threads reach
 * directly. No round begins before start() or without a usable address.
 */
#include "classlink/ClassLink.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QThread>

#include "classlink/ChangeQueue.h"
#include "classlink/ClassAddress.h"
#include "classlink/ClassMirror.h"

namespace lexova::classlink {

namespace {
constexpr int kEveryMs = 60000;
// After a change the outbox goes at once; the class folder's files come in at most this often
// then (a whole class playing would keep every computer reading the others' games).
constexpr qint64 kTakeAfterChangeMs = 20000;
// Each further change restarts this wait, so a burst of changes less than 300 ms apart is sent by
// one round.
constexpr int kSoonMs = 300;
// Indexed by the failures in a row, with the last entry repeated: the first failure waits 2 s, the
// third 10 s, the sixth and later ones 120 s. The minute timer runs beside these waits.
constexpr int kRetryMs[] = {2000, 5000, 10000, 30000, 60000, 120000};

QString plural(int n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

// "2 games and 1 change of a player list", or empty.
QString countText(const OutboxCounts& c) {
    QStringList parts;
    if (c.games) parts << plural(c.games, "game", "games");
    if (c.changes) parts << plural(c.changes, "change of a player list", "changes of player lists");
    return parts.join(QStringLiteral(" and "));
}

// The verb follows the sum of both counts: one game alone "is waiting", while one game and one
// change "are".
QString waitingText(const OutboxCounts& c) {
    const QString counted = countText(c);
    if (counted.isEmpty()) return {};
    return QStringLiteral("%1 %2 waiting on this computer")
        .arg(counted, c.games + c.changes == 1 ? "is" : "are");
}

QString heldText(const OutboxCounts& c) {
    if (!c.held) return {};
    return QStringLiteral(" %1 could not go to the class folder and %2 kept on this computer.")
        .arg(plural(c.held, "game or change", "games or changes"), c.held == 1 ? "is" : "are");
}

// Changes that wait for other class folders, for the account.
QString elsewhereText(const LinkState& state) {
    QString text;
    for (const WaitingElsewhere& w : state.elsewhere) {
        text += QStringLiteral(
                    " %1 made on this computer still %2 for the class folder %3: "
                    "they go there once PlayerFolder names it again.")
                    .arg(countText(w.counts),
                         w.counts.games + w.counts.changes == 1 ? "waits" : "wait", w.folder);
    }
    return text;
}
}  // namespace

// The order of the tests decides what is seen. A problem comes before anything that waits, and
// being offline is tested first because only that problem is told together with the counts.
// "Connecting" shows while nothing waits and the outbox has no time of a last step.
QString menuLine(const LinkState& state) {
    const QString waiting = waitingText(state.counts);
    if (state.problem && state.problem->kind() == ServerError::Kind::Offline)
        return waiting.isEmpty() ? QStringLiteral("Offline")
                                 : QStringLiteral("Offline: ") + waiting;
    if (state.problem) return QStringLiteral("Class folder: ") + state.problem->message();
    if (!waiting.isEmpty()) return QStringLiteral("Sending: ") + waiting;
    if (state.inStepAt.isEmpty()) return QStringLiteral("Class folder: connecting");
    if (!state.elsewhere.empty())
        return QStringLiteral("Class folder: in step; changes wait for another class folder");
    return QStringLiteral("Class folder: in step");
}

namespace {
QString accountHere(const LinkState& state) {
    const QString waiting = waitingText(state.counts);
    const QString held = heldText(state.counts);
    if (state.problem && state.problem->kind() == ServerError::Kind::Offline)
        return QStringLiteral("Offline: the class folder cannot be reached. Play goes on%1.%2")
            .arg(waiting.isEmpty() ? QString()
                                   : QStringLiteral("; %1 and go to the class folder when it is "
                                                    "back")
                                         .arg(waiting),
                 held);
    if (state.problem)
        return QStringLiteral("The class folder: %1.%2%3")
            .arg(state.problem->message(),
                 waiting.isEmpty() ? QString() : QStringLiteral(" ") + waiting + QLatin1Char('.'),
                 held);
    if (!waiting.isEmpty())
        return QStringLiteral("Sending to the class folder: %1.%2").arg(waiting, held);
    const QDateTime at = QDateTime::fromString(state.inStepAt, Qt::ISODate);
    return QStringLiteral("In step with the class folder%1.%2")
        .arg(at.isValid() ? QStringLiteral(" at ") + at.toString(QStringLiteral("HH:mm"))
                          : QString(),
             held);
}
}  // namespace

QString account(const LinkState& state) { return accountHere(state) + elsewhereText(state); }

// Called directly from the ClassLink's thread while the worker may be in a round, hence the mutex.
// The round copies the login when it begins, so a new one counts from the next round.
void LinkWorker::setLogin(const Login& login) {
    const std::lock_guard lock(loginMutex_);
    login_ = login;
}

void LinkWorker::stop() {
    if (dav_) dav_->stop();
}

// The client is made here and not in a constructor, so that it comes into being in the link's
// thread. It and guard_ are kept from one round to the next.
void LinkWorker::round(RoundPlan plan) {
    if (!dav_) dav_ = std::make_unique<DavClient>();
    {
        const std::lock_guard lock(loginMutex_);
        dav_->setLogin(login_);
    }
    emit ended(runRound(*dav_, plan, guard_));
}

ClassLink::ClassLink(const QString& value, QObject* parent)
    : QObject(parent), mirror_(mirrorFolder(value)) {
    // Both types cross between the threads in queued calls, which Qt can only deliver for
    // registered types.
    qRegisterMetaType<RoundPlan>();
    qRegisterMetaType<RoundResult>();
    state_.folder = value.trimmed();
    const ClassAddress address = classFolderAddress(value);
    url_ = address.url;
    if (const QString why = makeMirrorFolders(mirror_); !why.isEmpty())
        state_.problem = ServerError(ServerError::Kind::Damaged, why);
    // Set after the folder problem, so the address problem is the one shown when both occur. It
    // also stays, because startRound() refuses an empty address; a folder problem lasts until the
    // first round reports its own outcome.
    if (url_.isEmpty()) state_.problem = ServerError(ServerError::Kind::Refused, address.problem);

    thread_ = new QThread(this);
    // Made without a parent, since Qt does not move an object that has one to another thread. It
    // is deleted through the thread's finished signal instead.
    worker_ = new LinkWorker;
    worker_->moveToThread(thread_);
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    connect(worker_, &LinkWorker::ended, this, &ClassLink::roundEnded);
    thread_->start();

    soon_.setSingleShot(true);
    connect(&soon_, &QTimer::timeout, this, &ClassLink::startRound);
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, &ClassLink::syncNow);
    every_.setInterval(kEveryMs);
    connect(&every_, &QTimer::timeout, this, &ClassLink::syncNow);
    every_.start();
    connect(&LinkNotices::instance(), &LinkNotices::changedHere, this, &ClassLink::changed);
    state_.elsewhere = waitingInOtherCopies(mirror_);
    tell();
}

ClassLink::~ClassLink() {
    // Changes that wait stay in the outbox for the next start; a slow server never keeps the
    // program from ending.
    QMetaObject::invokeMethod(worker_, "stop", Qt::QueuedConnection);
    // The wait is needed because thread_ is a child of this object, and destroying a QThread that
    // still runs ends the program with a fatal error.
    thread_->quit();
    thread_->wait();
}

void ClassLink::setLogin(const Login& login) { worker_->setLogin(login); }

void ClassLink::start() {
    started_ = true;
    syncNow();
}

void ClassLink::changed() {
    *madeHere_ = true;  // a round taking files stops, and sends this first
    // The running round may already be past the outbox, so another must follow it. Should soon_
    // fire before that round ends, startRound() sets the same flag.
    if (state_.rounding) again_ = true;
    tell();
    retry_.stop();
    soon_.start(kSoonMs);
}

void ClassLink::syncNow() {
    // Stays set until a round has really taken the files, so a failed or interrupted round does
    // not lose the request.
    takeNow_ = true;
    if (state_.rounding) {
        again_ = true;
        return;
    }
    soon_.start(0);
}

void ClassLink::startRound() {
    if (url_.isEmpty() || !started_) return;
    if (state_.rounding) {
        again_ = true;
        return;
    }
    *madeHere_ = false;
    // Both flags are cleared before the round is queued: a change made from here on sets them
    // again, and so is noticed by this round or followed by another.
    again_ = false;
    RoundPlan plan;
    plan.url = url_;
    plan.mirror = mirror_;
    // After files were taken at 10:00:00, a change at 10:00:12 is only sent, while one at 10:00:25
    // also brings the class folder's files in.
    plan.take = takeNow_ || QDateTime::currentMSecsSinceEpoch() - takenAt_ >= kTakeAfterChangeMs;
    // Asked in this thread before the round: whether a game is played now.
    const bool mayTake = mayTake_();
    plan.mayTake = [mayTake] { return mayTake; };
    // The lambda holds a share of the flag itself, not a pointer to this object, because it is
    // called in the worker's thread.
    plan.changedHere = [made = madeHere_] { return made->load(); };
    state_.rounding = true;
    QMetaObject::invokeMethod(worker_, "round", Qt::QueuedConnection,
                              Q_ARG(lexova::classlink::RoundPlan, plan));
}

void ClassLink::roundEnded(const RoundResult& result) {
    state_.rounding = false;
    ++roundsEnded_;
    state_.problem = result.problem;
    // A round that did not take leaves takeNow_ and takenAt_ as they were, so the wish to take
    // carries over to the next round.
    if (result.took) {
        takeNow_ = false;
        takenAt_ = QDateTime::currentMSecsSinceEpoch();
    }
    if (result.problem) {
        retry_.start(kRetryMs[std::min<size_t>(retries_, std::size(kRetryMs) - 1)]);
        ++retries_;
    } else {
        retries_ = 0;
    }
    // After a problem the follow-up is left to retry_. The timer must be started before tell(),
    // because waitInStep() looks at soon_ when the signal arrives, and would otherwise stop
    // waiting one round too early.
    if (again_ && !result.problem) soon_.start(0);
    tell();
}

// An outbox that cannot be read leaves the earlier counts and time in place. The signal goes out
// all the same, since waitInStep() depends on it.
void ClassLink::tell() {
    rt::FileError error;
    if (const auto contents = Outbox(mirror_).read(error)) {
        state_.counts = countsOf(*contents);
        state_.inStepAt = contents->inStepAt;
    }
    emit stateChanged();
}

bool ClassLink::waitInStep(int ms) {
    if (url_.isEmpty()) return false;
    syncNow();
    // A round begun before the link started (it waits for the login) ends later.
    const long long before = started_ ? roundsEnded_ : 0;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    // If a round was already running, its end raises the count but also starts soon_, so the loop
    // goes on until the following round ends. If it ended with a problem, soon_ is not started and
    // the wait is over.
    const auto watch = connect(this, &ClassLink::stateChanged, &loop, [&] {
        // The round asked for here, and any that follows for changes made meanwhile.
        if (roundsEnded_ > before && !state_.rounding && !soon_.isActive()) loop.quit();
    });
    limit.start(ms);
    loop.exec();
    disconnect(watch);
    // After a timeout the round may still be running, which counts as not in step. takeNow_ still
    // being set means that no round has taken the files since they were asked for.
    return !state_.problem && !state_.rounding &&
           state_.counts.games + state_.counts.changes == 0 && !takeNow_;
}

}  // namespace lexova::classlink
