#pragma once
// The teachers' window "Class Progress": the dates to look at, then one tab per game with the
// class table, the class as a whole and the selected child; Refresh, Print, Save as PDF and
// Export CSV, each of the games within the dates. It reads the player files when it opens and on
// Refresh, and never writes one. Teacher Password sets the password the menu's teacher gate asks
// for.

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>
#include <vector>

#include "menu/GameRegistry.h"
#include "window/ClassTab.h"

namespace lexova::classview {

class ClassProgressWindow : public QWidget {
  public:
    // playerDir holds pupils/ and trk/pupils/ (rt::PlayerDir() in the program); `freshen`, when
    // given, brings them in step with the class folder they are a copy of first.
    explicit ClassProgressWindow(QString playerDir, ClassFolderFreshen freshen = {},
                                 QWidget* parent = nullptr);

    // Reads both games' players again (after bringing them in step with the class folder).
    void refresh();

    // The dates the window shows: all, this week, the last four weeks, this term, or between
    // the two dates of the date boxes.
    enum class Dates { All, ThisWeek, LastFourWeeks, ThisTerm, Between };
    void showDates(Dates dates);
    figures::DateRange dateRange() const;
    // The day the window counts from (an OLE day number): today, unless a test sets it.
    void setToday(long long today);
    QComboBox& datesBox() { return *dates_; }
    QDateEdit& fromBox() { return *from_; }
    QDateEdit& toBox() { return *to_; }

    ClassTab& tab(GameKind kind);
    ClassTab& currentTab();
    QTabWidget& tabWidget() { return *tabWidget_; }
    QPushButton& refreshButton() { return *refresh_; }
    // Shown above the class when it could not be brought in step with its class folder.
    const QLabel& copyNote() const { return *copyNote_; }

    // The buttons' work, each asking the teacher where to first.
    void print();
    void saveAsPdf();
    void exportCsv();

    // Every recorded game of both games within the dates, read afresh so that today's games are
    // in, as CSV to path. Empty when saved, else why not.
    QString exportCsvTo(const QString& path) const;

  private:
    void showClass();
    // The date boxes show the days the chosen games fall on, unless the teacher sets them.
    void showSpan();

    QString playerDir_;
    ClassFolderFreshen freshen_;
    QLabel* copyNote_ = new QLabel;
    QTabWidget* tabWidget_;
    std::vector<ClassTab*> tabs_;  // one a game, in the pack's order
    QPushButton* refresh_;
    std::vector<ClassRoster> rosters_;  // as last read, one a tab
    long long today_;
    bool todaySet_ = false;  // a test's day, kept on Refresh; otherwise Refresh takes today's
    QComboBox* dates_;
    QDateEdit* from_;
    QDateEdit* to_;
};

}  // namespace lexova::classview
