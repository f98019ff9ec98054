/*
 * Sets or clears the stored teacher password from the command line and turns the outcome into one
 * message and an exit code. Setting runs in a fixed order: read, convert to the hashed byte form,
 * check, save; the first step that fails ends it before the file is replaced. The two Command
 * functions only supply the real file and streams, so the logic can run on others.
 */
#include "gate/PasswordCommand.h"

#include "gate/PasswordHash.h"
#include "gate/TeacherPassword.h"
#include "runtime/ProgramDir.h"

namespace lexova::gate {

namespace {
enum ExitCode { kDone = 0, kFailed = 1 };

// Hands exitCode back unchanged, so that a caller can report and return in one statement.
int say(FILE* stream, const QString& text, int exitCode) {
    const QByteArray bytes = QStringLiteral("lexova: %1\n").arg(text).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
    return exitCode;
}
}  // namespace

int setTeacherPassword(SecretInput& input, const QString& file, FILE* out, FILE* err) {
    const auto typed = input.read(QStringLiteral("New teacher password: "), kMaxPasswordBytes);
    if (!typed)
        return say(err, QStringLiteral("no password was given; nothing is changed"), kFailed);
    const QByteArray password = passwordBytes(QString::fromLocal8Bit(*typed));
    // A script gives it once; a person at a terminal types it twice, unseen.
    QByteArray again = password;
    // Without a terminal only one line is read, and again, still a copy of password, passes the
    // comparison below.
    if (input.fromTerminal()) {
        const auto repeated = input.read(QStringLiteral("Type it again: "), kMaxPasswordBytes);
        // Input that ends before the repeat counts as an empty one, so a non-empty password is
        // refused as typed differently.
        again = repeated ? passwordBytes(QString::fromLocal8Bit(*repeated)) : QByteArray();
    }
    if (const QString why = newPasswordRefusal(password, again); !why.isEmpty())
        return say(err, why + QStringLiteral(" Nothing is changed."), kFailed);
    if (const QString why = saveTeacherPassword(file, password); !why.isEmpty())
        return say(err, QStringLiteral("cannot save the password in %1: %2").arg(file, why),
                   kFailed);
    return say(out, QStringLiteral("the teacher password is set (%1)").arg(file), kDone);
}

int clearTeacherPassword(const QString& file, FILE* out, FILE* err) {
    if (const QString why = removeTeacherPassword(file); !why.isEmpty())
        return say(err, QStringLiteral("cannot remove %1: %2").arg(file, why), kFailed);
    return say(out, QStringLiteral("there is no teacher password now (%1)").arg(file), kDone);
}

int setTeacherPasswordCommand() {
    SecretInput input;
    return setTeacherPassword(input, teacherPasswordFile(rt::PlayerDir()), stdout, stderr);
}

int clearTeacherPasswordCommand() {
    return clearTeacherPassword(teacherPasswordFile(rt::PlayerDir()), stdout, stderr);
}

}  // namespace lexova::gate
