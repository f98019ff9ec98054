#pragma once
// This program's link to the class folder named by PlayerFolder: it keeps this computer's copy
// and the class folder in step. After each change made here, when asked (the Teachers window),
// and every minute, the outbox is sent and then the class folder's files are taken; when the
// server cannot be reached, play goes on and the link tries again, waiting longer each time. The
// requests run in a thread of the link's own, so a slow server never holds up a window.

#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "classlink/DavClient.h"
#include "classlink/LinkRound.h"
#include "classlink/Outbox.h"

class QThread;

namespace lexova::classlink {

struct LinkState {
    QString folder;                      // the address as set
    std::optional<ServerError> problem;  // of the last round, or why the address is not used
    OutboxCounts counts;
    QString inStepAt;                         // when this computer was last in step, ISO time
    std::vector<WaitingElsewhere> elsewhere;  // changes that wait for other class folders (read
                                              // once: only another PlayerFolder changes them)
    bool rounding = false;
};

// The state in words: the menu's short line and a fuller account.
QString menuLine(const LinkState& state);
QString account(const LinkState& state);

class LinkWorker;

class ClassLink : public QObject {
    Q_OBJECT
  public:
    // `value`: PlayerFolder as set, a web address.
    explicit ClassLink(const QString& value, QObject* parent = nullptr);
    ~ClassLink() override;

    const LinkState& state() const { return state_; }
    // `test()` says whether the copy's files may be replaced now (not while a game is played).
    void takeOnlyWhen(std::function<bool()> test) { mayTake_ = std::move(test); }
    void setLogin(const Login& login);
    // Lets the rounds begin (once the login is known); until then they wait.
    void start();

    // A change was made on this computer: it goes soon.
    void changed();
    // Sends and takes now (a round that is running is followed by another).
    void syncNow();
    // Runs the events until the round asked for now has ended, `ms` at most; whether the copy
    // is in step with the class folder then.
    bool waitInStep(int ms);

  signals:
    void stateChanged();

  private:
    void startRound();
    void roundEnded(const RoundResult& result);
    void tell();

    QString mirror_;
    QUrl url_;
    LinkState state_;
    std::function<bool()> mayTake_ = [] { return true; };
    QThread* thread_ = nullptr;
    LinkWorker* worker_ = nullptr;
    QTimer soon_;
    QTimer every_;
    QTimer retry_;
    bool started_ = false;
    bool again_ = false;
    bool takeNow_ = true;
    qint64 takenAt_ = 0;
    int retries_ = 0;
    long long roundsEnded_ = 0;
    std::shared_ptr<std::atomic<bool>> madeHere_ = std::make_shared<std::atomic<bool>>(false);
};

// Runs in the link's thread: the requests of one round at a time.
class LinkWorker : public QObject {
    Q_OBJECT
  public:
    void setLogin(const Login& login);
  public slots:
    // The program is ending: the request under way ends now, and no other is made.
    void stop();
    void round(lexova::classlink::RoundPlan plan);
  signals:
    void ended(lexova::classlink::RoundResult result);

  private:
    std::unique_ptr<DavClient> dav_;
    std::optional<WriteGuard> guard_;
    std::mutex loginMutex_;
    Login login_;
};

}  // namespace lexova::classlink

Q_DECLARE_METATYPE(lexova::classlink::RoundPlan)
Q_DECLARE_METATYPE(lexova::classlink::RoundResult)
