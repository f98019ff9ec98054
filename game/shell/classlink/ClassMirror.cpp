/*
 * Makes the local copy equal to the class folder in two phases. First, without locks, the server's
 * folders are listed and the files that differ are read into memory; then, under the locks of both
 * player lists, files are removed and replaced and the new ETags saved in the outbox. A local
 * change noticed before the second phase starts writing ends the attempt with false and the copy
 * untouched. Failures of the server or the disk leave as a ServerError.
 */
#include "classlink/ClassMirror.h"

#include <QDateTime>
#include <QDir>
#include <set>

#include "classlink/ClassPaths.h"
#include "runtime/FileLock.h"

namespace lexova::classlink {

namespace {
// The player files in the class folder: path -> ETag.
std::map<QString, QByteArray> listed(DavClient& dav, const QUrl& url) {
    std::map<QString, QByteArray> files;
    std::set<QString> folders;
    for (const PlayerFolderFiles& f : playerFolderFiles()) folders.insert(folderOf(f.names));
    for (const QString& folder : folders) {
        const auto listing = dav.listFolder(classUrlOf(url, folder));
        // Never taken for an empty class: the folder may come back.
        if (!listing) throw folderMissing();
        // Other names are dropped here, so the rest of the work never sees them.
        for (const auto& [name, etag] : *listing)
            if (isClassPath(folder + name)) files[folder + name] = etag;
    }
    return files;
}

// The player files of the copy.
std::set<QString> localClassFiles(const QString& mirror) {
    std::set<QString> paths;
    for (const QString& folder : classFolders()) {
        const QDir dir(mirror + folder);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
            if (isClassPath(folder + name)) paths.insert(folder + name);
    }
    return paths;
}

// Always throws, which is why callers use the outbox contents straight after it without another
// test.
void failedHere(const rt::FileError& error, const QString& path) {
    throw ServerError(ServerError::Kind::Damaged,
                      QStringLiteral("this computer's copy of the class folder cannot be written "
                                     "(%1: %2)")
                          .arg(path, error.description));
}
}  // namespace

QString makeMirrorFolders(const QString& mirrorFolder) {
    for (const QString& folder : classFolders())
        if (!QDir().mkpath(mirrorFolder + folder))
            return QStringLiteral("this computer's copy of the class folder cannot be made in %1")
                .arg(mirrorFolder);
    return {};
}

ClassMirror::ClassMirror(DavClient& dav, ClassServer server, QString mirrorFolder)
    : dav_(dav), server_(std::move(server)), folder_(std::move(mirrorFolder)) {}

bool ClassMirror::takeClass(const std::function<bool()>& changedHere) {
    const Outbox outbox(folder_);
    std::map<QString, QByteArray> files = listed(dav_, server_.url);
    rt::FileError error;
    const auto contents = outbox.read(error);
    if (!contents) failedHere(error, outbox.path());
    const std::set<QString> local = localClassFiles(folder_);
    std::map<QString, QByteArray> fetched;
    for (auto it = files.begin(); it != files.end();) {
        if (changedHere()) return false;
        const auto known = contents->etags.find(it->first);
        // A file is skipped only if the server gave an ETag, it equals the one saved, and the file
        // is still here. A file deleted from the copy is therefore read again even when its ETag
        // has not changed.
        if (!it->second.isEmpty() && known != contents->etags.end() &&
            known->second == QString::fromUtf8(it->second) && local.count(it->first)) {
            ++it;
            continue;
        }
        DavFile file = dav_.readFile(classUrlOf(server_.url, it->first));
        if (!file.bytes) {
            it = files.erase(it);  // removed since the listing: it goes here too
            continue;
        }
        fetched[it->first] = *file.bytes;
        ++it;
    }
    // Under the locks every local change takes, and only while none waits.
    std::vector<std::unique_ptr<rt::FileLock>> locks;
    // Taken only after all downloads, so a slow server does not block local changes. Nothing has
    // been written yet when a lock is not held.
    for (const PlayerFolderFiles& f : playerFolderFiles()) {
        locks.push_back(
            std::make_unique<rt::FileLock>(folder_ + f.names + QStringLiteral(".lock")));
        if (!locks.back()->held()) return false;
    }
    // Read a second time because the first contents are older than the downloads: a change queued
    // since then would be overwritten by the server's files.
    const auto now = outbox.read(error);
    if (!now) failedHere(error, outbox.path());
    if (!now->waiting.empty() || changedHere()) return false;
    for (const QString& path : localClassFiles(folder_)) {
        if (files.count(path)) continue;
        if (const rt::FileError e = rt::Kill(folder_ + path); e.failed()) failedHere(e, path);
    }
    for (const auto& [path, bytes] : fetched) {
        rt::FileError readError;
        const auto old = rt::readBytes(folder_ + path, readError);
        if (old && *old == bytes) continue;
        if (const rt::FileError e = rt::replaceFile(folder_ + path, bytes); e.failed())
            failedHere(e, path);
    }
    // Saved last: if a write above fails, the old ETags remain and the changed files are read
    // again next time.
    const rt::FileError saved = outbox.change([&](OutboxContents& c) {
        // The numbers of players added here are the class folder's now.
        c.renumbered.clear();
        c.etags.clear();
        // These are the ETags of the listing, not of the later reads. If a file changed in
        // between, the saved ETag is the older one, so the next listing differs and the file is
        // read again.
        for (const auto& [path, etag] : files)
            if (!etag.isEmpty()) c.etags[path] = QString::fromUtf8(etag);
        c.inStepAt = QDateTime::currentDateTime().toString(Qt::ISODate);
        return true;
    });
    if (saved.failed()) failedHere(saved, outbox.path());
    return true;
}

}  // namespace lexova::classlink
