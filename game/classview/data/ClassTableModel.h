#pragma once
// The class table of one game: a line per player of the names file, in names-file order, with the
// figures of summarize(). The view sorts through a proxy on Qt::UserRole, the sort key of each
// cell (numbers as numbers, dates as QDateTime, names case-folded).

#include <QAbstractTableModel>
#include <vector>

#include "ClassData.h"

namespace lexova::classview {

class ClassTableModel : public QAbstractTableModel {
  public:
    enum Column {
        Player,
        Games,
        LastPlayed,
        WordsMade,
        WordsPercent,
        Won,
        Lost,
        Stopped,
        AverageErrors,
        UsualSkill,
        Note,
        ColumnCount
    };

    explicit ClassTableModel(QObject* parent = nullptr);

    void setRoster(ClassRoster roster);  // model reset; summaries computed here, once
    const ClassRoster& roster() const;
    const PlayerGames& player(int row) const;
    const PlayerSummary& summary(int row) const;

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
};

}  // namespace lexova::classview
