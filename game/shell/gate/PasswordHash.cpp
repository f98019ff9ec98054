#include "gate/PasswordHash.h"

#include <sodium.h>

namespace lexova::gate {

namespace {
// Three passes over 64 MiB: about a fifth of a second on our development machine, which a teacher
// hardly notices, and as much for every guess at the hash, which every login may read.
constexpr unsigned long long kPasses = crypto_pwhash_OPSLIMIT_MODERATE;
constexpr size_t kMemory = crypto_pwhash_MEMLIMIT_INTERACTIVE;

bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}
}  // namespace

QByteArray passwordBytes(const QString& typed) {
    return typed.normalized(QString::NormalizationForm_C).toUtf8();
}

std::optional<QByteArray> hashPassword(const QByteArray& password) {
    if (!sodiumReady()) return std::nullopt;
    char stored[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(stored, password.constData(),
                          static_cast<unsigned long long>(password.size()), kPasses, kMemory) != 0)
        return std::nullopt;
    return QByteArray(stored);
}

bool isPasswordHash(const QByteArray& stored) {
    // libsodium reads the string up to its NUL; anything after one would go unseen.
    if (!sodiumReady() || stored.size() >= crypto_pwhash_STRBYTES || stored.contains('\0'))
        return false;
    return crypto_pwhash_str_needs_rehash(stored.constData(), kPasses, kMemory) >= 0;
}

bool passwordMatches(const QByteArray& stored, const QByteArray& password) {
    return isPasswordHash(stored) &&
           crypto_pwhash_str_verify(stored.constData(), password.constData(),
                                    static_cast<unsigned long long>(password.size())) == 0;
}

}  // namespace lexova::gate
