// The teacher gate: the password file and its hash, the gate before Class Progress, the dialog
// that sets the password, and the command line's --set- and --clear-teacher-password.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QTest>
#include <optional>
#include <thread>

#include "ShellTestSupport.h"
#include "gate/PasswordCommand.h"
#include "gate/PasswordHash.h"
#include "gate/TeacherGate.h"
#include "gate/TeacherPasswordDialog.h"
#include "menu/GameRegistry.h"
#include "menu/Menuform.h"
#include "testing/PassTeacherGate.h"

using namespace lexova;
using namespace lexova::gate;
using namespace lexova::testsupport;
using State = StoredPassword::State;

namespace {
// Follows a teacher password from typed text to stored hash and back. The text becomes bytes
// through passwordBytes, saveTeacherPassword writes their hash, and readTeacherPassword returns a
// state, a hash and a problem that decide what the gate and the dialog show. The file tests come
// first, then the windows driven by simulated keys and clicks, then the commands run on temporary
// streams and a pseudo-terminal. Tests that touch the disk work in a temporary program folder of
// their own, and results are mostly judged by reading the password file again.
const QString kPassword = QStringLiteral("Zoë's kite 7");

// Reads the file anew, so it proves what was stored and not what a dialog or command reported. The
// state is checked first, since a hash is there to compare only when it is Set.
bool opensWith(const QString& file, const QString& typed) {
    const StoredPassword stored = readTeacherPassword(file);
    return stored.state == State::Set && passwordMatches(stored.hash, passwordBytes(typed));
}

// Given as UTF-8 bytes, so that a failed comparison prints readable text. The file's path is part
// of the message.
QByteArray damagedText(const QString& file) {
    return QStringLiteral("The teacher password file %1 is damaged: it holds no password hash.")
        .arg(file)
        .toUtf8();
}

// Returns the whole stream from its start, wherever writing left off. The rewind is also what C
// requires between writing to a stream and reading from it. The character is kept as an int,
// because as a char the byte 0xFF could be mistaken for EOF.
QByteArray readAll(FILE* stream) {
    std::rewind(stream);
    QByteArray bytes;
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream))
        bytes.append(static_cast<char>(c));
    return bytes;
}

struct CommandRun {
    // Neither 0 nor 1, the codes the tests expect, so a run that never set it can't pass for a
    // result.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// --set-teacher-password with input as its standard input (a file, not a terminal).
CommandRun setFromScript(const QByteArray& input, const QString& file) {
    FILE* in = std::tmpfile();
    FILE* out = std::tmpfile();
    FILE* err = std::tmpfile();
    std::fwrite(input.constData(), 1, size_t(input.size()), in);
    // Without this the command would start reading at the end of what was just written and find no
    // input.
    std::rewind(in);
    // Prompts go to the same stream as errors, so a prompt printed for input that isn't a terminal
    // would spoil the exact comparison of err.
    SecretInput secret(in, err);
    CommandRun run;
    run.exitCode = setTeacherPassword(secret, file, out, err);
    run.out = readAll(out);
    run.err = readAll(err);
    for (FILE* f : {in, out, err}) std::fclose(f);
    return run;
}

// What a terminal shows until text appears in it.
QByteArray shownUntil(int terminal, const QByteArray& text) {
    QByteArray shown;
    char chunk[256];
    // The text may arrive split over several reads, so the search is made in everything gathered
    // so far. The result can also hold output that came after the text.
    while (!shown.contains(text)) {
        const ssize_t n = ::read(terminal, chunk, sizeof chunk);
        // End of output or a read error ends the wait with what was seen, instead of looping for a
        // text that can no longer come.
        if (n <= 0) break;
        shown.append(chunk, n);
    }
    return shown;
}
}  // namespace

