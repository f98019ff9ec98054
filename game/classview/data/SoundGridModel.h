#pragma once
// The class at a glance: a row per child and a column per sound of the game (Trekkan's four
// beginnings, Dabbit's seven letter pairs). Each cell is the child's share of questions for that
// sound answered right at the first choice, with how often the sound was asked; blank where it
// never was. The children who need help come first: those with reasons for attention, then
// those with the weakest sound, then by name.

#include <QAbstractTableModel>
#include <QColor>
#include <vector>

#include "ClassTableModel.h"

namespace lexova::classview {

// The colour of a cell by its standing (figures::standingOf): weak stands out.
QColor standingColour(figures::Standing standing);

class SoundGridModel : public QAbstractTableModel {
  public:
    explicit SoundGridModel(QObject* parent = nullptr);

    // The class table's children, as it holds them now.
    void setClass(const ClassTableModel& table);

    // The class table's row of the child in grid row `row`.
    int tableRow(int row) const { return rows_.at(size_t(row)).tableRow; }
    const figures::SoundCell& cell(int row, int column) const;
    QString cellText(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    struct Row {
        int tableRow = 0;
        QString name;
        std::vector<figures::SoundCell> cells;
        int reasons = 0;
    };
    std::vector<Row> rows_;
    std::vector<QString> sounds_;
};

}  // namespace lexova::classview
