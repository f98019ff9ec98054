/*
 * Checks the web address of a class folder, brings it to one spelling and derives from that the
 * directory of the local copy. mirrorFolder hashes the spelling that folderKey returns, so
 * changing how addresses are normalised would make it point to different directories for folders
 * already copied.
 */
#include "classlink/ClassAddress.h"

#include <QCryptographicHash>
#include <QStandardPaths>

#include "runtime/ProgramDir.h"

namespace lexova::classlink {

namespace {
bool isThisComputer(const QString& host) {
    return host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1") ||
           host == QLatin1String("::1");
}
}  // namespace

// Only the prefix is tested; a scheme with no host passes here and is refused by
// classFolderAddress.
bool isWebAddress(const QString& value) {
    const QString v = value.trimmed();
    return v.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
           v.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
}

ClassAddress classFolderAddress(const QString& value) {
    QUrl url(value.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {{}, QStringLiteral("%1 is not a web address").arg(value.trimmed())};
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") &&
        !(scheme == QLatin1String("http") && isThisComputer(url.host())))
        return {{},
                QStringLiteral("a class folder on another computer is used over https:// only")};
    if (url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        return {{}, QStringLiteral("the address of a class folder has no ?, # or login in it")};
    QString path = url.path();
    // Relative names resolve inside the folder only if its path ends in a slash: from /class they
    // would replace "class" itself.
    if (!path.endsWith(QLatin1Char('/'))) url.setPath(path + QLatin1Char('/'));
    return {url, {}};
}

QString mirrorFolder(const QString& value) {
    // One copy for one folder, however its address is written ("class" or "class/").
    const QString key = folderKey(value);
    const QUrl url(key);
    const QByteArray digest =
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
    QString host = url.host();
    for (QChar& c : host)
        if (!c.isLetterOrNumber() && c != QLatin1Char('.') && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    // The host keeps the directory name readable, with ::1 becoming __1, and 16 hex digits of the
    // hash tell apart folders on the same host.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/lexova/class-folders/") +
           (host.isEmpty() ? QStringLiteral("folder") : host) + QLatin1Char('-') +
           QString::fromLatin1(digest.left(16));
}

QString folderKey(const QString& value) {
    const ClassAddress address = classFolderAddress(value);
    // A refused address still gets a key, its trimmed text.
    return address.url.isEmpty() ? value.trimmed() : address.url.toString();
}

QString configuredAddress() {
    const QString value = rt::playerFolderSetting();
    return isWebAddress(value) ? value.trimmed() : QString();
}

}  // namespace lexova::classlink
