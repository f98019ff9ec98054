#include "window/WordGrid.h"

#include <QPaintEvent>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace lexova::classview {

namespace {
constexpr qreal kGap = 3;
constexpr qreal kGroupGap = 6;

struct LegendEntry {
    Frequency frequency;
    const char* text;
};
constexpr LegendEntry kLegend[] = {
    {Frequency::NotOffered, "not offered yet"},
    {Frequency::Never, "offered, not made"},
    {Frequency::Once, "made once"},
    {Frequency::More, "made more than once"},
};

qreal cellHeight(const QFontMetricsF& metrics) { return metrics.height() + 6; }

// A group "st" with 3 of its 8 words made reads "st  3/8".
QString groupLabel(const GroupRow& row) {
    return QStringLiteral("%1  %2/%3")
        .arg(QString::fromStdString(row.group))
        .arg(row.made)
        .arg(row.total);
}
}  // namespace

Frequency frequencyOf(int timesMade, int timesOffered) {
    if (timesMade <= 0) return timesOffered > 0 ? Frequency::Never : Frequency::NotOffered;
    return timesMade == 1 ? Frequency::Once : Frequency::More;
}

WordCounts WordCounts::of(const Vocabulary& vocabulary, const PlayerGames& player) {
    return {wordTally(vocabulary, player), figures::wordOffers(vocabulary, player)};
}

Frequency WordCounts::frequency(size_t word) const {
    return frequencyOf(word < made.size() ? made[word] : 0,
                       word < offered.size() ? offered[word] : 0);
}

QColor frequencyColour(Frequency frequency) {
    switch (frequency) {
        case Frequency::NotOffered:
            return QColor(0xff, 0xff, 0xff);
        case Frequency::Never:
            return QColor(0xd4, 0xd4, 0xd4);
        case Frequency::Once:
            return QColor(0xa8, 0xd8, 0xf0);
        case Frequency::More:
            return QColor(0x3b, 0x8e, 0xd0);
    }
    return {};
}

WordGridLayout layoutWordGrid(const Vocabulary& vocabulary, const WordCounts& counts,
                              const QFontMetricsF& metrics, qreal width) {
    WordGridLayout layout;
    const qreal rowHeight = cellHeight(metrics);
    layout.legend = QRectF(0, 0, width, rowHeight);
    qreal labelWidth = 0;
    for (const std::string& group : vocabulary.groups) {
        const GroupRow widest{{}, group, 99, 99, true};
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(groupLabel(widest)) + 12);
    }
    qreal cellWidth = 0;
    for (const VocabularyWord& w : vocabulary.words)
        cellWidth = std::max(cellWidth, metrics.horizontalAdvance(QString::fromStdString(w.word)));
    cellWidth += 10;
    const int columns =
        std::max(1, static_cast<int>((width - labelWidth - kGap) / (cellWidth + kGap)));

    qreal top = rowHeight + kGroupGap;
    for (const std::string& group : vocabulary.groups) {
        GroupRow row{{}, group, 0, 0, false};
        int column = 0;
        qreal rowTop = top;
        for (size_t i = 0; i < vocabulary.words.size(); ++i) {
            if (vocabulary.words[i].group != group) continue;
            if (column == columns) {
                column = 0;
                rowTop += rowHeight + kGap;
            }
            const qreal left = labelWidth + kGap + column * (cellWidth + kGap);
            layout.cells.push_back(
                {QRectF(left, rowTop, cellWidth, rowHeight), static_cast<int>(i)});
            ++row.total;
            const Frequency f = counts.frequency(i);
            if (f == Frequency::Once || f == Frequency::More) ++row.made;
            if (f != Frequency::NotOffered) row.offered = true;
            ++column;
        }
        const qreal bottom = rowTop + rowHeight;
        row.label = QRectF(0, top, labelWidth, bottom - top);
        layout.groups.push_back(row);
        top = bottom + kGroupGap;
    }
    layout.height = top - kGroupGap;
    return layout;
}

