#pragma once
// The class table of one game: a line per player of the names file, in names-file order, with
// the figures of the games in the chosen dates and the reasons a child needs attention today.
// The view sorts through a proxy on Qt::UserRole, the sort key of each cell (numbers as numbers,
// dates as dates, names and notes as text that the proxy compares by the language's collation).

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

#include "ClassData.h"

namespace lexova::classview {

class ClassTableModel : public QAbstractTableModel {
  public:
    enum Column {
        Player,
        Attention,
        Games,
        LastPlayed,
        WordsMade,  // how many different words, and what share of the list
        FirstTry,
        Won,
        Lost,
        Stopped,
        NotWon,
        AverageErrors,
        UsualSkill,
        Note,
        ColumnCount
    };

    explicit ClassTableModel(QObject* parent = nullptr);

    // Model reset; the figures are computed here, once: those of the games within `range`, and
    // the reasons for attention on `today` (an OLE day number) from every game.
    void setRoster(ClassRoster roster, figures::DateRange range, long long today);
    const ClassRoster& roster() const;  // within the range
    const PlayerGames& player(int row) const;
    const PlayerSummary& summary(int row) const;
    const QStringList& attention(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    QVariant display(int row, int column) const;
    QVariant sortKey(int row, int column) const;

    ClassRoster roster_;
    std::vector<PlayerSummary> summaries_;
    std::vector<QStringList> attention_;
};

// A percentage of a share, rounded: "73%".
QString percentText(double share);

}  // namespace lexova::classview
