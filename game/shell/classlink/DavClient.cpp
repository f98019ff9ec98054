/*
 * Turns WebDAV requests into plain blocking calls. Each public operation builds its headers and
 * body and passes them to send, which runs a local event loop until the reply ends and hands back
 * the status, body and headers. Statuses that belong to normal work, such as 404 on a read, 412 on
 * a write or 423 on a lock, become return values; the others that are not a success mostly go
 * through failure, which picks the kind and the message. The reply under way is kept in current_,
 * which lets stop abort it. A token from lockFile is passed on to the write or removal and then to
 * unlockFile.
 */
#include "classlink/DavClient.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUuid>
#include <QXmlStreamReader>

namespace lexova::classlink {

namespace {
// Qt counts this from the last bytes moved, not from the start, so a slow transfer that keeps
// moving is not cut off.
constexpr int kTimeoutMs = 20000;

// The text in what completes the sentence of the default case: 500 with "save a file" gives "the
// server could not save a file (it answered 500)".
ServerError failure(int status, const QString& what) {
    using K = ServerError::Kind;
    switch (status) {
        case 401:
            return {K::Login,
                    QStringLiteral("the server asks for a login: sign in to the class folder")};
        case 403:
            return {K::Forbidden,
                    QStringLiteral("the server does not let this login change the class folder")};
        // WebDAV answers 409 when the parent folder of a new file or folder does not exist, so it
        // means the same as 404 here. Callers for which 404 is a normal answer test for it before
        // they call failure.
        case 404:
        case 409:
            return folderMissing();
        // Reached from writes and removals; lockFile handles its own 423 and returns an empty
        // token.
        case 423:
            return {K::Busy, QStringLiteral("another device is changing the same file")};
        case 507:
            return {K::Full, QStringLiteral("the server has no room left for the class folder")};
        default:
            return {
                K::Server,
                QStringLiteral("the server could not %1 (it answered %2)").arg(what).arg(status)};
    }
}

ServerError tooLarge() {
    return {ServerError::Kind::Damaged,
            QStringLiteral("a file in the class folder is larger than any class file")};
}

bool ok(int status) { return status >= 200 && status < 300; }

// A folder is told from a file by the collection element inside resourcetype, so both properties
// are needed.
const QByteArray kPropfindEtags =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<D:propfind xmlns:D=\"DAV:\"><D:prop><D:getetag/><D:resourcetype/></D:prop></D:propfind>";

const QByteArray kLockInfo =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><D:lockinfo xmlns:D=\"DAV:\">"
    "<D:lockscope><D:exclusive/></D:lockscope><D:locktype><D:write/></D:locktype>"
    "<D:owner>Lexova</D:owner></D:lockinfo>";

// The entries of a PROPFIND answer: href, whether a collection, ETag.
struct Entry {
    QString href;
    bool collection = false;
    QByteArray etag;
};

// Elements are matched by namespace and local name, so the prefix a server chooses (D:, d: or
// none) does not matter. Well-formed XML without a response element gives an empty list, not
// nullopt.
std::optional<std::vector<Entry>> entriesOf(const QByteArray& xml) {
    std::vector<Entry> entries;
    QXmlStreamReader reader(xml);
    std::optional<Entry> entry;
    const QString dav = QStringLiteral("DAV:");
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.namespaceUri() == dav) {
            const auto name = reader.name();
            if (name == QLatin1String("response")) {
                entry = Entry{};
            } else if (entry && name == QLatin1String("href") && entry->href.isEmpty()) {
                // The first href of a response names the entry; a later one, nested in a property,
                // must not replace it.
                entry->href = reader.readElementText().trimmed();
            } else if (entry && name == QLatin1String("collection")) {
                entry->collection = true;
            } else if (entry && name == QLatin1String("getetag")) {
                entry->etag = reader.readElementText().trimmed().toUtf8();
            }
        } else if (reader.isEndElement() && reader.namespaceUri() == dav &&
                   reader.name() == QLatin1String("response") && entry) {
            entries.push_back(*entry);
            entry.reset();
        }
    }
    // XML that is cut short counts as an error too, so half a listing is never taken for a folder
    // with fewer files.
    if (reader.hasError()) return std::nullopt;
    return entries;
}
}  // namespace

// The text is stored as UTF-8, which message() decodes again.
ServerError::ServerError(Kind kind, const QString& message)
    : std::runtime_error(message.toStdString()), kind_(kind) {}

ServerError folderMissing() {
    return {ServerError::Kind::Missing,
            QStringLiteral("the class folder is not on the server at that address")};
}

bool isStrong(const QByteArray& etag) { return !etag.isEmpty() && !etag.startsWith("W/"); }

