#pragma once
// Sends the outbox's changes to the class folder, in order, each with the rules every client of a
// class folder keeps (classfolder/, records/AppendOnce.h): read the file as it is now, apply the
// change to that, and write it back only if nobody changed it meanwhile; when somebody did, read
// it again and apply again. Where the server has WebDAV locks, the files a change writes are
// locked while it is made, since a server may check If-Match apart from the write itself. A
// change whose reply was lost is recognised when it is sent again, so it reaches the folder once.

#include <QUrl>
#include <functional>

#include "classlink/DavClient.h"
#include "classlink/Outbox.h"

namespace lexova::classlink {

struct ClassServer {
    QUrl url;  // the class folder, ending in '/'
    WriteGuard guard = WriteGuard::Locks;
};

class ClassSender {
  public:
    ClassSender(DavClient& dav, ClassServer server, const Outbox& outbox);
    // Sends every waiting change for this class folder, oldest first; throws a ServerError at the
    // first that cannot go now (it stays first in the outbox). A change that waits for another
    // class folder stops it too: it is never sent here.
    void sendWaiting();

  private:
    DavFile readNow(const QUrl& url);
    void withLocks(const std::vector<QUrl>& urls,
                   const std::function<void(const std::map<QString, QByteArray>& tokens)>& work);
    bool written(const QUrl& url, const QByteArray& bytes, const DavFile& file,
                 const std::map<QString, QByteArray>& tokens);
    std::set<long long> numbersWithFiles(GameKind game);
    void sendRosterChange(WaitingChange change);
    void sendGame(WaitingChange change);
    void removeFiles(GameKind game, const QString& number);
    QString finalNumber(const WaitingChange& change);

    DavClient& dav_;
    ClassServer server_;
    const Outbox& outbox_;
};

// Changes that wait for a class folder other than `url` (connect to that one first).
ServerError waitingElsewhere(const QString& folder);

}  // namespace lexova::classlink
