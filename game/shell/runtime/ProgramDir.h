#pragma once
// P: the folder that holds the lexova executable. Every file the games read or write is P
// followed by a relative path beginning with '/'. Tests point it at a temporary folder.

#include <QString>

namespace lexova::rt {

QString ProgramDir();
void setProgramDir(const QString& dir);

}  // namespace lexova::rt