TEST(TeacherPassword, IsKeptAsASaltedSlowHashNeverAsItself) {
    ProgramDirFixture p;
    const QString file = teacherPasswordFile(p.root());
    EXPECT_EQ(file, p.path("/pupils/teacher-password.hash"));
    ASSERT_EQ(saveTeacherPassword(file, passwordBytes(kPassword)), QString());
    const QByteArray first = fileBytes(file);
    EXPECT_FALSE(first.contains(kPassword.toUtf8())) << first.toStdString();
    // The hash format writes its binary parts in base64 without padding, so the password is looked
    // for in that form too.
    EXPECT_FALSE(first.contains(kPassword.toUtf8().toBase64(QByteArray::OmitTrailingEquals)));
    // The cost settings are part of the stored text: m is in KiB, so one hash uses 64 MiB of
    // memory, with t=3 passes over it and p=1 lane.
    EXPECT_TRUE(first.startsWith("$argon2id$v=19$m=65536,t=3,p=1$")) << first.toStdString();
    EXPECT_TRUE(first.endsWith("\r\n"));
    // A fresh salt each time: the same password is never kept the same way twice.
    ASSERT_EQ(saveTeacherPassword(file, passwordBytes(kPassword)), QString());
    EXPECT_NE(fileBytes(file), first);

    const StoredPassword stored = readTeacherPassword(file);
    ASSERT_EQ(stored.state, State::Set);
    // The line end belongs to the file only; the hash handed to passwordMatches comes without it.
    EXPECT_EQ(stored.hash + "\r\n", fileBytes(file));
    struct Typed {
        QString text;
        bool opens;
    };
    // The two ways to write ë must give the same bytes, since keyboards and systems differ in
    // which they produce. Otherwise the match is exact: capitals, a space at the end and the full
    // length all count.
    const Typed typed[] = {
        {kPassword, true},
        {QStringLiteral("Zoe\u0308's kite 7"), true},  // ë as e and a combining diaeresis
        {QStringLiteral("zoë's kite 7"), false},
        {QStringLiteral("Zoë's kite 7 "), false},
        {QStringLiteral("Zoë's kite"), false},
        {QString(), false},
        {QString::fromLatin1(stored.hash), false},  // what the file holds is no password
    };
    for (const Typed& t : typed)
        EXPECT_EQ(passwordMatches(stored.hash, passwordBytes(t.text)), t.opens)
            << t.text.toStdString();
}

TEST(TeacherPassword, AFileThatIsThereButUnusableIsReportedNeverTakenAsNoPassword) {
    ProgramDirFixture p;
    const QString file = teacherPasswordFile(p.root());
    const QByteArray hash = *hashPassword("kite");
    struct FileCase {
        const char* what;
        // Keeps a file that isn't there apart from an empty one: the first means no password is
        // set, the second is damage and must be reported.
        std::optional<QByteArray> bytes;  // none: no file
        State state;
    };
    // Line ends and empty lines around a single hash are allowed, but a second hash is not. The
    // settings up to p=1$ take 31 characters, so left(31) stops just before the salt and mid(54)
    // leaves out the 23 characters that follow. The UTF-16 bytes need their length of 8 given,
    // because they contain zeros that would end the string early.
    const FileCase cases[] = {
        {"no file", std::nullopt, State::None},
        {"the hash without a line end", hash, State::Set},
        {"the hash between empty lines", "\r\n" + hash + "\r\n\r\n", State::Set},
        {"an empty file", QByteArray(), State::Unreadable},
        {"a password in the clear", "kite\r\n", State::Unreadable},
        {"two hashes", hash + "\r\n" + hash + "\r\n", State::Unreadable},
        {"a hash cut short", hash.left(hash.size() - 10) + "\r\n", State::Unreadable},
        {"a hash with its salt cut out", hash.left(31) + hash.mid(54), State::Unreadable},
        {"UTF-16", QByteArray("\xff\xfe$\0a\0r\0", 8), State::Unreadable},
    };
    for (const FileCase& c : cases) {
        // Removes what the case before left, so that the case without bytes really has no file.
        QFile::remove(file);
        if (c.bytes) writeBytes(file, *c.bytes);
        const StoredPassword stored = readTeacherPassword(file);
        EXPECT_EQ(stored.state, c.state) << c.what;
        EXPECT_EQ(stored.hash, c.state == State::Set ? hash : QByteArray()) << c.what;
        EXPECT_EQ(stored.problem.toUtf8(),
                  c.state == State::Unreadable ? damagedText(file) : QByteArray())
            << c.what;
    }

    QFile::remove(file);
    // A folder under the file's name has a message of its own, different from the one for damaged
    // contents. It is removed again to make room for the file below.
    ASSERT_TRUE(QDir().mkdir(file));
    EXPECT_EQ(readTeacherPassword(file).problem,
              QStringLiteral("The teacher password file %1 is not a file.").arg(file));
    ASSERT_TRUE(QDir().rmdir(file));

    writeBytes(file, hash);
    // A temporary folder is open to its owner only. Other users must be able to pass through both
    // folders, so that the refusal comes from the file's own mode of 0.
    for (const QString& folder : {p.root(), p.path("/pupils")})
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0), 0);
    {
        AsOrdinaryUser user;
        // Root may read a file whatever its mode, so without the change of user the check would
        // mean nothing.
        ASSERT_TRUE(user.ok());
        EXPECT_EQ(readTeacherPassword(file).problem,
                  QStringLiteral("The teacher password file %1 cannot be read (Permission denied).")
                      .arg(file));
    }
}

