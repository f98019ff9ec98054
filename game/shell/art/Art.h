#pragma once
// The shell's own pictures: SVG drawings compiled into the program's resources, rendered at the
// size they are shown.

#include <QPixmap>
#include <QString>

namespace lexova::art {

// name is the file's base name, e.g. "play" for play.svg. A null pixmap if there is no such art.
QPixmap render(const QString& name, QSize size);
QIcon windowIcon();

}  // namespace lexova::art
