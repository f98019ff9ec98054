#pragma once
// The class folder from the command line, without a display:
//   lexova --class-folder-login   keeps the login to the class folder (PlayerFolder) in this
//                                 computer's keyring: at a terminal the user name and the
//                                 password are asked for (the password unseen); from a script
//                                 they are the first two lines of standard input
//   lexova --forget-class-folder-login   removes it from the keyring
// and the step the exports take first: this computer's copy brought in step with the class
// folder, so that what is exported is what the class folder holds.

#include <QString>
#include <cstdio>

#include "gate/SecretInput.h"

namespace lexova::classlink {

int keepLoginCommand(gate::SecretInput& input, FILE* out, FILE* err);
int forgetLoginCommand(FILE* out, FILE* err);

// Empty when there is no class folder or the copy is in step with it now; else why not.
QString bringCopyInStep();

}  // namespace lexova::classlink
