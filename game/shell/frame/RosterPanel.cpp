/*
 * Turns clicks and keys in the player panel into changes of the roster model, and shows the model
 * again after each one. A change runs one way: a button or Enter calls the model, showChange
 * applies the outcome, refills the list, reports what failed and tells onSelected. editmode_
 * guards the buttons, so a second edit cannot start while one is open. Once the names file proves
 * unreadable, changes are refused but players can still be chosen.
 */
#include "frame/RosterPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "frame/Controls.h"
#include "play/GameConfig.h"
#include "frame/HelpAndMessages.h"
#include "frame/PlayerList.h"
#include "roster/Roster.h"

namespace lexova {

namespace {
// The shared ending of both messages about an unreadable names file.
const QString kMendTheFile =
    QStringLiteral("Mend the file or put back a backup copy of it, then open the game again.");
constexpr int kEnter = 13;  // the key code of Enter and Return
}  // namespace

// The model and the messages are kept by reference and must outlive the panel. texts_ is
// initialised before frame4_, whose caption is taken from it.
RosterPanel::RosterPanel(QGroupBox* frame5, const GameConfig& config, roster::RosterModel& model,
                         HelpAndMessages& messages)
    : model_(model),
      messages_(messages),
      texts_(config.texts),
      frame4_(controls::frame(frame5, QString::fromStdString(texts_.frame4Caption))) {
    placeTwips(frame4_, config.frame4);
    command1_ = new QPushButton(QString::fromStdString(texts_.command1Caption), frame4_);
    command1_->setToolTip(QString::fromStdString(texts_.command1Tip));
    placeTwips(command1_, kAddPlace);
    command3_ = new QPushButton(QString::fromStdString(texts_.command3Caption), frame4_);
    command3_->setToolTip(QString::fromStdString(texts_.command3Tip));
    placeTwips(command3_, kAlterPlace);
    command2_ = new QPushButton(QString::fromStdString(texts_.command2Caption), frame4_);
    command2_->setToolTip(QString::fromStdString(texts_.command2Tip));
    placeTwips(command2_, kDeletePlace);
    combo1_ = new PlayerList(frame4_);
    combo1_->setFont(controls::sansSerif12());
    combo1_->setToolTip(QString::fromStdString(texts_.combo1Tip));
    combo1_->addItem(model_.selectedEntry());
    placeTwips(combo1_, kPlayerListPlace);
    combo2_ = new QComboBox(frame4_);
    combo2_->setEditable(true);
    // Enter must not put the typed text into this box's own list; the name goes to the model
    // instead.
    combo2_->setInsertPolicy(QComboBox::NoInsert);
    combo2_->setFont(controls::sansSerif12());
    combo2_->setToolTip(QString::fromStdString(texts_.combo2Tip));
    combo2_->setEditText(QStringLiteral("Combo2"));
    placeTwips(combo2_, config.combo2);
    // Keys and focus changes can arrive at the box or at the line edit inside it, so both are
    // watched.
    combo2_->installEventFilter(this);
    combo2_->lineEdit()->installEventFilter(this);
    combo2_->hide();
    connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(command3_, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // Connected after the first entry is added: that entry changes the index from -1 to 0, which
    // would otherwise call Combo1_Click and the model during construction.
    connect(combo1_, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
}

void RosterPanel::loadlist() {
    messages_.isfile(model_.namesfile());  // a failing search ends the program
    const roster::NamesRead read = roster::readNamesFile(model_.namesfile());
    if (read.status == roster::NamesStatus::Missing) {
        // A first start: one player "?" with number 1, so that the first games are recorded.
        showChange(model_.createFirst(), {}, {});
    } else {
        // An unreadable file also comes this way: what was read is shown first, then the roster is
        // made read-only.
        model_.show(read.entries, model_.selectedEntry());
        showModel();
        if (read.status == roster::NamesStatus::Unreadable) readOnlyRoster(read.error);
    }
    if (onSelected) onSelected(combo1_->currentText());
}

void RosterPanel::selectFirst() {
    if (combo1_->count() > 0) combo1_->setCurrentIndex(0);
    // Called directly because setCurrentIndex sends no signal when the first player is already
    // selected. When it does, onSelected runs twice with the same entry, so its handler must bear
    // repeats.
    if (onSelected) onSelected(combo1_->currentText());
    closeEditBox();
}

void RosterPanel::showModel() {
    const std::vector<QString>& entries = model_.entries();
    // Taken before the refill, which changes the model's selection through Combo1_Click. With
    // three entries and selection 2, clear selects -1, the first addItem selects 0, and the last
    // line selects 2 again.
    const int selected = model_.selected();
    // The list is refilled only when its count or an entry differs, which spares onSelected the
    // passing selections of a refill.
    bool shown = combo1_->count() == static_cast<int>(entries.size());
    for (int i = 0; shown && i < combo1_->count(); ++i)
        shown = combo1_->itemText(i) == entries[static_cast<size_t>(i)];
    if (!shown) {
        combo1_->clear();
        for (const QString& entry : entries) combo1_->addItem(entry);
    }
    combo1_->setCurrentIndex(selected);
}

void RosterPanel::showChange(const roster::RosterChange& change, const QString& selected,
                             const QString& player) {
    // The model and the list are brought up to date before any message, so the user reads it
    // beside the current roster.
    model_.apply(change, selected);
    showModel();
    switch (change.outcome) {
        case roster::ChangeOutcome::Saved:
            break;
        case roster::ChangeOutcome::Failed:
            messages_.reportFileFailure(change.error, model_.namesfile(), rt::FileAction::Save);
            break;
        case roster::ChangeOutcome::NotApplicable:
            // The first start passes no player name, and then nothing is said.
            if (!player.isEmpty())
                messages_.smess(QString::fromStdString(texts_.notListedAnyMore).arg(player));
            break;
        case roster::ChangeOutcome::Unreadable:
            readOnlyRoster(change.error);
            break;
    }
    if (onSelected) onSelected(combo1_->currentText());
}

void RosterPanel::readOnlyRoster(const rt::FileError& error) {
    if (!model_.markReadOnly()) return;
    messages_.alert(rt::fileFailureText(error.number, error.description, model_.namesfile(),
                                        rt::FileAction::Read) +
                        QStringLiteral(" The player list is kept as it is and cannot be changed "
                                       "in this window, so that no player in the file is lost. ") +
                        kMendTheFile,
                    QStringLiteral("Lexova"));
}

bool RosterPanel::rosterMayChange() {
    if (!model_.readOnly()) return true;
    messages_.alert(QStringLiteral("The player list cannot be changed in this window: the file ") +
                        model_.namesfile() +
                        QStringLiteral(" could not be read, and it is kept as it is so that no "
                                       "player in it is lost. ") +
                        kMendTheFile,
                    QStringLiteral("Lexova"));
    return false;
}

void RosterPanel::openEditBox(EditMode mode, const QString& text) {
    // From here until closeEditBox the three buttons do nothing.
    editmode_ = mode;
    combo2_->setEditText(text);
    combo2_->show();
    combo2_->setFocus();
}

// Closing a closed box changes nothing, so callers need not test first.
void RosterPanel::closeEditBox() {
    combo2_->hide();
    editmode_ = NoEdit;
}

// Runs for index changes made by code as well as by the user. The model is updated before
// onSelected, so the handler finds both in agreement.
void RosterPanel::Combo1_Click() {
    model_.select(combo1_->currentIndex());
    if (onSelected) onSelected(combo1_->currentText());
}

void RosterPanel::Command1_Click() {
    if (editmode_ != NoEdit || !rosterMayChange()) return;
    openEditBox(Adding, QString());
}

void RosterPanel::Command3_Click() {
    if (editmode_ != NoEdit || !rosterMayChange()) return;
    const QString entry = combo1_->currentText();
    // The number is kept aside because only the name is edited: player 7 changed from Ann to Anna
    // is put together again from "Anna" and "7".
    alterid_ = roster::numberPart(entry);
    openEditBox(Altering, roster::namePart(entry));
}

void RosterPanel::Combo2_KeyDown(int KeyCode, int /*Shift*/) {
    if (KeyCode != kEnter) return;
    // A name with nothing left after cleaning changes nothing; Enter then just closes the box.
    const QString name = roster::cleanName(combo2_->currentText());
    if (!name.isEmpty() && editmode_ == Adding) {
        QString added;
        const roster::RosterChange change = model_.add(name, added);
        // When the names file cannot be written the roster stays as edited in memory.
        showChange(change, added, name);
    } else if (!name.isEmpty() && editmode_ == Altering) {
        const QString altered = combo1_->currentText();
        const QString renamed = roster::makeEntry(name, alterid_);
        showChange(model_.rename(altered, renamed), renamed, roster::namePart(altered));
    }
    closeEditBox();
}

void RosterPanel::Combo2_LostFocus() { closeEditBox(); }

void RosterPanel::Command2_Click() {
    if (editmode_ != NoEdit || !rosterMayChange()) return;
    if (!messages_.mess(QString::fromStdString(texts_.deleteQuestion))) return;
    // Blocks the buttons while messages about the deletion are up; closeEditBox at the end lifts
    // it.
    editmode_ = Deleting;
    // A copy, because showChange refills the list while the old entry is still needed for the
    // messages.
    const QString chosen = combo1_->currentText();
    rt::FileError deleteError;
    const roster::RosterChange change = model_.remove(chosen, deleteError);
    // If the names file could not be saved, the player stays selected; otherwise no entry is asked
    // for.
    const bool kept = change.outcome == roster::ChangeOutcome::Failed;
    showChange(change, kept ? chosen : QString(), roster::namePart(chosen));
    // The player's own file is a separate failure from the names file, so one deletion can bring
    // two messages.
    if (deleteError.failed())
        messages_.reportFileFailure(deleteError, model_.pupilprefix() + roster::numberPart(chosen),
                                    rt::FileAction::Delete);
    closeEditBox();
}

bool RosterPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == combo2_ || watched == combo2_->lineEdit()) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                Combo2_KeyDown(kEnter,
                               static_cast<int>(key->modifiers() & Qt::ShiftModifier ? 1 : 0));
                // Enter is used up here, so neither the box nor a window around it acts on it as
                // well.
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && combo2_->isVisible()) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus passing between the box and its line edit does not count as leaving. Opening a
            // popup or switching to another window also keeps the edit open.
            const bool stillInside = combo2_->isAncestorOf(QApplication::focusWidget()) ||
                                     QApplication::focusWidget() == combo2_;
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
                !stillInside)
                Combo2_LostFocus();
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace lexova
