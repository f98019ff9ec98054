#pragma once
// A program folder for runs through the real control: the roster of ProgramFolder, plus the
// control library, pictures and sounds that the build assembled, linked in from the built program
// directory. The control is registered into a private registry file, so the host finds exactly
// this build of it.

#include <QString>
#include <QTemporaryDir>

#include "ProgramFolder.h"

namespace lexova::trekkan::testing {

class LiveProgram {
  public:
    LiveProgram(const QString& builtProgramDir, const QString& player, int number);

    // Empty when the folder is ready; otherwise what is missing.
    const QString& problem() const { return problem_; }
    ProgramFolder& folder() { return folder_; }

  private:
    QTemporaryDir registryHome_;
    ProgramFolder folder_;
    QString problem_;
};

}  // namespace lexova::trekkan::testing
