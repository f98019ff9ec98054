#pragma once
// The teachers' window "Class Progress": one tab per game with the class table, the class's chart
// per sound and the selected child; Refresh, Print, Save as PDF and Export CSV. It reads the
// player files when it opens and on Refresh, and never writes one. Teacher Password sets the
// password the menu's teacher gate asks for.

#include <QPushButton>
#include <QTabWidget>
#include <QWidget>
#include <array>

#include "window/ClassTab.h"

namespace lexova::classview {

class ClassProgressWindow : public QWidget {
  public:
    // playerDir holds pupils/ and trk/pupils/ (rt::PlayerDir() in the program).
    explicit ClassProgressWindow(QString playerDir, QWidget* parent = nullptr);

    // Reads both games' players again.
    void refresh();

    ClassTab& tab(GameKind kind) { return *tabs_[kind == GameKind::Trekkan ? 0 : 1]; }
    ClassTab& currentTab();
    QTabWidget& tabWidget() { return *tabWidget_; }
    QPushButton& refreshButton() { return *refresh_; }

    // The buttons' work, each asking the teacher where to first.
    void print();
    void saveAsPdf();
    void exportCsv();

    // Every recorded game of both games, read afresh so that today's games are in, as CSV to
    // path. Empty when saved, else why not.
    QString exportCsvTo(const QString& path) const;

  private:
    QString playerDir_;
    QTabWidget* tabWidget_;
    std::array<ClassTab*, 2> tabs_;
    QPushButton* refresh_;
};

}  // namespace lexova::classview
