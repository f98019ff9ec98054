#pragma once
// A class folder on the school's WebDAV server as the player folder: the setting PlayerFolder
// (or LEXOVA_PLAYER_DIR) may be its web address instead of a folder. The program then plays on
// a copy of the class folder kept on this computer (the mirror), and the class link keeps the two
// in step. Outside this computer the address must be https://, so that the login and the
// children's names never cross the network in the clear.

#include <QString>
#include <QUrl>

namespace lexova::classlink {

// Whether a PlayerFolder value is a web address (http:// or https://) rather than a folder.
bool isWebAddress(const QString& value);

struct ClassAddress {
    QUrl url;         // the folder's address, ending in '/'; empty when it cannot be used
    QString problem;  // why it cannot be used, for the teacher
};
ClassAddress classFolderAddress(const QString& value);

// This computer's copy of the class folder at `value`: a folder of the user's own data
// ($XDG_DATA_HOME/lexova/class-folders/), one for each address.
QString mirrorFolder(const QString& value);

// The address changes are kept for: the folder's address as classFolderAddress() gives it, or
// the value as set when it cannot be used.
QString folderKey(const QString& value);

// The class folder the program uses, when PlayerFolder names one (the address as set).
QString configuredAddress();

}  // namespace lexova::classlink
