#pragma once
// One child at a glance, below the class table: the name, a note when some of the child's games
// could not be read, the short facts, the chart of words and errors per game and the word grid.

#include <QChartView>
#include <QLabel>
#include <QWidget>

#include "ClassData.h"
#include "window/WordGrid.h"

namespace lexova::classview {

class ChildPanel : public QWidget {
  public:
    explicit ChildPanel(QWidget* parent = nullptr);

    void showPlayer(const Vocabulary& vocabulary, const PlayerGames& player,
                    const PlayerSummary& summary);
    // No child selected.
    void clear();

    QLabel& heading() { return *heading_; }
    QLabel& note() { return *note_; }
    QLabel& facts() { return *facts_; }
    QChart* chart() const { return chartView_->chart(); }
    QChartView& chartView() { return *chartView_; }
    WordGrid& grid() { return *grid_; }

  private:
    QLabel* heading_;
    QLabel* note_;
    QLabel* facts_;
    QChartView* chartView_;
    WordGrid* grid_;
    QWidget* body_ = nullptr;  // the facts, chart and grid, hidden while no child is selected
};

}  // namespace lexova::classview
