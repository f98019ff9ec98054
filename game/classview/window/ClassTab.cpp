/*
 * Turns one game's roster into a searchable table, a grid of sounds, class-wide confusions and
 * charts, and a panel for the selected child. setRoster puts the roster into model_, and the other
 * views are filled from there. The table looks at model_ through proxy_, which sorts and filters,
 * so its row numbers differ from the model's; selectTableRow and selectedRow translate between the
 * two. The table's current row decides which child is shown: a click in the grid moves that row,
 * and showCurrentChild then fills the panel.
 */
#include "window/ClassTab.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "window/ChildFacts.h"
#include "window/ClassCharts.h"

namespace lexova::classview {

namespace {
// Makes a view a read-only list of whole rows, one selected at a time. With wrapping off, one text
// line and 4 pixels are enough for a row.
void tableLook(QTableView& view) {
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setWordWrap(false);
    view.verticalHeader()->hide();
    view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 4);
    view.horizontalHeader()->setHighlightSections(false);
}

// Each column as wide as its widest line of text, heading included, and no wider: a class table
// of fifteen columns beside the class's grid on a 1366-pixel screen. The reasons and notes may be
// long: their columns (`cut`) show a start, and the rest when pointed at. In the class table a
// damaged child's mark stands before the name (`markedNames`).
void fitColumns(QTableView& view, const std::vector<int>& cut, bool markedNames) {
    // Measures the view's own model; for the class table that is the proxy, so only the children
    // the search lets through count. A heading of several lines counts by its longest line.
    constexpr int kPadding = 10;
    constexpr int kLongText = 110;
    const QAbstractItemModel& model = *view.model();
    const QFontMetrics metrics = view.fontMetrics();
    const QFontMetrics headerMetrics = view.horizontalHeader()->fontMetrics();
    for (int column = 0; column < model.columnCount(); ++column) {
        int widest = 0;
        for (const QString& line :
             model.headerData(column, Qt::Horizontal).toString().split(QLatin1Char('\n')))
            widest = std::max(widest, headerMetrics.horizontalAdvance(line));
        for (int row = 0; row < model.rowCount(); ++row)
            widest = std::max(
                widest, metrics.horizontalAdvance(model.index(row, column).data().toString()));
        const bool decorated = column == 0 && markedNames;
        // With a widest text of 60 and a font 16 high, the marked names column gets 60 + 10 + 16 +
        // 4 = 90. A note 300 wide would need 310 and is cut to 110.
        int width = widest + kPadding + (decorated ? metrics.height() + 4 : 0);
        if (std::find(cut.begin(), cut.end(), column) != cut.end())
            width = std::min(width, kLongText);
        view.setColumnWidth(column, width);
    }
}

// QChartView takes over the new chart but hands the old one back to the caller, so it must be
// deleted here, and only after the view has let go of it.
void replaceChart(QChartView& view, std::unique_ptr<QChart> chart) {
    QChart* old = view.chart();
    view.setChart(chart.release());
    delete old;
}

QString soundsTitle(GameKind kind) {
    return QStringLiteral("Children × %1")
        .arg(QString::fromStdString(figures::describe(kind).soundsName));
}
}  // namespace

