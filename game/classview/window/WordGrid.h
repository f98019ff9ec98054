#pragma once
// A game's word list as a grid: one row of cells per letter group (Trekkan's beginning, Dabbit's
// letter pair), each word's cell coloured by what the files say of it: not offered yet (no
// recorded game asked for it), offered but never made, made once or more. The group's label says
// how many of its words were made, and a sound offered but never made stands out. The widget and
// the printed page draw the same grid.

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QWidget>
#include <string>
#include <vector>

#include "ClassData.h"

namespace lexova::classview {

enum class Frequency { NotOffered, Never, Once, More };
Frequency frequencyOf(int timesMade, int timesOffered);
QColor frequencyColour(Frequency frequency);

// A child's words: how often each word of the vocabulary was made and offered.
struct WordCounts {
    std::vector<int> made;
    std::vector<int> offered;
    static WordCounts of(const Vocabulary& vocabulary, const PlayerGames& player);
    Frequency frequency(size_t word) const;
};

struct WordCell {
    QRectF rect;
    int word = 0;  // index into the vocabulary
};

struct GroupRow {
    QRectF label;
    std::string group;
    int made = 0;          // words of the group made at least once
    int total = 0;         // words of the group
    bool offered = false;  // a word of the group was offered or made
};

struct WordGridLayout {
    QRectF legend;
    std::vector<GroupRow> groups;
    std::vector<WordCell> cells;
    qreal height = 0;
};

// Where everything goes in a grid `width` wide, for text of the given metrics.
WordGridLayout layoutWordGrid(const Vocabulary& vocabulary, const WordCounts& counts,
                              const QFontMetricsF& metrics, qreal width);

// Draws the grid with its legend at `origin`, in the painter's current font.
void paintWordGrid(QPainter& painter, const QPointF& origin, const WordGridLayout& layout,
                   const Vocabulary& vocabulary, const WordCounts& counts);

class WordGrid : public QWidget {
  public:
    explicit WordGrid(QWidget* parent = nullptr);

    // The vocabulary must outlive the widget (vocabulary() keeps it for the program's life).
    void setWords(const Vocabulary& vocabulary, WordCounts counts);
    void clear();

    // Where the cell of `word` is drawn; empty when the word is not shown.
    QRectF cellRect(const std::string& word) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    WordGridLayout layoutFor(int width) const;
    // Keeps the widget as tall as its grid at its width, so a scroll area scrolls, not cuts.
    void fitHeight();

    const Vocabulary* vocabulary_ = nullptr;
    WordCounts counts_;
};

}  // namespace lexova::classview
