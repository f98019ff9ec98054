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
    // Links the control library, pictures and sounds of a built program folder into this one and
    // registers the control in a private registry file, so the host finds exactly that build.
    // Returns what is missing, or an empty text when the folder is ready.
    QString useBuiltProgram(const QString& builtDir);

  private:
    QTemporaryDir dir_;
    QTemporaryDir registryHome_;
};

}  // namespace lexova::dabbit::testing
