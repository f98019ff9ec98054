/*
 * Builds the panel for one child and switches it between two states. With a child, showPlayer
 * fills the heading, note, facts, chart and word grid from the same player and summary; without
 * one, clear leaves a hint in the heading and hides the rest. The widgets are made once and
 * refilled, except the chart, which is built anew for each child.
 */
#include "window/ChildPanel.h"

#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include "window/ChildFacts.h"
#include "window/ClassCharts.h"

namespace lexova::classview {

// The widgets start without a parent; the layouts, the scroll area and the splitter take them in,
// so they are deleted with the panel.
ChildPanel::ChildPanel(QWidget* parent)
    : QWidget(parent),
      heading_(new QLabel),
      note_(new QLabel),
      facts_(new QLabel),
      chartView_(new QChartView),
      grid_(new WordGrid) {
    QFont headingFont = heading_->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.25);
    heading_->setFont(headingFont);
    // Names, notes and facts are shown as plain text, so a name with angle brackets appears as it
    // was typed instead of being read as markup.
    heading_->setTextFormat(Qt::PlainText);
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    note_->setStyleSheet(QStringLiteral("QLabel { color: #a03010; }"));
    facts_->setTextFormat(Qt::PlainText);
    facts_->setWordWrap(true);
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumSize(280, 200);

    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(facts_);
    leftLayout->addWidget(chartView_, 1);

    auto* words = new QScrollArea;
    words->setWidget(grid_);
    // The grid follows the width of the scroll area and can only be scrolled up and down, so it
    // has to fit its words into the width it gets.
    words->setWidgetResizable(true);
    words->setFrameShape(QFrame::NoFrame);
    words->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(left);
    split->addWidget(words);
    split->setStretchFactor(0, 9);
    split->setStretchFactor(1, 11);
    split->setSizes({460, 540});
    split->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading_);
    layout->addWidget(note_);
    layout->addWidget(split, 1);
    layout->addStretch(0);  // keeps the heading at the top while the body is hidden
    // Must be set before clear, which hides the body through this pointer.
    body_ = split;
    clear();
}

void ChildPanel::showPlayer(const Vocabulary& vocabulary, const PlayerGames& player,
                            const PlayerSummary& summary) {
    heading_->setText(player.name);
    note_->setText(player.note.isEmpty()
                       ? QString()
                       : QStringLiteral("Not every game could be read: %1").arg(player.note));
    note_->setVisible(!player.note.isEmpty());
    facts_->setText(childFacts(vocabulary, summary).join(QLatin1Char('\n')));
    // The view takes over the new chart but hands the previous one back to its caller, so the old
    // chart is deleted here, once the view no longer uses it.
    QChart* old = chartView_->chart();
    chartView_->setChart(makeProgressChart(player).release());
    delete old;
    // Also undoes the hiding in clear; a child without games keeps the facts and the grid but gets
    // no empty chart.
    chartView_->setVisible(summary.gamesPlayed > 0);
    grid_->setWords(vocabulary, wordTally(vocabulary, player));
    body_->show();
}

// The last child's chart stays in the view, hidden, until the next showPlayer replaces and deletes
// it.
void ChildPanel::clear() {
    heading_->setText(QStringLiteral("Select a child in the table to see their progress."));
    note_->clear();
    note_->hide();
    facts_->clear();
    chartView_->hide();
    grid_->clear();
    body_->hide();
}

}  // namespace lexova::classview