DavClient::DavClient(Login login)
    : network_(std::make_unique<QNetworkAccessManager>()), login_(std::move(login)) {
    // A redirect comes back as its own 3xx status, which ok rejects.
    network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // send owns each reply through a unique_ptr, so the manager must not delete it as well.
    network_->setAutoDeleteReplies(false);
    // The login is given when the server asks for one, once for each request: a wrong one ends
    // in 401 rather than in asking again and again.
    QObject::connect(network_.get(), &QNetworkAccessManager::authenticationRequired,
                     [this](QNetworkReply* reply, QAuthenticator* authenticator) {
                         if (login_.empty() || reply->property("lexovaLoginGiven").toBool()) return;
                         reply->setProperty("lexovaLoginGiven", true);
                         authenticator->setUser(login_.user);
                         authenticator->setPassword(login_.password);
                     });
}

DavClient::~DavClient() = default;

// Aborting makes the reply finish, which ends the loop in send. The flag is set first so that a
// request started afterwards is refused; current_ clears itself when its reply is destroyed, so
// between requests there is nothing to abort.
void DavClient::stop() {
    stopped_ = true;
    if (current_) current_->abort();
}

// Returns an Answer for error statuses too and leaves their meaning to the caller. It throws when
// the client is stopped, the body is too large or no HTTP status arrived.
DavClient::Answer DavClient::send(const QByteArray& method, const QUrl& url,
                                  const std::map<QByteArray, QByteArray>& headers,
                                  const QByteArray& body) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(kTimeoutMs);
    for (const auto& [name, value] : headers) request.setRawHeader(name, value);
    if (stopped_) throw ServerError(ServerError::Kind::Offline, QStringLiteral("Lexova is ending"));
    std::unique_ptr<QNetworkReply> reply(network_->sendCustomRequest(request, method, body));
    current_ = reply.get();
    QEventLoop loop;
    bool large = false;
    QByteArray received;
    // The loop is the context object, so this connection ends with it, before the reply is
    // destroyed.
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        received += reply->readAll();
        // Checked while the data arrives, so an endless body is dropped early. Exactly 16777216
        // bytes still pass; one more does not.
        if (received.size() > kMostBytes) {
            large = true;
            reply->abort();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished will not signal again, and the loop would then wait
    // forever.
    if (!reply->isFinished()) loop.exec();
    // Must come before the status is read: an aborted reply can still carry a 200, and its cut
    // body would pass for the whole file.
    if (large) throw tooLarge();
    received += reply->readAll();
    if (received.size() > kMostBytes) throw tooLarge();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without a status there was no HTTP answer at all: no connection, a timeout or an abort. A
    // certificate problem is told apart because trying again later does not cure it.
    if (!status.isValid()) {
        const auto error = reply->error();
        if (error == QNetworkReply::SslHandshakeFailedError)
            throw ServerError(ServerError::Kind::Refused,
                              QStringLiteral("the server's certificate is not one this computer "
                                             "trusts (%1)")
                                  .arg(reply->errorString()));
        throw ServerError(ServerError::Kind::Offline,
                          QStringLiteral("the server cannot be reached"));
    }
    Answer answer;
    answer.status = status.toInt();
    answer.body = std::move(received);
    // Header names are case-insensitive, so they are stored in one form: "ETag" and "Etag" are
    // both found as "etag".
    for (const auto& [name, value] : reply->rawHeaderPairs())
        answer.headers[name.toLower()] = value;
    return answer;
}

// An empty file and a missing one differ: the first has bytes of size zero, the second has no
// bytes at all.
DavFile DavClient::readFile(const QUrl& url) {
    const Answer a = send("GET", url);
    if (a.status == 404) return {};
    if (!ok(a.status)) throw failure(a.status, QStringLiteral("read a file"));
    const auto etag = a.headers.find("etag");
    return {a.body, etag == a.headers.end() ? QByteArray() : etag->second};
}

// With a strong ETag, the file must still be the version that was read. With neither a strong ETag
// nor a lock, the file must not exist yet. With a lock alone, the token is the only condition
// sent.
bool DavClient::writeFile(const QUrl& url, const QByteArray& bytes, const QByteArray& etag,
                          const QByteArray& token) {
    std::map<QByteArray, QByteArray> headers{{"Content-Type", "application/octet-stream"}};
    // The server checks that the token still holds, so a lock that ran out makes the write fail
    // instead of going through unprotected. The token abc is sent as (<abc>).
    if (!token.isEmpty()) headers["If"] = "(<" + token + ">)";
    if (isStrong(etag))
        headers["If-Match"] = etag;
    else if (token.isEmpty())
        headers["If-None-Match"] = "*";
    const Answer a = send("PUT", url, headers, bytes);
    if (a.status == 412) return false;
    if (!ok(a.status)) throw failure(a.status, QStringLiteral("save a file"));
    return true;
}

void DavClient::removeFile(const QUrl& url, const QByteArray& token) {
    std::map<QByteArray, QByteArray> headers;
    if (!token.isEmpty()) headers["If"] = "(<" + token + ">)";
    const Answer a = send("DELETE", url, headers);
    // A file that is already gone counts as removed, so a removal can be repeated.
    if (!ok(a.status) && a.status != 404) throw failure(a.status, QStringLiteral("remove a file"));
}

