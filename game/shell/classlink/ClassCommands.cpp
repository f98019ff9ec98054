/*
 * Handles the class folder without a window: keeping or removing its login, and one complete round
 * before an export. Each function starts from configuredAddress() and goes no further when that is
 * empty. The two login commands end through say(), whose return value is the exit code.
 * bringCopyInStep() runs its round in the calling thread, with a DavClient and a write guard that
 * last for that call alone.
 */
#include "classlink/ClassCommands.h"

#include "classlink/ClassAddress.h"
#include "classlink/ClassLogin.h"
#include "classlink/ClassMirror.h"
#include "classlink/LinkRound.h"

namespace lexova::classlink {

namespace {
enum ExitCode { kDone = 0, kFailed = 1 };
constexpr int kMostLoginBytes = 1024;

int say(FILE* stream, const QString& text, int exitCode) {
    const QByteArray bytes = QStringLiteral("lexova: %1\n").arg(text).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
    return exitCode;
}

int noClassFolder(FILE* err) {
    return say(err,
               QStringLiteral("PlayerFolder names no class folder on a server (an https:// "
                              "address); nothing is changed"),
               kFailed);
}
}  // namespace

int keepLoginCommand(gate::SecretInput& input, FILE* out, FILE* err) {
    const QString folder = configuredAddress();
    if (folder.isEmpty()) return noClassFolder(err);
    const auto user = input.read(QStringLiteral("User name for %1: ").arg(folder), kMostLoginBytes,
                                 gate::SecretInput::Typed::Shown);
    // An unread user name skips this question. An empty password is let through below, but an
    // empty user name is not.
    const auto password =
        user ? input.read(QStringLiteral("Password: "), kMostLoginBytes) : std::nullopt;
    if (!user || user->isEmpty() || !password)
        return say(err, QStringLiteral("no user name and password were given; nothing is changed"),
                   kFailed);
    // The limit counts bytes as typed, before they are decoded: 1024 pass and 1025 are refused.
    if (user->size() > kMostLoginBytes || password->size() > kMostLoginBytes)
        return say(err,
                   QStringLiteral("that login is longer than any server takes; nothing is "
                                  "changed"),
                   kFailed);
    const QString why =
        keepLogin(folder, {QString::fromLocal8Bit(*user), QString::fromLocal8Bit(*password)});
    if (!why.isEmpty())
        return say(err, QStringLiteral("the login is not kept: %1").arg(why), kFailed);
    return say(out,
               QStringLiteral("the login to %1 is kept in this computer's keyring").arg(folder),
               kDone);
}

int forgetLoginCommand(FILE* out, FILE* err) {
    const QString folder = configuredAddress();
    if (folder.isEmpty()) return noClassFolder(err);
    // An entry that is not in the keyring counts as removed, so running the command twice succeeds
    // both times.
    if (const QString why = forgetLogin(folder); !why.isEmpty())
        return say(err, QStringLiteral("the login is not removed: %1").arg(why), kFailed);
    return say(out, QStringLiteral("this computer keeps no login to %1 now").arg(folder), kDone);
}

QString bringCopyInStep() {
    const QString value = configuredAddress();
    if (value.isEmpty()) return {};
    const ClassAddress address = classFolderAddress(value);
    if (address.url.isEmpty()) return address.problem;
    RoundPlan plan;
    plan.url = address.url;
    plan.mirror = mirrorFolder(value);
    plan.take = true;
    if (const QString why = makeMirrorFolders(plan.mirror); !why.isEmpty()) return why;
    // A keyring that fails does not end the export step: the round is tried with an empty login,
    // and the keyring's problem is added to the message only when the server then turns the login
    // down.
    const KeyringAnswer kept = readLogin(value);
    DavClient dav(kept.login.value_or(Login{}));
    std::optional<WriteGuard> guard;
    const RoundResult result = runRound(dav, plan, guard);
    if (result.problem) {
        if (result.problem->kind() == ServerError::Kind::Login && !kept.problem.isEmpty())
            return result.problem->message() + QStringLiteral(" (") + kept.problem +
                   QLatin1Char(')');
        return result.problem->message();
    }
    // A round can end without a problem and still not have taken the files, and the copy then does
    // not count as in step.
    if (!result.took) return QStringLiteral("changes were made on this computer meanwhile");
    return {};
}

}  // namespace lexova::classlink
