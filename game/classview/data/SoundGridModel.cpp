/*
 * Turns the rows of a class table into a read-only grid that a Qt view can draw. setClass copies
 * out what it needs: the sounds of the table's game, then a name, the cells and a count of reasons
 * for each child, in the order that neediestFirst gives. The view's calls to data and headerData
 * read these copies, so a later change to the table shows only after the next setClass. Column 0
 * holds the name, which puts sound i in column i + 1.
 */
#include "SoundGridModel.h"

#include <algorithm>
#include <limits>

#include "NameSearch.h"

namespace lexova::classview {

// None leaves the switch and ends in the neutral grey at the bottom.
QColor standingColour(figures::Standing standing) {
    switch (standing) {
        case figures::Standing::Weak:
            return QColor(0xf4, 0x9a, 0x8a);
        case figures::Standing::Middling:
            return QColor(0xf8, 0xd8, 0x8a);
        case figures::Standing::Good:
            return QColor(0xa8, 0xdc, 0xa0);
        case figures::Standing::None:
            break;
    }
    return QColor(0xee, 0xee, 0xee);
}

SoundGridModel::SoundGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void SoundGridModel::setClass(const ClassTableModel& table) {
    // The reset encloses the changes to sounds_ and rows_, since another game can change the
    // number of columns as well as rows. Views drop their old indexes and ask anew once it ends.
    beginResetModel();
    const Vocabulary& words = vocabulary(table.roster().kind);
    sounds_.clear();
    for (const std::string& g : words.groups) sounds_.push_back(QString::fromStdString(g));
    // Entry i of lines is table row i, and neediestFirst returns positions in lines, so each r
    // below is also a table row. An order of 2, 0, 1 puts table row 2 at the top of the grid, and
    // tableRow keeps the 2 for the way back.
    std::vector<figures::GridLine> lines;
    for (int r = 0; r < table.rowCount(); ++r)
        lines.push_back({table.player(r).name, static_cast<int>(table.attention(r).size()),
                         figures::soundRow(words, table.player(r))});
    const QCollator collator = nameCollator();
    rows_.clear();
    for (const size_t r :
         figures::neediestFirst(lines, [&](const std::string&a, const std::string&b) {
             return collator.compare(QString::fromStdString(a), QString::fromStdString(b)) < 0;
         })) {
        rows_.push_back({static_cast<int>(r), QString::fromStdString(lines[r].name), lines[r].cells,
                         lines[r].reasons});
    }
    endResetModel();
}

const figures::SoundCell& SoundGridModel::cell(int row, int column) const {
    // Column 0 would wrap round to a huge index here, and at() throws for it, as it does for a row
    // past the end.
    return rows_.at(size_t(row)).cells.at(size_t(column - 1));
}

QString SoundGridModel::cellText(int row, int column) const {
    const figures::SoundCell& c = cell(row, column);
    if (c.offered == 0) return {};
    // The accuracy is optional even when the sound was asked for; without one a dash stands before
    // the count, as in "– 3×".
    const auto a = c.accuracy();
    return QStringLiteral("%1 %2×").arg(a ? percentText(*a) : QStringLiteral("–")).arg(c.offered);
}

int SoundGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SoundGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(sounds_.size()) + 1;
}

QVariant SoundGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const Row& row = rows_[size_t(index.row())];
    if (index.column() == 0) {
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return row.name;
        if (role == Qt::ForegroundRole && row.reasons > 0) return QColor(0xa0, 0x30, 0x10);
        return {};
    }
    const figures::SoundCell& c = cell(index.row(), index.column());
    switch (role) {
        case Qt::DisplayRole:
            return cellText(index.row(), index.column());
        case Qt::BackgroundRole:
            // An empty QVariant leaves the view's own background, so the grey of standingColour
            // can show only on a sound that was asked for.
            return c.offered == 0 ? QVariant() : QVariant(standingColour(figures::standingOf(c)));
        case Qt::TextAlignmentRole:
            return Qt::AlignCenter;
        case Qt::ToolTipRole:
            if (c.offered == 0)
                return QStringLiteral("%1 was not asked for yet")
                    .arg(sounds_[size_t(index.column() - 1)]);
            return QStringLiteral("%1: asked %2 times, answered %3, right first time %4")
                .arg(sounds_[size_t(index.column() - 1)])
                .arg(c.offered)
                .arg(c.tried)
                .arg(c.firstTryRight);
        default:
            return {};
    }
}

QVariant SoundGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The vertical header goes to the base class, which numbers the rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? QStringLiteral("Child") : sounds_[size_t(section - 1)];
}

}  // namespace lexova::classview