TEST(TeacherPassword, ANewPasswordIsTypedTheSameTwiceAndNotEmpty) {
    struct RuleCase {
        QByteArray password;
        QByteArray again;
        QString refusal;
    };
    // A second entry left empty counts as typed differently, not as an empty password. The limit
    // includes its last value: 1024 bytes pass and 1025 are refused, though both are typed the
    // same twice.
    const RuleCase cases[] = {
        {"kite", "kite", {}},
        {"", "", QStringLiteral("The new password is empty.")},
        {"kite", "kit", QStringLiteral("The new password was typed differently twice.")},
        {"kite", "", QStringLiteral("The new password was typed differently twice.")},
        {QByteArray(1024, 'x'), QByteArray(1024, 'x'), {}},
        {QByteArray(1025, 'x'), QByteArray(1025, 'x'),
         QStringLiteral("The new password is longer than 1024 bytes.")},
    };
    for (const RuleCase& c : cases)
        EXPECT_EQ(newPasswordRefusal(c.password, c.again), c.refusal) << c.password.toStdString();
}

TEST(TeacherGate, AWrongPasswordDoesNotOpen) {
    const QByteArray hash = *hashPassword(passwordBytes(kPassword));
    TeacherGate gate({State::Set, hash, {}});
    gate.show();
    ASSERT_NE(gate.passwordBox(), nullptr);
    EXPECT_EQ(gate.holdButton(), nullptr);
    EXPECT_EQ(gate.passwordBox()->echoMode(), QLineEdit::Password);
    // Besides a near miss and an empty entry, the stored hash itself is typed: knowing the file's
    // contents must not open the gate.
    for (const QString& wrong :
         {QStringLiteral("zoë's kite 7"), QString(), QString::fromLatin1(hash)}) {
        gate.passwordBox()->setText(wrong);
        QTest::keyClick(gate.passwordBox(), Qt::Key_Return);
        EXPECT_TRUE(gate.isVisible()) << wrong.toStdString();
        EXPECT_NE(gate.result(), QDialog::Accepted);
        EXPECT_TRUE(gate.note().isVisible());
        EXPECT_EQ(gate.note().text(), QStringLiteral("That is not the teacher password."));
        // The box is emptied after a wrong try, so the next one starts afresh and doesn't add to
        // the old text.
        EXPECT_TRUE(gate.passwordBox()->text().isEmpty());
    }
    // The right password still opens after three wrong ones; failed tries don't lock the gate.
    gate.passwordBox()->setText(kPassword);
    QTest::keyClick(gate.passwordBox(), Qt::Key_Return);
    EXPECT_EQ(gate.result(), QDialog::Accepted);
    EXPECT_FALSE(gate.isVisible());
}

