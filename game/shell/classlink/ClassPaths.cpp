/*
 * Decides which paths belong to the class folder and turns them into server addresses. All of it
 * rests on the table built from the two games' configurations: the folders, the tests of a path
 * and the addresses are derived from its names and prefixes.
 */
#include "classlink/ClassPaths.h"

#include <QRegularExpression>
#include <stdexcept>

#include "play/GameConfig.h"

namespace lexova::classlink {

namespace {
PlayerFolderFiles filesOfConfig(const GameConfig& c) {
    return {c.kind, QString::fromStdString(c.namesFile), QString::fromStdString(c.pupilPrefix),
            QString::fromStdString(c.title), c.reclen};
}
}  // namespace

const std::vector<PlayerFolderFiles>& playerFolderFiles() {
    // The order matters: filesOf() takes index 0 for Trekkan and 1 for the other game.
    static const std::vector<PlayerFolderFiles> files{filesOfConfig(GameConfig::trekkan()),
                                                      filesOfConfig(GameConfig::dabbit())};
    return files;
}

const PlayerFolderFiles& filesOf(GameKind game) {
    return playerFolderFiles()[game == GameKind::Trekkan ? 0 : 1];
}

QString folderOf(const QString& path) { return path.left(path.lastIndexOf(QLatin1Char('/')) + 1); }

std::vector<QString> classFolders() {
    std::vector<QString> folders;
    for (const PlayerFolderFiles& f : playerFolderFiles()) {
        const QStringList parts = folderOf(f.names).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        // Builds each level in turn: "/trk/pupils/" gives "/trk/" and then "/trk/pupils/". Parents
        // thus come before their children, and a folder both games share is entered once.
        for (qsizetype i = 1; i <= parts.size(); ++i) {
            const QString folder =
                QLatin1Char('/') + parts.mid(0, i).join(QLatin1Char('/')) + QLatin1Char('/');
            if (std::find(folders.begin(), folders.end(), folder) == folders.end())
                folders.push_back(folder);
        }
    }
    return folders;
}

// With the prefix "/pupils/", both "/pupils/3" and "/pupils/3.games" give "3", while
// "/pupils/names.txt" gives an empty string.
QString playerNumberOf(const QString& path, const QString& prefix) {
    static const QRegularExpression number(QStringLiteral("^([0-9]+)(\\.games)?$"));
    if (!path.startsWith(prefix)) return {};
    const QRegularExpressionMatch m = number.match(path.mid(prefix.size()));
    return m.hasMatch() ? m.captured(1) : QString();
}

bool isClassPath(const QString& path) {
    for (const PlayerFolderFiles& f : playerFolderFiles())
        if (path == f.names || !playerNumberOf(path, f.prefix).isEmpty()) return true;
    return false;
}

std::set<long long> playerNumbersIn(const std::vector<QString>& paths, const QString& prefix) {
    std::set<long long> numbers;
    for (const QString& p : paths) {
        const QString n = playerNumberOf(p, prefix);
        bool ok = false;
        const long long value = n.toLongLong(&ok);
        // Leaves out paths that are no player's, and digits too long for a long long.
        if (ok) numbers.insert(value);
    }
    return numbers;
}

QUrl classUrlOf(const QUrl& classUrl, const QString& path) {
    const bool folder = path.endsWith(QLatin1Char('/'));
    const auto folders = classFolders();
    if (folder ? std::find(folders.begin(), folders.end(), path) == folders.end()
               : !isClassPath(path))
        throw std::logic_error("not a file of a player folder: " + path.toStdString());
    // The leading slash is dropped so that the path resolves below the class folder: "/pupils/3"
    // under "/class/" becomes "/class/pupils/3", where with the slash it would start at the
    // server's root. This needs classUrl to end in '/'.
    return classUrl.resolved(QUrl(path.mid(1)));
}

}  // namespace lexova::classlink
