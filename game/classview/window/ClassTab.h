#pragma once
// One game's tab of the teachers' window: a search box over the class table (sortable by every
// column), the whole class's chart per sound beside it, and below them the selected child.

#include <QChartView>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QWidget>

#include "ClassTableModel.h"
#include "window/ChildPanel.h"

namespace lexova::classview {

class ClassTab : public QWidget {
  public:
    explicit ClassTab(GameKind kind, QWidget* parent = nullptr);

    GameKind kind() const { return kind_; }
    // Shows the roster; the child selected before stays selected when still there.
    void setRoster(ClassRoster roster);

    ClassTableModel& model() { return *model_; }
    QSortFilterProxyModel& proxy() { return *proxy_; }
    QTableView& table() { return *table_; }
    QLineEdit& search() { return *search_; }
    QLabel& rosterNote() { return *rosterNote_; }
    ChildPanel& child() { return *child_; }
    QChart* reachChart() const { return reachView_->chart(); }

  private:
    void showCurrentChild();
    int selectedRow() const;  // the model row of the selected child, or -1

    GameKind kind_;
    ClassTableModel* model_;
    QSortFilterProxyModel* proxy_;
    QLineEdit* search_;
    QTableView* table_;
    QLabel* rosterNote_;
    QChartView* reachView_;
    ChildPanel* child_;
};

}  // namespace lexova::classview
