#pragma once
// A program folder that other processes, also of other users, can run in: the control is
// registered by a process of its own (so that the registry file names this folder's library) in a
// registry home of its own, and the folders on the way to the player files and the registry are
// readable and searchable by everybody. The children take the folder as ProgramUnderTest's root.

#include <QString>
#include <QTemporaryDir>

#include "ProgramUnderTest.h"

namespace lexova::programtest {

class SharedProgram {
  public:
    explicit SharedProgram(const ProgramUnderTest& program);
    // Empty when the children can run; else what went wrong.
    const QString& problem() const { return problem_; }

  private:
    QTemporaryDir registryHome_;
    QString problem_;
};

}  // namespace lexova::programtest
