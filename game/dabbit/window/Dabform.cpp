/*
 * Builds the Dabbit window on the shared game frame and carries calls between that frame and the
 * host that runs the game. Timer ticks, stage clicks and box clicks go in to host_, and the
 * private Panels overrides show its message, ticks and time colours. Keys go to keys_ instead.
 */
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
}  // namespace

// Members are initialised in the order the class declares them, so random_ must stay declared
// before host_, which takes it here.
Dabform::Dabform(StageSiteFactory site, RandomSource::SeedSource seeds)
    : GameWindow(GameConfig::dabbit(), std::move(site)),
      random_(std::move(seeds)),
      host_(Kinemo1(), playControl(), gamerec(), *this, *this, random_),
      keys_(std::make_unique<DabbitKeys>(*this)) {
    // The letter-pair boxes, in pair order.
    for (int d = 0; d < static_cast<int>(config().wordOptions.size()); ++d) {
        const WordOptionControl& option = config().wordOptions[static_cast<size_t>(d)];
        auto* box = new QCheckBox(QString::fromStdString(option.caption), Frame3());
        box->setObjectName(QStringLiteral("diffopt%1").arg(d));
        placeTwips(box, option.place);
        // The index is captured by value, so each box reports its own pair. The clicked signal
        // comes from the user's clicks and not from setChecked, so tickPair never runs
        // diffopt_Click.
        connect(box, &QCheckBox::clicked, this, [this, d] { diffopt_Click(d); });
        diffopt().push_back(box);
    }
    // The time boxes: a row of narrow boxes under Play, Pause and Stop.
    for (int i = 0; i < config().timeBoxCount; ++i) {
        auto* box = new QLineEdit(Frame6());
        box->setObjectName(QStringLiteral("tdone%1").arg(i));
        box->setReadOnly(true);
        // Read-only fields can still take the keyboard focus, so that is switched off separately.
        box->setFocusPolicy(Qt::NoFocus);
        box->setFrame(true);
        placeTwips(box, config().timeBox(i));
        tdone.push_back(box);
    }
}

Dabform::~Dabform() = default;

void Dabform::Form_Load() {
    host_.load(rt::ProgramDir().toStdString());
    sizeToStage();
    loadlist();
}

void Dabform::Kinemo1_Timer() {
    host_.tick();
    keys_->refresh();
}

void Dabform::clickStage(QPoint stagePixel) { host_.clickStage(stagePixel.x(), stagePixel.y()); }

bool Dabform::gameKey(int key) { return keys_->press(key); }

std::string_view Dabform::wordtext() const { return host_.wordtext(); }

short Dabform::wordcount() const { return host_.wordcount(); }

short Dabform::wordoption() const { return host_.letterPairOption(); }

short Dabform::pausedCode() const { return dabbit::DabbitHost::pausedCode(); }

short Dabform::noGameCode() const { return dabbit::DabbitHost::noGameCode(); }

short Dabform::ticked(int k) const { return host_.ticked(k); }

void Dabform::diffopt_Click(int Index) { host_.clickPair(Index); }

void Dabform::setLabel1(const std::string& caption) {
    Label1()->setText(QString::fromStdString(caption));
}

short Dabform::pairTicked(int pair) const {
    return options().diffopt()[static_cast<size_t>(pair)]->isChecked() ? 1 : 0;
}

void Dabform::tickPair(int pair, short value) {
    // Only 1 ticks the box and any other value clears it, matching the 1 and 0 that pairTicked
    // returns.
    diffopt()[static_cast<size_t>(pair)]->setChecked(value == 1);
}

void Dabform::setTimeBoxRed(int box, bool red) {
    // A box outside the row is ignored: with twenty boxes, -1 and 20 change nothing.
    if (box < 0 || box >= static_cast<int>(tdone.size())) return;
    QLineEdit* field = tdone[static_cast<size_t>(box)];
    QPalette colours = field->palette();
    colours.setColor(QPalette::Base, red ? timeUsed : timeLeft);
    field->setPalette(colours);
}

// The field's palette is the only record of its state, so this must compare with the same constant
// that setTimeBoxRed paints.
bool Dabform::isRed(const QLineEdit* box) {
    return box->palette().color(QPalette::Base) == timeUsed;
}

std::unique_ptr<GameWindow> makeDabform() { return std::make_unique<Dabform>(); }

}  // namespace lexova
