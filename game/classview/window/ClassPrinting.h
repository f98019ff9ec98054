#pragma once
// The printed class: the class table of one game as the window shows it (its dates, order and
// search), the class as a whole (children × sounds, confusions, weeks), then one page per child
// of that table with the facts, the confusions, the weeks and the word grid. The same pages go to
// a printer and to a PDF file.

#include <QPagedPaintDevice>
#include <QSortFilterProxyModel>
#include <QString>

#include "ClassTableModel.h"

namespace lexova::classview {

// Paints every page; false when the device cannot be painted on.
bool printClass(QPagedPaintDevice& device, GameKind kind, const ClassTableModel& model,
                const QSortFilterProxyModel& shown);

// The same pages as a PDF file, replaced whole or not at all. Empty on success, else why not.
QString savePdf(const QString& path, GameKind kind, const ClassTableModel& model,
                const QSortFilterProxyModel& shown);

}  // namespace lexova::classview