ClassTab::ClassTab(GameKind kind, QWidget* parent)
    : QWidget(parent),
      kind_(kind),
      model_(new ClassTableModel(this)),
      proxy_(new ClassFilterProxy(this)),
      soundGrid_(new SoundGridModel(this)),
      search_(new QLineEdit),
      table_(new QTableView),
      rosterNote_(new QLabel),
      classTabs_(new QTabWidget),
      soundView_(new QTableView),
      classConfusions_(new QLabel),
      classSkill_(new QChartView),
      classPlay_(new QChartView),
      child_(new ChildPanel) {
    proxy_->setSourceModel(model_);
    search_->setPlaceholderText(QStringLiteral("Find a child by name"));
    search_->setClearButtonEnabled(true);
    connect(search_, &QLineEdit::textChanged, proxy_, &ClassFilterProxy::setSearch);

    table_->setModel(proxy_);
    tableLook(*table_);
    table_->setAlternatingRowColors(true);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setSortingEnabled(true);
    table_->sortByColumn(ClassTableModel::Player, Qt::AscendingOrder);
    // Connected after setModel, which gives the table a new selection model; a connection made
    // earlier would not follow it.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { showCurrentChild(); });
    // A model reset clears the current row without a currentRowChanged signal, so the panel would
    // otherwise keep a child who is no longer selected.
    connect(proxy_, &QAbstractItemModel::modelReset, this, [this] { showCurrentChild(); });

    soundView_->setModel(soundGrid_);
    tableLook(*soundView_);
    // A scroll area's resize events go to its viewport, so the filter sits there; eventFilter then
    // fits the names column again.
    soundView_->viewport()->installEventFilter(this);
    QFont gridFont = soundView_->font();
    gridFont.setPointSizeF(gridFont.pointSizeF() * 0.9);
    soundView_->setFont(gridFont);
    soundView_->setToolTip(QStringLiteral(
        "Right first time for each sound, and how often it was asked. Red: under half; yellow: "
        "under four in five; green: four in five or more. Blank: not asked yet. The children "
        "who need help come first."));
    // The grid only moves the table's current row, and the table's own signal shows the child. An
    // invalid index, as when the current row is lost, leaves the table alone.
    connect(soundView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) selectTableRow(soundGrid_->tableRow(current.row()));
            });

    // Plain text keeps QLabel from reading characters such as < in the note as markup.
    rosterNote_->setTextFormat(Qt::PlainText);
    rosterNote_->setWordWrap(true);
    rosterNote_->setStyleSheet(QStringLiteral("QLabel { color: #a03010; }"));
    rosterNote_->hide();

    classConfusions_->setTextFormat(Qt::PlainText);
    classConfusions_->setWordWrap(true);
    classConfusions_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* confusionsScroll = new QScrollArea;
    confusionsScroll->setWidget(classConfusions_);
    // Gives the label the width of the scroll area, so long lines wrap and the text scrolls
    // downwards.
    confusionsScroll->setWidgetResizable(true);
    confusionsScroll->setFrameShape(QFrame::NoFrame);
    for (QChartView* view : {classSkill_, classPlay_}) view->setRenderHint(QPainter::Antialiasing);

    classTabs_->addTab(soundView_, soundsTitle(kind));
    classTabs_->addTab(confusionsScroll, QStringLiteral("Confusions"));
    classTabs_->addTab(classSkill_, QStringLiteral("Class week by week"));
    classTabs_->addTab(classPlay_, QStringLiteral("Class time played"));
    classTabs_->setMinimumWidth(300);

    auto* classSide = new QWidget;
    auto* classLayout = new QVBoxLayout(classSide);
    classLayout->setContentsMargins(0, 0, 0, 0);
    classLayout->addWidget(search_);
    classLayout->addWidget(rosterNote_);
    classLayout->addWidget(table_, 1);

    // The table keeps the width its columns need; the class as a whole takes the rest.
    top_ = new QSplitter(Qt::Horizontal);
    top_->addWidget(classSide);
    top_->addWidget(classTabs_);
    top_->setStretchFactor(0, 0);
    top_->setStretchFactor(1, 1);
    top_->setChildrenCollapsible(false);

    auto* whole = new QSplitter(Qt::Vertical);
    whole->addWidget(top_);
    whole->addWidget(child_);
    // The table keeps room for fifteen children and more; the child below takes the rest.
    whole->setStretchFactor(0, 3);
    whole->setStretchFactor(1, 2);
    whole->setSizes({380, 250});
    whole->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(whole);
}

