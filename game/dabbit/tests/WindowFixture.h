#pragma once
// A program folder of its own for each window test: pupils/names.txt with one player, number 1,
// and the modal windows answered at once.

#include <QString>
#include <QTemporaryDir>

namespace lexova::dabbit::testing {

class ProgramFolder {
  public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    QString path(const QString& relative) const { return dir_.path() + relative; }
    // Links the pictures and sounds of the program folder from into this one.
    void linkProgramFiles(const QString& from);

  private:
    QTemporaryDir dir_;
};

}  // namespace lexova::dabbit::testing