TEST(TeacherGate, WithoutAPasswordOnlyAWholeHoldOpens) {
    const QString damaged = QString::fromUtf8(damagedText(QStringLiteral("/p/teacher.hash")));
    // Two ways to have no usable hash: a default StoredPassword without a problem to report, and a
    // damaged file with one. Both lead to the hold button in place of a password box.
    const StoredPassword noPassword[] = {{}, {State::Unreadable, {}, damaged}};
    for (const StoredPassword& stored : noPassword) {
        TeacherGate gate(stored);
        gate.show();
        EXPECT_EQ(gate.passwordBox(), nullptr);
        ASSERT_NE(gate.holdButton(), nullptr);
        // An unreadable file is said, not passed over.
        EXPECT_EQ(gate.note().isVisible(), !stored.problem.isEmpty());
        EXPECT_EQ(gate.note().text().isEmpty(), stored.problem.isEmpty());
        EXPECT_TRUE(gate.note().text().startsWith(stored.problem));
        HoldButton& hold = *gate.holdButton();
        // Only the product is fixed: the number of steps may change as long as the interval
        // changes with it and the whole hold stays three seconds.
        EXPECT_EQ(hold.stepTimer().intervalAsDuration() * HoldButton::kSteps,
                  std::chrono::seconds(3));

        // Let go one step before the end: nothing opens and the bar empties.
        QTest::mousePress(&hold.button(), Qt::LeftButton);
        // The steps are fired directly, so the test needn't wait for real time to pass. The
        // returned count tells how many steps the hold really took.
        EXPECT_EQ(lexova::testing::fireHoldSteps(hold, HoldButton::kSteps - 1),
                  HoldButton::kSteps - 1);
        EXPECT_EQ(hold.bar().value(), HoldButton::kSteps - 1);
        QTest::mouseRelease(&hold.button(), Qt::LeftButton);
        // Letting go stops the timer and sets the bar back to 0, so several short presses can't
        // add up to one whole hold.
        EXPECT_FALSE(hold.stepTimer().isActive());
        EXPECT_EQ(hold.bar().value(), 0);
        EXPECT_TRUE(gate.isVisible());
        EXPECT_NE(gate.result(), QDialog::Accepted);

        // Held to the end, here with the space bar, it opens, and the hold ends there.
        QTest::keyPress(&hold.button(), Qt::Key_Space);
        // Five steps more than needed are asked for, but only kSteps are taken, because the hold
        // stops its timer when it completes.
        EXPECT_EQ(lexova::testing::fireHoldSteps(hold, HoldButton::kSteps + 5), HoldButton::kSteps);
        EXPECT_EQ(gate.result(), QDialog::Accepted);
        EXPECT_FALSE(gate.isVisible());
        QTest::keyRelease(&hold.button(), Qt::Key_Space);
    }
}

TEST(TeacherGate, TheMenusTeachersButtonAsksOnlyWhileTheWindowIsShut) {
    ProgramDirFixture p;
    ASSERT_EQ(saveTeacherPassword(teacherPasswordFile(p.root()), passwordBytes(kPassword)),
              QString());
    int made = 0;
    // The maker counts its calls in made, so the test can tell a new class window from one shown
    // again. It holds a reference to that local variable, which is why the registration is emptied
    // at the end of the test.
    registerClassWindow([&](ClassFolderFreshen) {
        ++made;
        return std::make_unique<QWidget>();
    });
    Menuform menu;
    menu.onEnd = [] {};
    menu.show();
    {
        // While this object lives it answers the gates that appear with the given password,
        // counting those shown in gates and those opened in passed. Its block ends before the next
        // one is made, so that only one answers at a time.
        lexova::testing::PassTeacherGate child(QStringLiteral("kite"));
        QTest::mouseClick(menu.teachers, Qt::LeftButton);
        EXPECT_EQ(child.gates, 1);
        EXPECT_EQ(child.passed, 0);
        EXPECT_EQ(made, 0);
        EXPECT_EQ(menu.classWindow(), nullptr);
    }
    {
        lexova::testing::PassTeacherGate teacher(kPassword);
        // The first click asks and opens the window. The second finds it open and neither asks nor
        // makes another, so both counts stay at 1.
        for (int click = 0; click < 2; ++click) QTest::mouseClick(menu.teachers, Qt::LeftButton);
        EXPECT_EQ(teacher.gates, 1);
        EXPECT_EQ(teacher.passed, 1);
        EXPECT_EQ(made, 1);
        ASSERT_NE(menu.classWindow(), nullptr);
        EXPECT_TRUE(menu.classWindow()->isVisible());
        // Closed, the window goes, and the next press asks again.
        menu.classWindow()->close();
        // The closed window is deleted by a posted event. No event loop runs here, so the event is
        // sent by hand; until then the menu would still have its window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::mouseClick(menu.teachers, Qt::LeftButton);
        EXPECT_EQ(teacher.gates, 2);
        EXPECT_EQ(made, 2);
    }
    registerClassWindow({});
}

