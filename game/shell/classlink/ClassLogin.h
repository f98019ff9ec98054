#pragma once
// The login to a class folder, kept in this computer's keyring (the Secret Service of the
// desktop, through QtKeychain) under the folder's address: never in a settings file. Each call
// waits for the keyring's answer.

#include <QString>
#include <optional>

#include "classlink/DavClient.h"

namespace lexova::classlink {

struct KeyringAnswer {
    std::optional<Login> login;  // the login kept, if any
    QString problem;             // why the keyring could not be used ("" when it could)
};

KeyringAnswer readLogin(const QString& folder);
// Empty when kept; else why not.
QString keepLogin(const QString& folder, const Login& login);
QString forgetLogin(const QString& folder);

}  // namespace lexova::classlink
