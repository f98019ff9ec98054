/*
 * Presents one class roster as a Qt table with a row for each player. setRoster works out the
 * summaries once, so summaries_ runs parallel to roster_.players and a row number means the same
 * player in both. data() then answers from these two: the display role goes to display() and the
 * user role to sortKey(), which lets a sorting proxy order by numbers and dates instead of by the
 * text shown.
 */
#include "ClassTableModel.h"

#include <QLocale>

namespace lexova::classview {

ClassTableModel::ClassTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ClassTableModel::setRoster(ClassRoster roster) {
    // Roster and summaries must both change between the begin and end calls, or a view could ask
    // for a row that one has and the other lacks.
    beginResetModel();
    roster_ = std::move(roster);
    summaries_.clear();
    summaries_.reserve(roster_.players.size());
    const Vocabulary& words = vocabulary(roster_.kind);
    for (const PlayerGames& p : roster_.players) summaries_.push_back(summarize(words, p));
    endResetModel();
}

const ClassRoster& ClassTableModel::roster() const { return roster_; }

const PlayerGames& ClassTableModel::player(int row) const {
    // at() throws for a row out of range, a negative one included, as it turns into a huge size_t.
    // The reference holds until the next setRoster.
    return roster_.players.at(size_t(row));
}

const PlayerSummary& ClassTableModel::summary(int row) const { return summaries_.at(size_t(row)); }

int ClassTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a cell, and cells in a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(roster_.players.size());
}

int ClassTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ClassTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount) return {};
    switch (role) {
        case Qt::DisplayRole:
            return display(index.row(), index.column());
        case Qt::UserRole:
            return sortKey(index.row(), index.column());
        case Qt::ToolTipRole:
            if (index.column() == Note) return player(index.row()).note;
            return {};
        case Qt::TextAlignmentRole:
            if (index.column() == Player || index.column() == Note || index.column() == LastPlayed)
                return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

// The text shown: the sort key itself where that is a plain count. Figures a player without games
// does not have (errors per game, the usual skill) are blank.
QVariant ClassTableModel::display(int row, int column) const {
    const PlayerSummary& s = summary(row);
    const bool played = s.gamesPlayed > 0;
    switch (Column(column)) {
        case Player:
            return player(row).name;
        case LastPlayed:
            // lastPlayed may be dereferenced only when there are games; summarize leaves it unset
            // otherwise.
            return played ? QLocale().toString(s.lastPlayed->date(), QLocale::ShortFormat)
                          : QStringLiteral("no games yet");
        case WordsPercent:
            // The last percent sign has no digit after it, so arg() leaves it alone: 50 gives
            // "50%".
            return QStringLiteral("%1%").arg(s.percent);
        case AverageErrors:
            return played ? QLocale().toString(s.averageErrors, 'f', 1) : QString();
        case UsualSkill:
            // 0 stands for no usual skill: shown blank, yet still sorted as 0, below skill 1.
            return s.usualSkill > 0 ? QVariant(s.usualSkill) : QVariant(QString());
        case Note:
            return player(row).note;
        default:
            // Games, words made, won, lost and stopped end up here.
            return sortKey(row, column);
    }
}

// Keys keep their own types, so 10 games sort after 9, where as text "10" would come before "9".
// Names and notes are case-folded so that capitals do not affect the order.
QVariant ClassTableModel::sortKey(int row, int column) const {
    const PlayerSummary& s = summary(row);
    switch (Column(column)) {
        case Player:
            return player(row).name.toCaseFolded();
        case Games:
            return s.gamesPlayed;
        case LastPlayed:
            // Without games this is an invalid QDateTime, which keeps the column to one type.
            return s.lastPlayed.value_or(QDateTime());
        case WordsMade:
            return s.distinctWords;
        case WordsPercent:
            return s.percent;
        case Won:
            return s.won;
        case Lost:
            return s.lost;
        case Stopped:
            return s.stopped;
        case AverageErrors:
            return s.averageErrors;
        case UsualSkill:
            return s.usualSkill;
        case Note:
            return player(row).note.toCaseFolded();
        // Names the number of columns, not a column, so it has no key.
        case ColumnCount:
            break;
    }
    return {};
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The titles must stand in the order of the Column values. One title too many does not
    // compile, but one too few leaves a null entry at the end.
    static const char* const kTitles[ColumnCount] = {
        "Player", "Games",   "Last played",     "Words made",  "% of words", "Won",
        "Lost",   "Stopped", "Errors per game", "Usual skill", "Note"};
    // Row headers and other roles go to Qt's default, which numbers the rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromLatin1(kTitles[section]);
}

}  // namespace lexova::classview
