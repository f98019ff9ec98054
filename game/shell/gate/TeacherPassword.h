#pragma once
// The class's teacher password, kept as its hash (PasswordHash.h) in pupils/teacher-password.hash
// under the player folder: one line, ended by CR LF. It sits beside the Dabbit player files
// because every login of the computer and every copy of the program that share the class's
// players may write there, so one password serves the whole class.
//
// A missing file means no password is set. A file that is there but cannot be read, or holds no
// hash, is reported with what is wrong: the gate then says so and opens to the hold instead.

#include <QByteArray>
#include <QString>

namespace lexova::gate {

// The file in a player folder, the one that holds pupils/ and trk/pupils/ (rt::PlayerDir()).
QString teacherPasswordFile(const QString& playerDir);

struct StoredPassword {
    enum class State { None, Set, Unreadable };
    State state = State::None;
    QByteArray hash;  // when Set
    QString problem;  // when Unreadable: what is wrong with the file, in a teacher's words
};
StoredPassword readTeacherPassword(const QString& file);

// Why a new password, typed twice, cannot be set; empty when it can.
inline constexpr int kMaxPasswordBytes = 1024;
QString newPasswordRefusal(const QByteArray& password, const QByteArray& again);

// Replaces the stored password with the hash of password, through a temporary file and a rename.
// Empty when done, else why not; the file already there then stays as it was.
QString saveTeacherPassword(const QString& file, const QByteArray& password);
// Removes the stored password, if any. Empty when done, else why not.
QString removeTeacherPassword(const QString& file);

}  // namespace lexova::gate
