#pragma once
// lexova --set-teacher-password and --clear-teacher-password: the class's teacher password from a
// terminal or a script, without a display. They do not ask for the password they replace: a
// forgotten password is reset this way, by whoever may use the computer's command line.

#include <QString>
#include <cstdio>

#include "gate/SecretInput.h"

namespace lexova::gate {

// Reads the new password from input (twice at a terminal) and stores its hash in file; messages
// go to out, failures to err. Returns the exit code.
int setTeacherPassword(SecretInput& input, const QString& file, FILE* out, FILE* err);
int clearTeacherPassword(const QString& file, FILE* out, FILE* err);

// The same for the password file of the player folder in use and the standard streams.
int setTeacherPasswordCommand();
int clearTeacherPasswordCommand();

}  // namespace lexova::gate
