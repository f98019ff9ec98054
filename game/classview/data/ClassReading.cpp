// A class as the player folder on disk holds it, through the class figures' reader: the same
// reader takes the browser's files from its storage.
#include <cerrno>

#include "ClassData.h"
#include "ClassReader.h"
#include "runtime/Files.h"

namespace lexova::classview {

namespace {
// A file of the player folder as the disk has it.
figures::SourceFile diskFile(const QString& path) {
    using State = figures::SourceFile::State;
    const rt::FileProbe probe = rt::probeFile(path);
    if (probe.error.failed() || probe.notAFile) {
        const rt::FileError error = probe.notAFile ? rt::FileError::fromErrno(EISDIR) : probe.error;
        return {State::Unreadable, {}, error.description.toStdString()};
    }
    if (!probe.exists) return {};
    rt::FileError error;
    const std::optional<QByteArray> bytes = rt::readBytes(path, error);
    if (!bytes) return {State::Unreadable, {}, error.description.toStdString()};
    return {State::Read, bytes->toStdString(), {}};
}
}  // namespace

ClassRoster readClass(GameKind kind, const QString& playerDir) {
    return figures::readClass(
        figures::describe(kind),
        [&playerDir](const std::string& path) {
            return diskFile(playerDir + QString::fromStdString(path));
        },
        playerDir.toStdString());
}

}  // namespace lexova::classview
