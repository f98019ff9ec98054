#pragma once
// One child at a glance, below the class table: the name, why the child needs attention, a note
// when some of the child's files are damaged, the short facts and confusions, and in tabs the
// child's weeks (how well, how much) and the word grid.

#include <QChartView>
#include <QLabel>
#include <QTabWidget>
#include <QWidget>

#include "ClassData.h"
#include "window/WordGrid.h"

namespace lexova::classview {

class ChildPanel : public QWidget {
  public:
    explicit ChildPanel(QWidget* parent = nullptr);

    void showPlayer(const Vocabulary& vocabulary, const PlayerGames& player,
                    const PlayerSummary& summary, const QStringList& attention);
    // No child selected.
    void clear();

    QLabel& heading() { return *heading_; }
    QLabel& attention() { return *attention_; }
    QLabel& note() { return *note_; }
    QLabel& facts() { return *facts_; }
    QLabel& confusions() { return *confusions_; }
    QTabWidget& tabs() { return *tabs_; }
    QChart* skillChart() const { return skillView_->chart(); }
    QChart* playChart() const { return playView_->chart(); }
    WordGrid& grid() { return *grid_; }

  private:
    QLabel* heading_;
    QLabel* attention_;
    QLabel* note_;
    QLabel* facts_;
    QLabel* confusions_;
    QTabWidget* tabs_;
    QChartView* skillView_;
    QChartView* playView_;
    WordGrid* grid_;
    QWidget* body_ = nullptr;  // all but the heading, hidden while no child is selected
};

}  // namespace lexova::classview
