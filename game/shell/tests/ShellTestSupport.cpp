/*
 * Lets shell code run in tests without a person at the screen. Three scope guards change
 * process-wide state in their constructors: the program directory, the effective user and the
 * observer that answers modal windows. Their destructors undo this, so each must live as long as
 * the code that relies on it. The word lists pass through wordtextOf into TestGame, which logs its
 * hooks in the order they run so that a test can compare the sequence.
 */
#include "ShellTestSupport.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "runtime/Messages.h"
#include "runtime/ProgramDir.h"

namespace lexova::testsupport {

ProgramDirFixture::ProgramDirFixture() {
    QDir(dir_.path()).mkpath(QStringLiteral("pupils"));
    // mkpath also creates the missing parent trk.
    QDir(dir_.path()).mkpath(QStringLiteral("trk/pupils"));
    rt::setProgramDir(dir_.path());
}

// Clears the program directory instead of bringing back an earlier one, so two fixtures must not
// be nested. This body runs before dir_ is destroyed, so the setting is gone before the directory
// is removed.
ProgramDirFixture::~ProgramDirFixture() { rt::setProgramDir({}); }

// Only a process running as root changes its user. seteuid leaves the real user id alone, which is
// what lets the destructor switch back. If the switch fails, changed_ stays false and ok() returns
// false.
AsOrdinaryUser::AsOrdinaryUser() : was_(::geteuid()) {
    if (was_ == 0) changed_ = ::seteuid(65534) == 0;
}

AsOrdinaryUser::~AsOrdinaryUser() {
    if (changed_) (void)!::seteuid(was_);
}

// The observer captures this object by address, so it must stay alive and in place while modal
// windows can open; the destructor unhooks it.
ModalAnswers::ModalAnswers(std::deque<Answer> answers) : answers_(std::move(answers)) {
    rt::setModalObserver([this](QWidget* modal) {
        SeenModal s;
        s.title = modal->windowTitle();
        s.position = modal->pos();
        // Once the queue is empty the answer is Close, so a modal the test did not plan for is
        // still recorded and answered. The answer leaves the queue before it is used, so a second
        // modal opened by that click gets the next one.
        const Answer a = answers_.empty() ? Answer::Close : answers_.front();
        if (!answers_.empty()) answers_.pop_front();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            s.text = box->text();
            s.plainText = box->textFormat() == Qt::PlainText;
            s.critical = box->icon() == QMessageBox::Critical;
            s.yesNo = box->button(QMessageBox::Yes) != nullptr;
            s.defaultIsNo = box->defaultButton() == box->button(QMessageBox::No);
            // Recorded before the answer is given, because the answer may open another modal and
            // seen has to keep the order of showing.
            seen.push_back(s);
            if (a == Answer::Enter) {  // the key, so the default button decides
                QTest::keyClick(box, Qt::Key_Return);
                return;
            }
            QAbstractButton* chosen = nullptr;
            switch (a) {
                case Answer::Yes:
                    chosen = box->button(QMessageBox::Yes);
                    break;
                case Answer::No:
                    chosen = box->button(QMessageBox::No);
                    break;
                case Answer::Ok:
                    chosen = box->button(QMessageBox::Ok);
                    break;
                // Enter has already returned above. Close presses the default button; a button the
                // box lacks leaves chosen null and nothing is clicked.
                case Answer::Enter:
                case Answer::Close:
                    chosen = box->defaultButton();
                    break;
            }
            if (chosen) chosen->click();
            return;
        }
        // Any other window yields the text of its first plain text editor, if it has one, and is
        // closed whatever the answer was.
        if (auto* text = modal->findChild<QPlainTextEdit*>()) s.text = text->toPlainText();
        seen.push_back(s);
        modal->close();
    });
}

ModalAnswers::~ModalAnswers() { rt::setModalObserver({}); }

