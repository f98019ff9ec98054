/*
 * Search box, table, chart and child panel all hang on one model. Rows reach the table through a
 * sorting and filtering proxy, and a selection travels back through the proxy to a model row,
 * which decides what the child panel shows. Table rows and model rows differ once a sort or search
 * applies, so row numbers must be mapped before they cross over. New data enters through
 * setRoster(), which also rebuilds the chart.
 */
#include "window/ClassTab.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QVBoxLayout>

#include "window/ClassCharts.h"

namespace lexova::classview {

ClassTab::ClassTab(GameKind kind, QWidget* parent)
    : QWidget(parent),
      kind_(kind),
      model_(new ClassTableModel(this)),
      proxy_(new QSortFilterProxyModel(this)),
      search_(new QLineEdit),
      table_(new QTableView),
      rosterNote_(new QLabel),
      reachView_(new QChartView),
      child_(new ChildPanel) {
    proxy_->setSourceModel(model_);
    // Sorting compares the model's Qt::UserRole values, not the displayed text, so a sortable
    // column needs a comparable value under that role.
    proxy_->setSortRole(Qt::UserRole);
    proxy_->setFilterKeyColumn(ClassTableModel::Player);
    proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    search_->setPlaceholderText(QStringLiteral("Find a child by name"));
    search_->setClearButtonEnabled(true);
    // The typed text is matched literally anywhere in the name, so a dot or star has no special
    // meaning, and an empty box shows everyone.
    connect(search_, &QLineEdit::textChanged, proxy_, &QSortFilterProxyModel::setFilterFixedString);

    // Must come before the connection to selectionModel() below, since setModel gives the table a
    // new selection model.
    table_->setModel(proxy_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->setSortingEnabled(true);
    table_->sortByColumn(ClassTableModel::Player, Qt::AscendingOrder);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { showCurrentChild(); });
    // A reset clears the selection without sending currentRowChanged, so the panel has to be told
    // separately or it would keep the old child.
    connect(proxy_, &QAbstractItemModel::modelReset, this, [this] { showCurrentChild(); });

    // Characters such as < in the note show as they are instead of being taken for markup.
    rosterNote_->setTextFormat(Qt::PlainText);
    rosterNote_->setWordWrap(true);
    rosterNote_->setStyleSheet(QStringLiteral("QLabel { color: #a03010; }"));
    rosterNote_->hide();

    reachView_->setRenderHint(QPainter::Antialiasing);
    reachView_->setMinimumWidth(240);

    auto* classSide = new QWidget;
    auto* classLayout = new QVBoxLayout(classSide);
    classLayout->setContentsMargins(0, 0, 0, 0);
    classLayout->addWidget(search_);
    classLayout->addWidget(rosterNote_);
    classLayout->addWidget(table_, 1);

    auto* top = new QSplitter(Qt::Horizontal);
    top->addWidget(classSide);
    top->addWidget(reachView_);
    top->setStretchFactor(0, 3);
    top->setStretchFactor(1, 1);
    top->setSizes({760, 300});
    top->setChildrenCollapsible(false);

    auto* whole = new QSplitter(Qt::Vertical);
    whole->addWidget(top);
    whole->addWidget(child_);
    // The child below gets the larger share: the table scrolls, a chart squeezed flat does not.
    whole->setStretchFactor(0, 2);
    whole->setStretchFactor(1, 3);
    // These are the starting heights; the stretch factors share out later changes, so of 100 extra
    // pixels about 40 go to the top and 60 to the child.
    whole->setSizes({330, 470});
    whole->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(whole);
}

// The selected child is remembered by player number, because a fresh read can move the same child
// to another row.
void ClassTab::setRoster(ClassRoster roster) {
    const int before = selectedRow();
    const QString selectedNumber = before < 0 ? QString() : model_->player(before).number;

    const Vocabulary& words = vocabulary(kind_);
    // The reach, the player count and the note are taken from the roster here, before it is moved
    // into the model below.
    const std::vector<GroupReach> reach = groupReach(words, roster);
    const int players = static_cast<int>(roster.players.size());
    rosterNote_->setText(roster.note);
    rosterNote_->setVisible(!roster.note.isEmpty());
    model_->setRoster(std::move(roster));

    // setChart does not delete the chart it replaces, so the old one is kept at hand and deleted
    // once the new one is in place. The view owns the released chart.
    QChart* old = reachView_->chart();
    reachView_->setChart(makeReachChart(kind_, reach, players).release());
    delete old;
    table_->resizeColumnsToContents();

    for (int row = 0; row < model_->rowCount() && !selectedNumber.isEmpty(); ++row) {
        if (model_->player(row).number != selectedNumber) continue;
        // The index is invalid when the search hides this child; then no row is selected again.
        const QModelIndex index = proxy_->mapFromSource(model_->index(row, 0));
        if (index.isValid())
            table_->selectionModel()->setCurrentIndex(
                index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        break;
    }
    // Called directly so that the panel gets the new figures even when no selection signal was
    // sent.
    showCurrentChild();
}

int ClassTab::selectedRow() const {
    const QModelIndex current = table_->selectionModel()->currentIndex();
    if (!current.isValid()) return -1;
    return proxy_->mapToSource(current).row();
}

void ClassTab::showCurrentChild() {
    const int row = selectedRow();
    // Covers both no selection and a row past the end of the model, either of which would be a bad
    // index for player() and summary().
    if (row < 0 || row >= model_->rowCount()) {
        child_->clear();
        return;
    }
    child_->showPlayer(vocabulary(kind_), model_->player(row), model_->summary(row));
}

}  // namespace lexova::classview
