#include "dabbit/window/Dabform.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "runtime/ProgramDir.h"
#include "runtime/Twips.h"

namespace lexova {

namespace {
const QColor timeLeft = Qt::white;
const QColor timeUsed = Qt::red;

std::string trimmed(const std::string& s) {
    const auto end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}
}  // namespace

// What the game asks of its window, answered by the window's frame and controls.
class Dabform::FrameLink : public dabbit::DabbitFrame {
  public:
    explicit FrameLink(Dabform& w) : w_(w) {}

    dabbit::State gamestate() const override { return dabbit::stateOf(w_.gamestate()); }
    void setgamestate(dabbit::State s) override { w_.setgamestate(dabbit::code(s)); }
    short running() const override { return w_.running(); }
    void setrunning(short value) override { w_.setrunning(value); }
    short skill() const override { return w_.skill(); }
    bool clockon() const override { return w_.clockon(); }
    void setclockon(bool on) override { w_.setclockon(on); }
    ChoiceLog& choicelog() override { return w_.choicelog(); }
    void endofgame(short reas) override { w_.endofgame(reas); }
    void noise(const std::string& name) override { w_.noise(QString::fromStdString(name)); }
    std::optional<int> soundMillis(const std::string& name) const override {
        return w_.soundMillis(name);
    }
    int doubleClickMillis() const override { return GameWindow::doubleClickMillis(); }
    void setLabel1(const std::string& caption) override {
        w_.Label1()->setText(QString::fromStdString(caption));
    }
    void setTimeBoxRed(int box, bool red) override { w_.paintTimeBox(box, red); }
    short diffoptValue(int pair) const override {
        return w_.diffopt()[static_cast<size_t>(pair)]->isChecked() ? 1 : 0;
    }
    void setDiffoptValue(int pair, short value) override {
        w_.diffopt()[static_cast<size_t>(pair)]->setChecked(value == 1);
    }
    void setRecordWord(int slot, const std::string& word) override {
        w_.gamerec().setWord(slot, word);
    }
    std::string recordWord(int slot) const override {
        return trimmed(w_.gamerec().words[static_cast<size_t>(slot)]);
    }

  private:
    Dabform& w_;
};

Dabform::Dabform(StageSiteFactory site, RandomSource::SeedSource seeds)
    : GameWindow(GameConfig::dabbit(), std::move(site)),
      link_(std::make_unique<FrameLink>(*this)),
      random_(std::move(seeds)),
      game_(std::make_unique<dabbit::DabbitGame>(Kinemo1(), *link_, random_)),
      keys_(std::make_unique<DabbitKeys>(*this)) {
    // The letter-pair boxes, in pair order.
    for (int d = 0; d < static_cast<int>(config().wordOptions.size()); ++d) {
        const WordOptionControl& option = config().wordOptions[static_cast<size_t>(d)];
        auto* box = new QCheckBox(QString::fromStdString(option.caption), Frame3());
        box->setObjectName(QStringLiteral("diffopt%1").arg(d));
        placeTwips(box, option.place);
        connect(box, &QCheckBox::clicked, this, [this, d] { diffopt_Click(d); });
        diffopt().push_back(box);
    }
    // The time boxes: a row of narrow boxes under Play, Pause and Stop.
    for (int i = 0; i < config().timeBoxCount; ++i) {
        auto* box = new QLineEdit(Frame6());
        box->setObjectName(QStringLiteral("tdone%1").arg(i));
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setFrame(true);
        placeTwips(box, config().timeBox(i));
        tdone.push_back(box);
    }
}

Dabform::~Dabform() = default;

void Dabform::Form_Load() {
    game_->Form_Load(rt::ProgramDir().toStdString());
    Frame5()->show();
    Frame6()->show();
    sizeToStage();
    setvars();
    game_->testwords();
    loadlist();
    game_->enter(dabbit::State::kNoGame);
}

void Dabform::startgame(short again) { game_->startgame(again); }

void Dabform::setvars() {
    setShellDefaults();
    game_->setvars();
}

void Dabform::Kinemo1_Timer() {
    game_->Kinemo1_Timer();
    keys_->refresh();
}

void Dabform::clickStage(QPoint stagePixel) {
    game_->clickstage(static_cast<short>(stagePixel.x()), static_cast<short>(stagePixel.y()));
}

bool Dabform::gameKey(int key) { return keys_->press(key); }

std::string_view Dabform::wordtext() const { return game_->words.wordtext; }

short Dabform::wordcount() const { return game_->words.wordcount; }

short Dabform::wordoption() const { return game_->letterpairoption; }

short Dabform::pausedCode() const { return dabbit::code(dabbit::State::kPaused); }

short Dabform::noGameCode() const { return dabbit::code(dabbit::State::kNoGame); }

short Dabform::ticked(int k) const { return game_->ticked[static_cast<size_t>(k)]; }

void Dabform::diffopt_Click(int Index) { game_->diffopt_Click(Index); }

void Dabform::paintTimeBox(int box, bool red) {
    if (box < 0 || box >= static_cast<int>(tdone.size())) return;
    QLineEdit* field = tdone[static_cast<size_t>(box)];
    QPalette colours = field->palette();
    colours.setColor(QPalette::Base, red ? timeUsed : timeLeft);
    field->setPalette(colours);
}

bool Dabform::isRed(const QLineEdit* box) {
    return box->palette().color(QPalette::Base) == timeUsed;
}

std::unique_ptr<GameWindow> makeDabform() { return std::make_unique<Dabform>(); }

}  // namespace lexova