void DavClient::makeFolder(const QUrl& url) {
    const Answer a = send("MKCOL", url);
    // MKCOL answers 405 when something already exists at the address, so making a folder twice is
    // no error.
    if (!ok(a.status) && a.status != 405) throw failure(a.status, QStringLiteral("make a folder"));
}

std::optional<std::map<QString, QByteArray>> DavClient::listFolder(const QUrl& url) {
    const Answer a =
        send("PROPFIND", url, {{"Depth", "1"}, {"Content-Type", "application/xml; charset=utf-8"}},
             kPropfindEtags);
    if (a.status == 404) return std::nullopt;
    // A listing must be a 207 Multi-Status; a plain 200, such as a web page, is refused although
    // ok would accept it.
    if (a.status != 207) throw failure(a.status, QStringLiteral("list the class folder"));
    const auto entries = entriesOf(a.body);
    if (!entries)
        throw ServerError(ServerError::Kind::Server,
                          QStringLiteral("the server answered a listing that is not one"));
    std::map<QString, QByteArray> files;
    // The folder's URL must end in '/', or each remainder would begin with a slash and be passed
    // over below. Paths are compared in encoded form: with the folder /class/a/, the href
    // /class/a/x%20y leaves x%20y, which becomes the name "x y".
    const QString folderPath = url.path(QUrl::FullyEncoded);
    for (const Entry& e : *entries) {
        if (e.collection) continue;
        // Servers may send an href as a path or as a full URL; resolving it against the folder
        // handles both.
        const QUrl at = url.resolved(QUrl(e.href, QUrl::StrictMode));
        if (!at.isValid() || at.scheme() != url.scheme() || at.host() != url.host() ||
            at.port() != url.port())
            continue;
        const QString path = at.path(QUrl::FullyEncoded);
        if (!path.startsWith(folderPath)) continue;
        const QString encoded = path.mid(folderPath.size());
        if (encoded.contains(QLatin1Char('/'))) continue;
        const QString name = QUrl::fromPercentEncoding(encoded.toUtf8());
        // An encoded slash (%2F) appears only after decoding, so the name is tested again here. An
        // empty name is the folder's own entry.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
            continue;
        files[name] = e.etag;
    }
    return files;
}

QByteArray DavClient::lockFile(const QUrl& url) {
    const Answer a = send(
        "LOCK", url, {{"Timeout", "Second-15"}, {"Content-Type", "application/xml; charset=utf-8"}},
        kLockInfo);
    if (a.status == 423) return {};
    if (!ok(a.status)) throw failure(a.status, QStringLiteral("lock a file"));
    const auto header = a.headers.find("lock-token");
    // The header carries the token in angle brackets. It is kept bare, because writeFile,
    // removeFile and unlockFile each add their own.
    QByteArray token = header == a.headers.end() ? QByteArray() : header->second.trimmed();
    if (token.startsWith('<')) token = token.mid(1);
    if (token.endsWith('>')) token.chop(1);
    // An empty token already means that another device holds the lock, so a missing one has to be
    // an exception.
    if (token.isEmpty())
        throw ServerError(ServerError::Kind::Refused,
                          QStringLiteral("the server locked a file without a lock token"));
    return token;
}

// The answer's status is not looked at and a ServerError is swallowed, so a failed unlock does not
// hide the result of the work done under the lock.
void DavClient::unlockFile(const QUrl& url, const QByteArray& token) {
    try {
        send("UNLOCK", url, {{"Lock-Token", "<" + token + ">"}});
    } catch (const ServerError&) {
        // The lock ends by itself within 15 seconds.
    }
}

WriteGuard DavClient::writeCheck(const QUrl& folder) {
    const Answer options = send("OPTIONS", folder);
    if (!ok(options.status)) throw failure(options.status, QStringLiteral("be reached"));
    const auto dav = options.headers.find("dav");
    // The DAV header lists compliance classes, and class 2 means locking. "1, 2" splits into "1"
    // and " 2", hence the trim.
    if (dav != options.headers.end())
        for (const QByteArray& c : dav->second.split(','))
            if (c.trimmed() == "2") return WriteGuard::Locks;
    // A name of its own: two devices connecting at once never touch the same file.
    const QUrl probe = folder.resolved(QUrl(QStringLiteral("lexova-write-check-") +
                                            QUuid::createUuid().toString(QUuid::WithoutBraces)));
    // If-Match: * demands that the file exists, and this one does not. A server that checks
    // conditions must answer 412 and leaves nothing behind; one that accepts the write ignores
    // them, and the new file is removed again.
    const Answer put = send("PUT", probe, {{"If-Match", "*"}}, {});
    if (put.status == 412) return WriteGuard::Etags;
    if (!ok(put.status)) throw failure(put.status, QStringLiteral("be written to"));
    removeFile(probe);
    throw ServerError(ServerError::Kind::Refused,
                      QStringLiteral("this server neither locks files nor checks that a file is "
                                     "unchanged before it is written (ETags), so two devices could "
                                     "write over each other: Lexova does not use it"));
}

}  // namespace lexova::classlink