// The selected child is remembered by number, because the new roster may put the same child on
// another row or drop them. The note is read before the roster is moved into the model; from then
// on only model_->roster() may be used.
void ClassTab::setRoster(ClassRoster roster, figures::DateRange range, long long today) {
    const int before = selectedRow();
    const std::string selectedNumber = before < 0 ? std::string() : model_->player(before).number;

    rosterNote_->setText(QString::fromStdString(roster.note));
    rosterNote_->setVisible(!roster.note.empty());
    model_->setRoster(std::move(roster), range, today);
    soundGrid_->setClass(*model_);

    const Vocabulary& words = vocabulary(kind_);
    const ClassRoster& shown = model_->roster();
    // Counts the rows of model_, not of the proxy, so a search does not change the class's
    // figures: children with 12, 0 and 7 recorded games give 19.
    int recorded = 0;
    for (int row = 0; row < model_->rowCount(); ++row)
        recorded += model_->summary(row).recordedGames;
    classConfusions_->setText(
        confusionLines(figures::confusions(words, shown), recorded, figures::kClassConfusionLines)
            .join(QLatin1Char('\n')));
    const std::vector<figures::WeekFigures> weeks = figures::weeklyTrend(words, shown);
    replaceChart(*classSkill_, makeSkillTrendChart(weeks, QStringLiteral("The class, how well")));
    replaceChart(*classPlay_, makePlayTrendChart(weeks, QStringLiteral("The class, how much")));
    fitColumns(*table_, {ClassTableModel::Attention, ClassTableModel::Note}, true);
    fitColumns(*soundView_, {}, false);
    // The full width must be kept before fitGridNames narrows the column; later resizes could not
    // widen it back to its full names otherwise.
    gridNamesWidth_ = soundView_->columnWidth(0);
    fitGridNames();
    int tableWidth = 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < model_->columnCount(); ++column)
        tableWidth += table_->columnWidth(column);
    // If frame, scroll bar and columns need 719 of 1300 pixels, the class side gets 581. Of 900 it
    // would get 181, so its minimum width of 300 is asked for instead, and the splitter shares out
    // the shortage.
    top_->setSizes({tableWidth, std::max(top_->width() - tableWidth, classTabs_->minimumWidth())});

    // An empty number means nobody was selected, and the loop is skipped.
    for (int row = 0; row < model_->rowCount() && !selectedNumber.empty(); ++row) {
        if (model_->player(row).number != selectedNumber) continue;
        selectTableRow(row);
        break;
    }
    // Needed even after selectTableRow: if the row number has not changed no signal comes, yet the
    // figures behind it are new. With no child selected it clears the panel.
    showCurrentChild();
}

void ClassTab::fitGridNames() {
    // On a small screen the names give way, down to a short start (the whole name when pointed
    // at), so that every sound of the grid is in sight: all four beginnings beside the table on
    // a 1366-pixel screen.
    constexpr int kShortest = 86;
    int cells = 0;
    for (int column = 1; column < soundGrid_->columnCount(); ++column)
        cells += soundView_->columnWidth(column);
    const int room = soundView_->viewport()->width() - cells;
    // With names 150 wide and sounds taking 380, a viewport of 500 leaves 120 for the names, one
    // of 700 gives them 150, and one of 420 gives 86. The inner min keeps the lower bound from
    // passing the upper when the longest name is under 86, which std::clamp does not allow.
    soundView_->setColumnWidth(
        0, std::clamp(room, std::min(kShortest, gridNamesWidth_), gridNamesWidth_));
}

bool ClassTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == soundView_->viewport() && event->type() == QEvent::Resize) fitGridNames();
    // Passing the event on lets the viewport handle its resize as usual.
    return QWidget::eventFilter(watched, event);
}

// Takes a row of model_. A child hidden by the search has no row in the proxy, and the table's
// selection then stays as it is.
void ClassTab::selectTableRow(int modelRow) {
    const QModelIndex index = proxy_->mapFromSource(model_->index(modelRow, 0));
    if (!index.isValid()) return;
    table_->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table_->scrollTo(index);
}

// Goes by the current index, the same thing setCurrentIndex and currentRowChanged work with, and
// maps it back from the sorted and filtered row.
int ClassTab::selectedRow() const {
    const QModelIndex current = table_->selectionModel()->currentIndex();
    if (!current.isValid()) return -1;
    return proxy_->mapToSource(current).row();
}

void ClassTab::showCurrentChild() {
    const int row = selectedRow();
    // Guards the model calls below, which need an existing row; with no current child the panel is
    // emptied.
    if (row < 0 || row >= model_->rowCount()) {
        child_->clear();
        return;
    }
    child_->showPlayer(vocabulary(kind_), model_->player(row), model_->summary(row),
                       model_->attention(row));
}

}  // namespace lexova::classview
