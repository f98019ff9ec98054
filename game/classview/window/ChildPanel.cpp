/*
 * Builds the panel once and then refills the same widgets for whichever child is selected. The
 * constructor stacks the heading over a body that holds the damage note and a splitter, with the
 * facts on the left and the chart and word tabs on the right. showPlayer puts a child's texts, two
 * new charts and word counts into them and shows the body; clear empties the texts and the grid
 * and hides it. The heading stays outside the body because it also carries the hint shown while
 * nobody is selected.
 */
#include "window/ChildPanel.h"

#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include "window/ChildFacts.h"
#include "window/ClassCharts.h"

namespace lexova::classview {

namespace {
constexpr int kConfusionLines = 6;

// Plain text shows a "<" or "&" in a note or a fact as it is, instead of letting the label take it
// for markup. It also keeps the line breaks that showPlayer joins the lines with.
QLabel* textLabel(const QString& style = {}) {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (!style.isEmpty()) label->setStyleSheet(style);
    return label;
}

// setChart gives the view ownership of the new chart and hands the previous one back to the
// caller, so the old chart is deleted here, after the view has let go of it. A pointer got earlier
// from skillChart() or playChart() is therefore dead after the next showPlayer.
void replaceChart(QChartView& view, std::unique_ptr<QChart> chart) {
    QChart* old = view.chart();
    view.setChart(chart.release());
    delete old;
}
}  // namespace

ChildPanel::ChildPanel(QWidget* parent)
    : QWidget(parent),
      heading_(new QLabel),
      attention_(textLabel(QStringLiteral("QLabel { color: #a03010; font-weight: bold; }"))),
      note_(textLabel(QStringLiteral("QLabel { color: #a03010; }"))),
      facts_(textLabel()),
      confusions_(textLabel()),
      tabs_(new QTabWidget),
      skillView_(new QChartView),
      playView_(new QChartView),
      grid_(new WordGrid) {
    QFont headingFont = heading_->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.25);
    heading_->setFont(headingFont);
    heading_->setTextFormat(Qt::PlainText);
    for (QChartView* view : {skillView_, playView_}) {
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumSize(260, 180);
    }

    auto* confusionsTitle = new QLabel(QStringLiteral("Wrong choices, most frequent first"));
    QFont bold = confusionsTitle->font();
    bold.setBold(true);
    confusionsTitle->setFont(bold);

    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(attention_);
    leftLayout->addWidget(facts_);
    leftLayout->addSpacing(6);
    leftLayout->addWidget(confusionsTitle);
    leftLayout->addWidget(confusions_);
    leftLayout->addStretch(1);
    auto* leftScroll = new QScrollArea;
    // The layout is already in place and filled when the scroll area takes the widget, as
    // QScrollArea requires for the contents to show.
    leftScroll->setWidget(left);
    // The contents follow the width of the area, so the labels wrap and only the height needs
    // scrolling.
    leftScroll->setWidgetResizable(true);
    leftScroll->setFrameShape(QFrame::NoFrame);
    leftScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* words = new QScrollArea;
    words->setWidget(grid_);
    words->setWidgetResizable(true);
    words->setFrameShape(QFrame::NoFrame);
    words->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    tabs_->addTab(skillView_, QStringLiteral("Week by week"));
    tabs_->addTab(playView_, QStringLiteral("Time played"));
    tabs_->addTab(words, QStringLiteral("Words"));

    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(leftScroll);
    split->addWidget(tabs_);
    // The stretch factors share out later changes in width as 2 to 3; setSizes below gives the
    // same proportion, 400 to 600, to start with.
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);
    split->setSizes({400, 600});
    split->setChildrenCollapsible(false);

    auto* body = new QWidget;
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(note_);
    bodyLayout->addWidget(split, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading_);
    layout->addWidget(body, 1);
    layout->addStretch(0);  // keeps the heading at the top while the body is hidden
    // Has to be set before clear(), which hides the body through this pointer.
    body_ = body;
    clear();
}

void ChildPanel::showPlayer(const Vocabulary& vocabulary, const PlayerGames& player,
                            const PlayerSummary& summary, const QStringList& attention) {
    heading_->setText(QString::fromStdString(player.name));
    attention_->setText(
        attention.isEmpty()
            ? QString()
            : QStringLiteral("Needs attention: %1").arg(attention.join(QStringLiteral("; "))));
    // A hidden label takes no room in the layout, so a child who needs no attention leaves no gap
    // above the facts.
    attention_->setVisible(!attention.isEmpty());
    note_->setText(player.note.empty() ? QString()
                                       : QStringLiteral("Not every file could be read: %1")
                                             .arg(QString::fromStdString(player.note)));
    note_->setVisible(!player.note.empty());
    facts_->setText(childFacts(vocabulary, summary).join(QLatin1Char('\n')));
    confusions_->setText(confusionLines(figures::confusions(vocabulary, player),
                                        summary.recordedGames, kConfusionLines)
                             .join(QLatin1Char('\n')));
    // The weeks are worked out once and shared, so both charts cover the same span of time.
    const std::vector<figures::WeekFigures> weeks = figures::weeklyTrend(vocabulary, player);
    replaceChart(*skillView_, makeSkillTrendChart(weeks, QStringLiteral("How well, week by week")));
    replaceChart(*playView_, makePlayTrendChart(weeks, QStringLiteral("How much, week by week")));
    grid_->setWords(vocabulary, WordCounts::of(vocabulary, player));
    body_->show();
}

// The charts stay in their views, hidden with the body, until the next showPlayer replaces them.
void ChildPanel::clear() {
    heading_->setText(QStringLiteral("Select a child in the table to see their progress."));
    attention_->clear();
    note_->clear();
    facts_->clear();
    confusions_->clear();
    grid_->clear();
    body_->hide();
}

}  // namespace lexova::classview
