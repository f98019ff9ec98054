/*
 * Keeps the password file's rules in one place: where it lies, what counts as a valid one, and how
 * it is replaced or removed. Reading sorts the file into three states, and the functions that
 * check, save or remove return an empty string for success or a reason the caller can show.
 */
#include "gate/TeacherPassword.h"

#include <cerrno>

#include "gate/PasswordHash.h"
#include "runtime/Files.h"

namespace lexova::gate {

namespace {
StoredPassword unreadable(const QString& file, const QString& what) {
    return {StoredPassword::State::Unreadable,
            {},
            QStringLiteral("The teacher password file %1 %2.").arg(file, what)};
}
}  // namespace

QString teacherPasswordFile(const QString& playerDir) {
    return playerDir + QStringLiteral("/pupils/teacher-password.hash");
}

// Only a file found to be absent gives State::None; a failed probe, something that is not a file,
// a failed read or bad content all give Unreadable.
StoredPassword readTeacherPassword(const QString& file) {
    const rt::FileProbe probe = rt::probeFile(file);
    if (probe.error.failed())
        return unreadable(file, QStringLiteral("cannot be read (%1)").arg(probe.error.description));
    if (probe.notAFile) return unreadable(file, QStringLiteral("is not a file"));
    if (!probe.exists) return {};
    rt::FileError error;
    const auto lines = rt::readLines(file, error);
    if (!lines)
        return unreadable(file, QStringLiteral("cannot be read (%1)").arg(error.description));
    QByteArray hash;
    int filled = 0;
    for (const QString& line : *lines) {
        if (line.trimmed().isEmpty()) continue;
        hash = line.trimmed().toUtf8();
        ++filled;
    }
    // Blank lines are skipped, but exactly one filled line must remain: two hashes make filled 2
    // and count as damage, rather than the last one winning.
    if (filled != 1 || !isPasswordHash(hash))
        return unreadable(file, QStringLiteral("is damaged: it holds no password hash"));
    return {StoredPassword::State::Set, hash, {}};
}

QString newPasswordRefusal(const QByteArray& password, const QByteArray& again) {
    if (password.isEmpty()) return QStringLiteral("The new password is empty.");
    // The limit is on UTF-8 bytes, not characters: 1024 pass and 1025 do not, and an "é" takes
    // two.
    if (password.size() > kMaxPasswordBytes)
        return QStringLiteral("The new password is longer than %1 bytes.").arg(kMaxPasswordBytes);
    if (password != again) return QStringLiteral("The new password was typed differently twice.");
    return {};
}

QString saveTeacherPassword(const QString& file, const QByteArray& password) {
    // Hashing comes before the file is touched, so running out of memory leaves the old password
    // in force.
    const auto hash = hashPassword(password);
    if (!hash) return QStringLiteral("the password could not be hashed (not enough memory)");
    const rt::FileError error = rt::replaceFile(file, *hash + "\r\n");
    return error.failed() ? error.description : QString();
}

QString removeTeacherPassword(const QString& file) {
    const rt::FileError error = rt::Kill(file);
    // A file that is already gone is the wanted result, so ENOENT counts as success.
    return error.failed() && error.number != ENOENT ? error.description : QString();
}

}  // namespace lexova::gate
