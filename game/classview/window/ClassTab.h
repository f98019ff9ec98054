#pragma once
// One game's tab of the teachers' window: a search box over the class table (sortable by every
// column), beside it the class as a whole (children × sounds, the class's confusions, the class
// week by week), and below them the selected child.

#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>

#include "ClassTableModel.h"
#include "NameSearch.h"
#include "SoundGridModel.h"
#include "window/ChildPanel.h"

namespace lexova::classview {

class ClassTab : public QWidget {
  public:
    explicit ClassTab(GameKind kind, QWidget* parent = nullptr);

    GameKind kind() const { return kind_; }
    // Shows the roster's games within `range`, and who needs attention on `today` (an OLE day
    // number); the child selected before stays selected when still there.
    void setRoster(ClassRoster roster, figures::DateRange range, long long today);

    ClassTableModel& model() { return *model_; }
    ClassFilterProxy& proxy() { return *proxy_; }
    QTableView& table() { return *table_; }
    QLineEdit& search() { return *search_; }
    QLabel& rosterNote() { return *rosterNote_; }
    SoundGridModel& soundGrid() { return *soundGrid_; }
    QTableView& soundView() { return *soundView_; }
    QLabel& classConfusions() { return *classConfusions_; }
    QTabWidget& classTabs() { return *classTabs_; }
    QChart* classSkillChart() const { return classSkill_->chart(); }
    ChildPanel& child() { return *child_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showCurrentChild();
    void fitGridNames();
    void selectTableRow(int modelRow);
    int selectedRow() const;  // the model row of the selected child, or -1

    GameKind kind_;
    ClassTableModel* model_;
    ClassFilterProxy* proxy_;
    SoundGridModel* soundGrid_;
    QLineEdit* search_;
    QTableView* table_;
    QLabel* rosterNote_;
    QTabWidget* classTabs_;
    QTableView* soundView_;
    QLabel* classConfusions_;
    QChartView* classSkill_;
    QChartView* classPlay_;
    ChildPanel* child_;
    QSplitter* top_ = nullptr;  // the table beside the class as a whole
    int gridNamesWidth_ = 0;     // the grid's names column as wide as its longest name
};

}  // namespace lexova::classview
