/*
 * Stores, reads and removes one login per class folder address in the desktop keyring, as a small
 * JSON text with the user and the password. Each function sets up a QtKeychain job and runs it
 * through waitFor(), which turns the asynchronous job into a blocking call with a local event
 * loop.
 */
#include "classlink/ClassLogin.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>

namespace lexova::classlink {

namespace {
const QString kService = QStringLiteral("Lexova class folder");

void waitFor(QKeychain::Job& job) {
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    // The jobs live on the caller's stack, and a job left to delete itself would be freed a second
    // time.
    job.setAutoDelete(false);
    job.start();
    loop.exec();
}

QString problemOf(const QKeychain::Job& job) {
    return QStringLiteral("this computer's keyring cannot be used (%1)").arg(job.errorString());
}
}  // namespace

KeyringAnswer readLogin(const QString& folder) {
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(folder);
    waitFor(job);
    // No entry is an ordinary answer: neither a login nor a problem is given.
    if (job.error() == QKeychain::EntryNotFound) return {};
    if (job.error() != QKeychain::NoError) return {std::nullopt, problemOf(job)};
    // Text that is not a JSON object gives two empty strings, and so counts as no login kept.
    const QJsonObject o = QJsonDocument::fromJson(job.textData().toUtf8()).object();
    Login login{o.value("user").toString(), o.value("password").toString()};
    if (login.empty()) return {};
    return {login, {}};
}

QString keepLogin(const QString& folder, const Login& login) {
    QKeychain::WritePasswordJob job(kService);
    job.setKey(folder);
    job.setTextData(QString::fromUtf8(
        QJsonDocument(QJsonObject{{"user", login.user}, {"password", login.password}})
            .toJson(QJsonDocument::Compact)));
    waitFor(job);
    return job.error() == QKeychain::NoError ? QString() : problemOf(job);
}

QString forgetLogin(const QString& folder) {
    QKeychain::DeletePasswordJob job(kService);
    job.setKey(folder);
    waitFor(job);
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound
               ? QString()
               : problemOf(job);
}

}  // namespace lexova::classlink
