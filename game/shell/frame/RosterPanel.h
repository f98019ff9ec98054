#pragma once
// Frame4, "Player Names": the roster panel over a roster::RosterModel. `Combo1` shows the model's
// entries and selection, `Combo2` is the edit box of Add and Alter, and the buttons Add
// (Command1), Alter (Command3) and Delete (Command2) change the model, which changes the names
// file. What a change could not do is said here, after the change.

#include <QObject>
#include <QString>
#include <functional>

#include "play/GameConfig.h"
#include "roster/RosterModel.h"

class QComboBox;
class QGroupBox;
class QPushButton;

namespace lexova {

class HelpAndMessages;

class RosterPanel : public QObject {
  public:
    // What the edit box is doing.
    enum EditMode : short { NoEdit = 0, Adding = 1, Deleting = 2, Altering = 3 };

    RosterPanel(QGroupBox* frame5, const GameConfig& config, roster::RosterModel& model,
                HelpAndMessages& messages);

    // Runs whenever the selected entry may have changed, with the entry shown.
    std::function<void(const QString& entry)> onSelected;

    QGroupBox* Frame4() const { return frame4_; }
    QPushButton* Command1() const { return command1_; }  // Add
    QPushButton* Command3() const { return command3_; }  // Alter
    QPushButton* Command2() const { return command2_; }  // Delete
    QComboBox* Combo1() const { return combo1_; }        // the players
    QComboBox* Combo2() const { return combo2_; }        // the name being added or altered
    short editmode() const { return editmode_; }
    const QString& alterid() const { return alterid_; }  // the number of the player altered

    // Reads the names file into the model (a first start writes it) and shows it.
    void loadlist();
    // Selects the first player and closes the edit box.
    void selectFirst();

    void Combo1_Click();
    void Command1_Click();
    void Command3_Click();
    void Command2_Click();
    void Combo2_KeyDown(int KeyCode, int Shift);
    void Combo2_LostFocus();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Combo1 filled with the model's entries, its selection selected.
    void showModel();
    // Shows the roster after a change of the names file and says what went wrong, if anything;
    // `player` names the player the change was for.
    void showChange(const roster::RosterChange& change, const QString& selected,
                    const QString& player);
    // A names file that cannot be read: said once, and the roster is read-only from then on.
    void readOnlyRoster(const rt::FileError& error);
    // False, with a message, when the roster is read-only.
    bool rosterMayChange();
    void openEditBox(EditMode mode, const QString& text);
    void closeEditBox();

    roster::RosterModel& model_;
    HelpAndMessages& messages_;
    const PanelTexts texts_;  // its captions, tool tips and messages
    QGroupBox* frame4_;
    QPushButton* command1_;
    QPushButton* command3_;
    QPushButton* command2_;
    QComboBox* combo1_;
    QComboBox* combo2_;
    short editmode_ = NoEdit;
    QString alterid_;
};

}  // namespace lexova
