/*
 * Turns one game's class roster into table cells. setRoster does the reckoning once and fills
 * three lists that share the row number: the roster cut to the chosen dates, a summary per player
 * and the reasons for attention. After that, data only looks things up: display gives the text of
 * a cell and sortKey its value for sorting, and display falls back on sortKey for the plain
 * counts. The three lists must change together, inside one model reset, or a row would mix figures
 * of different children.
 */
#include "ClassTableModel.h"

#include <QBrush>
#include <QColor>
#include <QLocale>
#include <cmath>

#include "runtime/OleDate.h"

namespace lexova::classview {

namespace {
QString text(const std::string& utf8) { return QString::fromStdString(utf8); }
}  // namespace

// The share is a fraction of 1: 2/3 becomes 66.67 and shows as 67%, where a bare cast to int would
// cut it to 66.
QString percentText(double share) {
    return QStringLiteral("%1%").arg(static_cast<int>(std::lround(share * 100)));
}

ClassTableModel::ClassTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ClassTableModel::setRoster(ClassRoster roster, figures::DateRange range, long long today) {
    // The number of rows may change, so views have to drop their indexes; endResetModel comes only
    // once all three lists are filled, because views read the model again from there.
    beginResetModel();
    const Vocabulary& words = vocabulary(roster.kind);
    attention_.clear();
    attention_.reserve(roster.players.size());
    for (const PlayerGames& p : roster.players) {
        QStringList reasons;
        // The reasons are drawn from the uncut parameter, the summaries below from the cut member.
        // With the cut roster here, a range of old dates would make a child who played yesterday
        // look absent for weeks.
        for (const std::string& r : figures::attentionReasons(words, p, today)) reasons << text(r);
        attention_.push_back(reasons);
    }
    // attention_ was filled from the uncut roster but is read by the row numbers of this one, so
    // the cut has to keep every player in the same order, even one with no game in the range.
    roster_ = figures::within(roster, range);
    summaries_.clear();
    summaries_.reserve(roster_.players.size());
    for (const PlayerGames& p : roster_.players) summaries_.push_back(summarize(words, p));
    endResetModel();
}

const ClassRoster& ClassTableModel::roster() const { return roster_; }

// Like summary and attention below, this throws std::out_of_range for a bad row; a negative row
// turns into a huge size_t and throws too.
const PlayerGames& ClassTableModel::player(int row) const {
    return roster_.players.at(size_t(row));
}

const PlayerSummary& ClassTableModel::summary(int row) const { return summaries_.at(size_t(row)); }

const QStringList& ClassTableModel::attention(int row) const { return attention_.at(size_t(row)); }

int ClassTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and the cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(roster_.players.size());
}

int ClassTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ClassTableModel::data(const QModelIndex& index, int role) const {
    // isValid already rules out negative rows and columns; the upper bounds are checked here so
    // that the at() calls below cannot throw.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount) return {};
    const int row = index.row();
    const bool damaged = !player(row).note.empty();
    switch (role) {
        case Qt::DisplayRole:
            return display(row, index.column());
        case Qt::UserRole:
            return sortKey(row, index.column());
        case Qt::ToolTipRole:
            // The two columns with a text of their own come first, so a damaged child's Attention
            // cell lists its reasons, one to a line, and the general hint is left to the other
            // columns.
            if (index.column() == Note) return text(player(row).note);
            if (index.column() == Attention) return attention(row).join(QLatin1Char('\n'));
            if (damaged) return QStringLiteral("Some of this child's files are damaged: see Note.");
            return {};
        case Qt::DecorationRole:
            // A damaged child's row is marked where the eye starts reading it.
            if (index.column() == Player && damaged) return QColor(0xc0, 0x30, 0x10);
            return {};
        case Qt::ForegroundRole:
            // Attention needs no test for reasons: without any its text is empty and the colour
            // does not show.
            if (index.column() == Attention || (index.column() == Note && damaged))
                return QBrush(QColor(0xa0, 0x30, 0x10));
            return {};
        case Qt::TextAlignmentRole:
            if (index.column() == Player || index.column() == Note ||
                index.column() == LastPlayed || index.column() == Attention)
                return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

// The text shown: the sort key itself where that is a plain count. Figures the files do not hold
// for a child (errors and first tries without a recorded game, the usual skill without games)
// are blank, never 0.
QVariant ClassTableModel::display(int row, int column) const {
    const PlayerSummary& s = summary(row);
    // Guards the dereference of lastPlayed below, which relies on summarize setting it whenever
    // there is at least one game.
    const bool played = s.gamesPlayed > 0;
    switch (Column(column)) {
        case Player:
            return text(player(row).name);
        case Attention:
            return attention(row).join(QStringLiteral("; "));
        case LastPlayed:
            return played ? QLocale().toString(rt::fromOleDate(*s.lastPlayed).date(),
                                               QLocale::ShortFormat)
                          : QStringLiteral("no games");
        case WordsMade:
            // Twelve different words that make 10 percent of the list show as "12 · 10%"; sorting
            // goes by the twelve alone.
            return QStringLiteral("%1 · %2%").arg(s.distinctWords).arg(s.percent);
        case FirstTry:
            return s.firstTryAccuracy ? percentText(*s.firstTryAccuracy) : QString();
        case AverageErrors:
            return s.averageErrors ? QLocale().toString(*s.averageErrors, 'f', 1) : QString();
        case UsualSkill:
            // 0 stands for no usual skill: blank here, while sortKey keeps the 0 so that such
            // children sort below level 1.
            return s.usualSkill > 0 ? QVariant(s.usualSkill) : QVariant(QString());
        case Note:
            return text(player(row).note);
        // Games, Won, Lost, Stopped and NotWon end here; a new column without a case above would
        // show its raw sort key.
        default:
            return sortKey(row, column);
    }
}

QVariant ClassTableModel::sortKey(int row, int column) const {
    const PlayerSummary& s = summary(row);
    switch (Column(column)) {
        case Player:
            return text(player(row).name);
        case Attention:
            return static_cast<int>(attention(row).size());
        case Games:
            return s.gamesPlayed;
        case LastPlayed:
            // Far below the day number of any real game, so in rising order children without games
            // come before all dated ones.
            return s.lastPlayed.value_or(-1e9);
        case WordsMade:
            return s.distinctWords;
        case FirstTry:
            // A share is never below 0, so -1 keeps a child with nothing to measure apart from one
            // who got everything wrong.
            return s.firstTryAccuracy.value_or(-1);
        case Won:
            return s.won;
        case Lost:
            return s.lost;
        case Stopped:
            return s.stopped;
        case NotWon:
            return s.notWon;
        case AverageErrors:
            return s.averageErrors.value_or(-1);
        case UsualSkill:
            return s.usualSkill;
        case Note:
            return text(player(row).note);
        // Not a real column. It is named in place of a default, so that a compiler can warn when a
        // new column lacks a sort key.
        case ColumnCount:
            break;
    }
    return {};
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Two lines where a heading is wider than its figures.
    static const char* const kTitles[ColumnCount] = {
        "Player",           "Needs attention", "Games", "Last played", "Words\nmade",
        "Right\nfirst time", "Won",            "Lost",  "Stopped",     "Not won\n(older)",
        "Errors\nper game", "Usual\nskill",    "Note"};
    // Both tables follow the order of Column, so a new column needs an entry at the same place in
    // each; nullptr means the heading has no tip.
    static const char* const kTips[ColumnCount] = {
        nullptr,
        "Why the child may need help now: no game for 10 school days; right first time falling 3 "
        "weeks running; the same skill level for 4 weeks with under half right first time; "
        "damaged files.",
        nullptr,
        nullptr,
        "Different words of the game's list made at least once, and their share of the list",
        "Of the questions the child answered, the share answered right at the first choice "
        "(games recorded with their choices only)",
        nullptr,
        "Lost when the time ran out",
        "Ended with Stop",
        "Games played before choices were recorded and not won: whether they were lost or "
        "stopped is not known",
        "Wrong choices per game (games recorded with their choices only)",
        "The skill level played most often",
        nullptr};
    // Row headings go to the base class, which numbers them from 1.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) return QString::fromLatin1(kTitles[section]);
    if (role == Qt::ToolTipRole && kTips[section]) return QString::fromLatin1(kTips[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace lexova::classview
