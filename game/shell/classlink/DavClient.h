#pragma once
// The class folder's files over WebDAV: read a file with its ETag, lock it, write it only if
// nobody changed it meanwhile (under the lock, and If-Match with the ETag it was read with or
// If-None-Match: * for a new file), list a folder. Each call waits for its answer, so the class
// link runs it in a thread of its own; the command line runs it directly.
//
// Every failure is a ServerError whose message a teacher can act on. Nothing is ever followed to
// another address (no redirects), no answer is taken from a cache, and no file larger than any
// class file is read.

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

namespace lexova::classlink {

class ServerError : public std::runtime_error {
  public:
    enum class Kind { Offline, Login, Forbidden, Missing, Full, Damaged, Busy, Refused, Server };
    ServerError(Kind kind, const QString& message);
    Kind kind() const { return kind_; }
    QString message() const { return QString::fromUtf8(what()); }

  private:
    Kind kind_;
};

// The class folder, or one of its player folders, is not where it was.
ServerError folderMissing();

struct Login {
    QString user;
    QString password;
    bool empty() const { return user.isEmpty(); }
};

struct DavFile {
    std::optional<QByteArray> bytes;  // nullopt: no such file
    QByteArray etag;
};

// How the server keeps two writers apart.
enum class WriteGuard { Locks, Etags };

// The most a file of a class folder can hold, with room to spare: a progress file of 32767
// games is 2 MB, its detail file about 7 MB.
inline constexpr qint64 kMostBytes = 16 * 1024 * 1024;

// A strong ETag, which If-Match can match; a weak one (W/"...") or none cannot be written against.
bool isStrong(const QByteArray& etag);

class DavClient {
  public:
    explicit DavClient(Login login = {});
    ~DavClient();

    void setLogin(Login login) { login_ = std::move(login); }
    // Ends the request under way and refuses every later one: the program is ending.
    void stop();

    DavFile readFile(const QUrl& url);
    // False when the file changed meanwhile (412).
    bool writeFile(const QUrl& url, const QByteArray& bytes, const QByteArray& etag = {},
                   const QByteArray& token = {});
    void removeFile(const QUrl& url, const QByteArray& token = {});
    void makeFolder(const QUrl& url);
    // The files right inside a folder, name -> ETag (empty when none is given); nullopt when
    // there is no such folder. Entries elsewhere (other folders, other addresses) are passed over.
    std::optional<std::map<QString, QByteArray>> listFolder(const QUrl& url);
    // A lock of a file for 15 seconds at most; empty while another device holds it.
    QByteArray lockFile(const QUrl& url);
    void unlockFile(const QUrl& url, const QByteArray& token);
    // Locks where the server has them, else ETags where it refuses a write whose If-Match fails;
    // throws Refused for a server with neither.
    WriteGuard writeCheck(const QUrl& folder);

    struct Answer {
        int status = 0;
        QByteArray body;
        std::map<QByteArray, QByteArray> headers;  // names in lower case
    };

  private:
    Answer send(const QByteArray& method, const QUrl& url,
                const std::map<QByteArray, QByteArray>& headers = {}, const QByteArray& body = {});

    std::unique_ptr<QNetworkAccessManager> network_;
    Login login_;
    QPointer<QNetworkReply> current_;
    bool stopped_ = false;
};

}  // namespace lexova::classlink