void paintWordGrid(QPainter& painter, const QPointF& origin, const WordGridLayout& layout,
                   const Vocabulary& vocabulary, const WordCounts& counts) {
    painter.save();
    painter.translate(origin);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QColor line(0x90, 0x90, 0x90);
    const QColor text(0x20, 0x20, 0x20);

    qreal x = layout.legend.left();
    const qreal swatch = layout.legend.height() - 6;
    for (const LegendEntry& entry : kLegend) {
        const QRectF box(x, layout.legend.top() + 3, swatch * 1.6, swatch);
        painter.setPen(line);
        painter.setBrush(frequencyColour(entry.frequency));
        painter.drawRect(box);
        const QString caption = QString::fromLatin1(entry.text);
        painter.setPen(text);
        const QRectF captionRect(box.right() + 5, layout.legend.top(),
                                 metrics.horizontalAdvance(caption) + 4, layout.legend.height());
        painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignVCenter, caption);
        x = captionRect.right() + 16;
    }

    for (const GroupRow& row : layout.groups) {
        // A sound offered but with no word made at all is what the teacher looks for first.
        const bool missed = row.offered && row.made == 0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(missed ? QColor(0xfb, 0xe3, 0xd6) : QColor(0xe8, 0xee, 0xf4));
        painter.drawRect(row.label.adjusted(0, 0, -2, 0));
        QFont bold = painter.font();
        bold.setBold(true);
        painter.save();
        painter.setFont(bold);
        painter.setPen(missed ? QColor(0xa0, 0x30, 0x10) : text);
        painter.drawText(row.label.adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         groupLabel(row));
        painter.restore();
    }
    for (const WordCell& cell : layout.cells) {
        const size_t i = static_cast<size_t>(cell.word);
        const Frequency frequency = counts.frequency(i);
        painter.setPen(line);
        painter.setBrush(frequencyColour(frequency));
        painter.drawRect(cell.rect);
        painter.setPen(frequency == Frequency::More         ? QColor(Qt::white)
                       : frequency == Frequency::NotOffered ? QColor(0x90, 0x90, 0x90)
                                                            : text);
        painter.drawText(cell.rect, Qt::AlignCenter,
                         QString::fromStdString(vocabulary.words[i].word));
    }
    painter.restore();
}

WordGrid::WordGrid(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void WordGrid::setWords(const Vocabulary& vocabulary, WordCounts counts) {
    vocabulary_ = &vocabulary;
    counts_ = std::move(counts);
    fitHeight();
    update();
}

void WordGrid::clear() {
    vocabulary_ = nullptr;
    counts_ = {};
    fitHeight();
    update();
}

// Uses the layout for the current width, so the answer changes when the widget is resized.
QRectF WordGrid::cellRect(const std::string& word) const {
    if (!vocabulary_) return {};
    for (const WordCell& cell : layoutFor(width()).cells)
        if (vocabulary_->words[static_cast<size_t>(cell.word)].word == word) return cell.rect;
    return {};
}

WordGridLayout WordGrid::layoutFor(int width) const {
    if (!vocabulary_) return {};
    return layoutWordGrid(*vocabulary_, counts_, QFontMetricsF(font()), width);
}

// The extra pixel leaves room for the bottom outline, which drawRect puts just past the rectangle:
// 210.4 becomes 212. Without a vocabulary the result is 1.
int WordGrid::heightForWidth(int width) const {
    return static_cast<int>(std::ceil(layoutFor(width).height)) + 1;
}

QSize WordGrid::sizeHint() const { return QSize(420, heightForWidth(420)); }

// The height follows from the width, so a resize caused by this at the same width sets the same
// minimum and the calls come to rest.
void WordGrid::fitHeight() {
    setMinimumHeight(heightForWidth(width()));
    updateGeometry();
}

void WordGrid::resizeEvent(QResizeEvent*) { fitHeight(); }

void WordGrid::paintEvent(QPaintEvent*) {
    if (!vocabulary_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintWordGrid(painter, QPointF(0, 0), layoutFor(width()), *vocabulary_, counts_);
}

}  // namespace lexova::classview