TEST(TeacherPasswordDialog, SetsThenChangesOrRemovesOnlyWithTheCurrentPassword) {
    ProgramDirFixture p;
    const QString file = teacherPasswordFile(p.root());
    const QString notCurrent = QStringLiteral("The current password is not the teacher password.");
    struct Step {
        const char* what;
        std::optional<QByteArray> fileFirst;  // written before the dialog opens
        QString current;
        QString fresh;
        QString again;
        bool remove;
        QString refusal;  // empty when done
        QString setTo;    // when done: the password now set, empty for none
    };
    // The steps share one file, and each starts from what the last one left: nothing, still
    // nothing after the refusal, kite through two refused steps, owl, nothing again. The last step
    // writes a damaged file first and needs no current password, as there is no hash to check one
    // against.
    const Step steps[] = {
        {"typed differently",
         {},
         {},
         "kite",
         "kit",
         false,
         QStringLiteral("The new password was typed differently twice."),
         {}},
        {"set", {}, {}, "kite", "kite", false, {}, "kite"},
        {"change, wrong current", {}, "kit", "owl", "owl", false, notCurrent, {}},
        {"remove, wrong current", {}, "owl", {}, {}, true, notCurrent, {}},
        {"change", {}, "kite", "owl", "owl", false, {}, "owl"},
        {"remove", {}, "owl", {}, {}, true, {}, {}},
        {"replace a damaged file", "kite\r\n", {}, "owl", "owl", false, {}, "owl"},
    };
    for (const Step& s : steps) {
        if (s.fileFirst) writeBytes(file, *s.fileFirst);
        // Read after fileFirst is written and before the dialog acts, so that a refused step can
        // be shown to leave the file byte for byte as it was.
        const QByteArray bytesBefore = fileBytes(file);
        const State before = readTeacherPassword(file).state;
        TeacherPasswordDialog dialog(file);
        dialog.show();
        // The current password is asked for only when there is one to check.
        ASSERT_EQ(dialog.currentBox() != nullptr, before == State::Set) << s.what;
        // Removal is offered for a damaged file too, not just for a working password.
        EXPECT_EQ(dialog.removeButton().isEnabled(), before != State::None) << s.what;
        if (dialog.currentBox()) dialog.currentBox()->setText(s.current);
        dialog.newBox().setText(s.fresh);
        dialog.againBox().setText(s.again);
        QTest::mouseClick(s.remove ? &dialog.removeButton() : &dialog.saveButton(), Qt::LeftButton);

        // A hidden label counts as no refusal, whatever text it may hold.
        EXPECT_EQ(dialog.refusal().isVisible() ? dialog.refusal().text() : QString(), s.refusal)
            << s.what;
        EXPECT_EQ(dialog.result() == QDialog::Accepted, s.refusal.isEmpty()) << s.what;
        if (!s.refusal.isEmpty()) {
            EXPECT_EQ(fileBytes(file), bytesBefore) << s.what;
        } else if (s.setTo.isEmpty()) {
            EXPECT_EQ(readTeacherPassword(file).state, State::None) << s.what;
        } else {
            EXPECT_TRUE(opensWith(file, s.setTo)) << s.what;
        }
    }
}

TEST(PasswordCommand, FromAScriptSetsTheFirstLineOrSaysWhyNot) {
    ProgramDirFixture p;
    const QString file = teacherPasswordFile(p.root());
    // A password is set beforehand, so that the refused cases have something they could wrongly
    // change.
    ASSERT_EQ(saveTeacherPassword(file, "kite"), QString());
    struct ScriptCase {
        QByteArray input;
        QString file;
        QByteArray err;  // empty when it is set
        QString setTo;
    };
    const QString noFolder = p.path("/nowhere/teacher-password.hash");
    // No input at all and an empty first line are told apart, and the empty line isn't skipped in
    // favour of owl below it. Lines after the first are ignored, and a carriage return before the
    // line end is not part of the password.
    const ScriptCase cases[] = {
        {"", file, "lexova: no password was given; nothing is changed\n", {}},
        {"\nowl\n", file, "lexova: The new password is empty. Nothing is changed.\n", {}},
        {QByteArray(5000, 'x') + "\n",
         file,
         "lexova: The new password is longer than 1024 bytes. Nothing is changed.\n",
         {}},
        {"owl\n",
         noFolder,
         "lexova: cannot save the password in " + noFolder.toUtf8() +
             ": No such file or directory\n",
         {}},
        {"Zoë's kite 7\nowl\n", file, {}, kPassword},
        {"owl\r\n", file, {}, "owl"},
        {"wren", file, {}, "wren"},  // a last line without its line end
    };
    for (const ScriptCase& c : cases) {
        const QByteArray before = fileBytes(file);
        const CommandRun run = setFromScript(c.input, c.file);
        EXPECT_EQ(run.err, c.err) << c.input.left(20).toStdString();
        EXPECT_EQ(run.exitCode, c.err.isEmpty() ? 0 : 1) << c.input.left(20).toStdString();
        EXPECT_EQ(run.out, c.err.isEmpty()
                               ? "lexova: the teacher password is set (" + file.toUtf8() + ")\n"
                               : QByteArray());
        if (c.err.isEmpty()) {
            EXPECT_TRUE(opensWith(file, c.setTo)) << c.input.left(20).toStdString();
        } else {
            // This looks at the real password file even when the command was pointed at the folder
            // that doesn't exist.
            EXPECT_EQ(fileBytes(file), before) << c.input.left(20).toStdString();
        }
    }
}