// Each line is cut at its first '#', then split at white space into base 16 numbers: "0a ff # end"
// gives the two bytes 0x0a and 0xff.
QByteArray readHexFixture(const QString& name) {
    QFile file(QStringLiteral(LEXOVA_SHELL_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("missing fixture");
    QByteArray bytes;
    for (const QByteArray& rawLine : file.readAll().split('\n')) {
        const QByteArray line = rawLine.split('#').front();
        for (const QByteArray& token : line.simplified().split(' '))
            if (!token.isEmpty()) bytes.append(static_cast<char>(token.toInt(nullptr, 16)));
    }
    return bytes;
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("write");
    file.write(bytes);
}

// The list is built at the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& trekkanWords() {
    static const std::vector<std::string> words = {
        "than",  "that",  "chat",  "what",  "them",  "then",  "when",  "thin",  "chin",  "shin",
        "this",  "thug",  "chug",  "chap",  "chip",  "ship",  "whip",  "chop",  "shop",  "chum",
        "shed",  "shut",  "shy",   "why",   "thy",   "there", "where", "these", "those", "chose",
        "whose", "think", "chink", "three", "thick", "chick", "thumb", "throw", "thump", "chump",
        "thing", "thief", "chief", "third", "threw", "shrew", "thaw",  "cheat", "wheat", "chain",
        "charm", "chill", "chart", "chase", "cheap", "check", "cheek", "chest", "child", "china",
        "choke", "chuck", "chew",  "shown", "shame", "shall", "shawl", "shout", "shone", "sheep",
        "shoot", "sheet", "shape", "sharp", "shook", "shade", "share", "shark", "shelf", "shift",
        "shirt", "shock", "short", "shoe",  "which", "while", "wheel", "whisk", "white", "who"};
    return words;
}

const std::vector<std::string>& dabbitWords() {
    static const std::vector<std::string> words = {
        "hoof", "food", "feed", "cool", "coil", "coal", "fool", "feel", "foil", "foul", "foal",
        "fail", "pool", "peel", "peal", "pail", "tool", "toil", "tail", "soon", "seen", "loop",
        "leap", "boot", "beet", "beat", "bout", "boat", "bait", "hook", "took", "teak", "foot",
        "feet", "feat", "moon", "mean", "moan", "main", "book", "beak", "cook", "look", "leek",
        "leak", "good", "goad", "wool", "wail", "poor", "peer", "pear", "pour", "pair", "seem",
        "seam", "need", "been", "bean", "deep", "keep", "deed", "dead", "seed", "said", "heel",
        "heal", "hail", "seek", "soak", "week", "weak", "heed", "hood", "head", "beer", "bear",
        "boar", "reel", "real", "rail", "lead", "loud", "load", "laid", "deaf", "wear", "boil",
        "bail", "soil", "seal", "sail", "join", "gout", "goat", "gait", "coat", "toad", "goal",
        "loaf", "soap", "seep", "soup", "pain", "rain", "gain", "paid", "wait", "nail", "fair",
        "fear", "four"};
    return words;
}

// Word i starts at character 6 * i: "than" gets two spaces, "there" one. No word may be longer
// than 6, since the unsigned subtraction would wrap to a huge count.
std::string wordtextOf(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) text += w + std::string(6 - w.size(), ' ');
    return text;
}

TestGame::TestGame(GameConfig config, lexova::testing::RecordingStage** stage)
    : TestGame(std::move(config), testing::recordingStageSite(stage)) {}

TestGame::TestGame(GameConfig config, StageSiteFactory site)
    : GameWindow(std::move(config), std::move(site)) {
    // this->config() is needed because the parameter of the same name hides the method and has
    // already been moved from.
    words = wordtextOf(this->config().kind == GameKind::Trekkan ? trekkanWords() : dabbitWords());
}

void TestGame::Form_Load() {
    hooks.push_back("Form_Load");
    sizeToStage();
    setvars();
    loadlist();
    // Ends in the game's own code for no game, -4 for Trekkan and -11 for Dabbit; startgame moves
    // it on to startedState.
    setgamestate(noGameCode());
}

void TestGame::startgame(short again) {
    hooks.push_back("startgame " + std::to_string(again));
    setgamestate(startedState);
    // Only Dabbit is set running here, with its clock on and 25 frames a second; a Trekkan game
    // gets the state code alone.
    if (config().kind == GameKind::Dabbit) {
        setrunning(1);
        setclockon(true);
        Kinemo1().setFps(25);
    }
}

void TestGame::setvars() {
    hooks.push_back("setvars");
    setShellDefaults();
}

}  // namespace lexova::testsupport
