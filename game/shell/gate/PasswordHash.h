#pragma once
// The teacher password as it is kept: libsodium's Argon2id string, which names the algorithm and
// its version, memory, passes and lanes, then the random salt and the hash, each in base 64:
//
//   $argon2id$v=19$m=65536,t=3,p=1$<salt>$<hash>
//
// The password itself is never kept. A stored string made with other parameters (by a later
// version of the program) is still checked by the parameters it names.

#include <QByteArray>
#include <QString>
#include <optional>

namespace lexova::gate {

// The bytes a typed password is hashed as: UTF-8 of its composed (NFC) form, so that "é" typed
// in the window and at a terminal is the same password.
QByteArray passwordBytes(const QString& typed);

// The stored form of password, with a fresh random salt; nullopt when it cannot be made (the
// hash needs 64 MiB of memory).
std::optional<QByteArray> hashPassword(const QByteArray& password);

// Whether stored is a hash string a password can be checked against.
bool isPasswordHash(const QByteArray& stored);

// Whether password is the one stored; false for a wrong password or an unreadable hash. The
// comparison takes the same time wherever the hashes differ.
bool passwordMatches(const QByteArray& stored, const QByteArray& password);

}  // namespace lexova::gate