TEST(PasswordCommand, AtATerminalAsksTwiceAndShowsNothingTyped) {
    ProgramDirFixture p;
    const QString file = teacherPasswordFile(p.root());
    int terminal = -1;
    int slave = -1;
    // The test holds the terminal's side, where it reads what is shown and types. The command gets
    // the slave side, which behaves as a real terminal would.
    ASSERT_EQ(::openpty(&terminal, &slave, nullptr, nullptr, nullptr), 0);
    FILE* in = ::fdopen(slave, "r");
    // A second descriptor, so that in and prompts can each be closed with fclose without closing
    // the same one twice.
    FILE* prompts = ::fdopen(::dup(slave), "w");
    FILE* out = std::tmpfile();
    struct TerminalCase {
        QByteArray first;
        QByteArray again;
        int exitCode;
    };
    // The refused pair comes first, so the password found at the end can only be from the second
    // run.
    const TerminalCase cases[] = {{"kite\n", "kit\n", 1}, {"owl\n", "owl\n", 0}};
    for (const TerminalCase& c : cases) {
        QByteArray shown;
        // Typing needs its own thread, because setTeacherPassword blocks until a line arrives.
        // Each password is typed only once its prompt has appeared; typed sooner, it could be
        // echoed before the command turns echo off.
        std::thread typist([&] {
            shown += shownUntil(terminal, "New teacher password: ");
            (void)!::write(terminal, c.first.constData(), size_t(c.first.size()));
            shown += shownUntil(terminal, "Type it again: ");
            (void)!::write(terminal, c.again.constData(), size_t(c.again.size()));
        });
        SecretInput input(in, prompts);
        EXPECT_TRUE(input.fromTerminal());
        EXPECT_EQ(setTeacherPassword(input, file, out, prompts), c.exitCode);
        // The thread writes to shown, so it must have ended before the test reads it.
        typist.join();
        EXPECT_FALSE(shown.contains(c.first.trimmed())) << shown.toStdString();
        termios after{};
        ASSERT_EQ(::tcgetattr(slave, &after), 0);
        // Echo must be on again after a refused run as well as a successful one, or the user's
        // terminal would stay blind to typing.
        EXPECT_TRUE(after.c_lflag & ECHO);
    }
    EXPECT_TRUE(opensWith(file, QStringLiteral("owl")));
    for (FILE* f : {in, prompts, out}) std::fclose(f);
    ::close(terminal);
}

TEST(PasswordCommand, ClearRemovesThePasswordOrSaysWhyNot) {
    ProgramDirFixture p;
    const QString file = teacherPasswordFile(p.root());
    ASSERT_EQ(saveTeacherPassword(file, "kite"), QString());
    FILE* out = std::tmpfile();
    FILE* err = std::tmpfile();
    const QByteArray cleared = "lexova: there is no teacher password now (" + file.toUtf8() + ")\n";
    for (int time = 0; time < 2; ++time) {  // the second finds none, which is no failure
        EXPECT_EQ(clearTeacherPassword(file, out, err), 0);
        EXPECT_EQ(readTeacherPassword(file).state, State::None);
    }
    EXPECT_EQ(readAll(out), cleared + cleared);
    // A folder with another inside it now stands where the file was. It can't be removed as a file
    // or as an empty folder, so the failure doesn't depend on the user's rights.
    ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/inside")));
    EXPECT_EQ(clearTeacherPassword(file, out, err), 1);
    // Only the start is compared, since the reason after the colon may differ between systems.
    EXPECT_TRUE(readAll(err).startsWith("lexova: cannot remove " + file.toUtf8() + ": "));
    for (FILE* f : {out, err}) std::fclose(f);
}
