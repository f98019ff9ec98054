#pragma once
// What the shell's tests share: a temporary program directory, answers to modal windows, hex
// fixtures, the games' word lists and a minimal game window.

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "frame/GameWindow.h"
#include "testing/RecordingStageSite.h"

namespace lexova::testsupport {

// A program directory with pupils/ and trk/pupils/, made the current P for the test's life.
class ProgramDirFixture {
  public:
    ProgramDirFixture();
    ~ProgramDirFixture();
    QString path(const QString& relative) const { return dir_.path() + relative; }
    QString root() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
};

// While it lives, the process acts as an ordinary user (root may read and write anywhere).
class AsOrdinaryUser {
  public:
    AsOrdinaryUser();
    ~AsOrdinaryUser();
    bool ok() const { return was_ != 0 || changed_; }

  private:
    unsigned was_;
    bool changed_ = false;
};

// One modal window as it was shown.
struct SeenModal {
    QString title;
    QString text;
    bool critical = false;
    bool yesNo = false;
    bool defaultIsNo = false;
    bool plainText = false;  // a message box's text is never taken as markup
    QPoint position;         // of the window on the screen
};

enum class Answer { Yes, No, Ok, Enter, Close };

// Answers every modal window in turn, recording what it showed.
class ModalAnswers {
  public:
    explicit ModalAnswers(std::deque<Answer> answers = {});
    ~ModalAnswers();
    void add(Answer a) { answers_.push_back(a); }
    std::vector<SeenModal> seen;

  private:
    std::deque<Answer> answers_;
};

QByteArray readHexFixture(const QString& name);  // from tests/fixtures, '#' starts a comment
QByteArray fileBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);

// The games' word lists in their order, and as wordtext (each word padded to 6 characters).
const std::vector<std::string>& trekkanWords();
const std::vector<std::string>& dabbitWords();
std::string wordtextOf(const std::vector<std::string>& words);

// A minimal game on the frame: it records which hooks ran, and its startgame sets a state code.
class TestGame : public GameWindow {
  public:
    TestGame(GameConfig config, testing::RecordingStage** stage);
    TestGame(GameConfig config, StageSiteFactory site);

    std::vector<std::string> hooks;
    short startedState = 0;  // the gamestate startgame sets
    std::string words;
    std::array<short, 7> pairTicks{};
    short endingLevel = 0;

    void Form_Load() override;
    void startgame(short again) override;
    void newgame() override { hooks.push_back("newgame"); }
    void startboy() override { hooks.push_back("startboy"); }
    void setvars();
    void Kinemo1_Timer() override { hooks.push_back("timer"); }
    void clickStage(QPoint) override { hooks.push_back("mousedown"); }
    std::string_view wordtext() const override { return words; }
    short wordcount() const override { return static_cast<short>(words.size() / 6); }
    short wordoption() const override { return endingLevel; }
    short ticked(int k) const override { return pairTicks[static_cast<size_t>(k)]; }
    // The codes of the game the config is for.
    short pausedCode() const override { return trekkan() ? -3 : -16; }
    short noGameCode() const override { return trekkan() ? -4 : -11; }

  private:
    bool trekkan() const { return config().kind == GameKind::Trekkan; }
};

}  // namespace lexova::testsupport
