#pragma once
// A small player folder of both games, written by the games' own writers (the roster's
// changeNamesFile, records::appendProgress), with the damage a school's files can carry: a
// progress file cut off in a game, a names file with a line that is not text, an entry without a
// number, names with a comma, a quote and a leading "=". The CSV the folder exports is spelled
// out in full, byte by byte.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace lexova::classview::fixtures {

class ClassFolder {
  public:
    ClassFolder();  // writes the folder; ok() tells whether every write worked
    bool ok() const { return ok_; }
    QString root() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
    bool ok_ = false;
};

// The export of ClassFolder, with every row in its place.
QByteArray expectedCsv();

}  // namespace lexova::classview::fixtures
