#pragma once
// The class folder's files are named as a desktop player folder names them ("/pupils/names.txt",
// "/pupils/3", "/trk/pupils/trk3.games", ...): every address is built from those fixed names and a
// player's digits, and nothing else is ever read or written, here or on the server.

#include <QString>
#include <QUrl>
#include <set>
#include <vector>

#include "records/GameKind.h"

namespace lexova::classlink {

struct PlayerFolderFiles {
    GameKind game;
    QString names;   // "/pupils/names.txt"
    QString prefix;  // "/pupils/": a progress file is prefix + number
    QString title;
    int reclen;
};
// Both games' player files.
const std::vector<PlayerFolderFiles>& playerFolderFiles();
const PlayerFolderFiles& filesOf(GameKind game);

// The folder a file is in ("/trk/pupils/" for "/trk/pupils/trk3").
QString folderOf(const QString& path);
// The player folders ("/pupils/", "/trk/", "/trk/pupils/"), each after the folders it is in.
std::vector<QString> classFolders();

// The player's number of a progress or detail file's path, or empty for any other path.
QString playerNumberOf(const QString& path, const QString& prefix);
// Whether a path is a file of the player folders.
bool isClassPath(const QString& path);
// The numbers of the players whose progress or detail file is among the names of a folder's
// listing.
std::set<long long> playerNumbersIn(const std::vector<QString>& paths, const QString& prefix);

// The address of a player folders' file or folder in the class folder at `classUrl`.
QUrl classUrlOf(const QUrl& classUrl, const QString& path);

}  // namespace lexova::classlink
