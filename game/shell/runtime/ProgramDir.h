#pragma once
// P: the folder that holds the lexova executable. Every file the games read or write is P
// followed by a relative path beginning with '/'. Tests point it at a temporary folder.
//
// The player files (pupils/ and trk/pupils/) live under the player folder, which is P unless the
// administrator names another one, for a class list kept on a network share: the environment
// variable LEXOVA_PLAYER_DIR, else the setting PlayerFolder of Lexova/lexova.conf (the user's own
// in ~/.config, else the computer's in /etc/xdg). A relative folder is taken from P. A web
// address there names a class folder on a server: the player folder is then this computer's copy
// of it (classlink/ClassAddress.h).

#include <QString>

namespace lexova::rt {

QString ProgramDir();
void setProgramDir(const QString& dir);

QString PlayerDir();
// PlayerFolder as set (the environment's, else the setting's); empty when none is.
QString playerFolderSetting();

}  // namespace lexova::rt
