/*
 * Reads the class of each game from the player folder, keeps it whole in rosters_, and shows it in
 * one ClassTab per game, cut to the dates chosen. refresh reads the files; a change of dates or of
 * the day only hands the kept rosters to the tabs again through showClass. dateRange turns the
 * date box into days, and the tabs and the CSV both take their range from it. Print and PDF use
 * the tab in front as it stands in memory, while the CSV reads the files again for both games.
 * tabs_, rosters_ and the pages of tabWidget_ share one index, which must stay in step.
 */
#include "window/ClassProgressWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "gate/TeacherPasswordDialog.h"
#include "runtime/OleDate.h"
#include "runtime/ProgramDir.h"
#include "window/ClassPrinting.h"
#include "window/CsvFile.h"

namespace lexova {

std::unique_ptr<QWidget> makeClassProgressWindow(ClassFolderFreshen freshen) {
    return std::make_unique<classview::ClassProgressWindow>(rt::PlayerDir(), std::move(freshen));
}

}  // namespace lexova

namespace lexova::classview {

namespace {
// Noon lies half a day from either midnight, so a small rounding error in the fraction cannot tip
// the date into a neighbouring day: 1 September 2025 at noon is 45901.5 as an OLE date. Noon also
// exists on days when the clocks change at midnight.
long long dayOf(const QDate& date) {
    return figures::dayOf(rt::toOleDate(QDateTime(date, QTime(12, 0))));
}

}  // namespace

ClassProgressWindow::ClassProgressWindow(QString playerDir, ClassFolderFreshen freshen,
                                         QWidget* parent)
    : QWidget(parent),
      playerDir_(std::move(playerDir)),
      freshen_(std::move(freshen)),
      tabWidget_(new QTabWidget),
      refresh_(new QPushButton(QStringLiteral("Refresh"))),
      today_(dayOf(QDate::currentDate())),
      dates_(new QComboBox),
      from_(new QDateEdit),
      to_(new QDateEdit) {
    setWindowTitle(QStringLiteral("Class Progress"));
    // Keeps this a window of its own even when a parent is given; without the flag it would be
    // drawn inside the parent.
    setWindowFlag(Qt::Window);
    for (const GameDescription* game : figures::everyGame()) {
        tabs_.push_back(new ClassTab(game->kind));
        tabWidget_->addTab(tabs_.back(), gameTitle(game->kind));
    }
    // Sized before any signal is connected, because showClass reads rosters_[i] for every tab.
    rosters_.resize(tabs_.size());

    // The order must follow the enum Dates: the index of the box is cast to Dates and back, so a
    // new entry needs the same place in both.
    dates_->addItems({QStringLiteral("All games"), QStringLiteral("This week"),
                      QStringLiteral("The last four weeks"), QStringLiteral("This term"),
                      QStringLiteral("Between two dates")});
    dates_->setToolTip(QStringLiteral(
        "The games every figure, chart, print, PDF and CSV counts. Terms start on 1 September, "
        "1 January and 1 April. Who needs attention is always judged on every game."));
    for (QDateEdit* box : {from_, to_}) {
        box->setCalendarPopup(true);
        box->setDisplayFormat(QStringLiteral("d MMM yyyy"));
        box->setEnabled(false);
        // Runs for a date the teacher sets; showSpan blocks the signal when it fills the boxes
        // itself.
        connect(box, &QDateEdit::dateChanged, this, [this] { showClass(); });
    }
    showSpan();
    // On choosing two dates, showSpan leaves the boxes alone, so they start from the span shown
    // before. Any other choice locks the boxes and fills them with its own days.
    connect(dates_, &QComboBox::currentIndexChanged, this, [this] {
        const bool between = Dates(dates_->currentIndex()) == Dates::Between;
        from_->setEnabled(between);
        to_->setEnabled(between);
        showSpan();
        showClass();
    });
    auto* dateBar = new QHBoxLayout;
    dateBar->addWidget(new QLabel(QStringLiteral("Games:")));
    dateBar->addWidget(dates_);
    dateBar->addWidget(from_);
    dateBar->addWidget(new QLabel(QStringLiteral("to")));
    dateBar->addWidget(to_);
    dateBar->addStretch(1);

    auto* print = new QPushButton(QStringLiteral("Print…"));
    auto* pdf = new QPushButton(QStringLiteral("Save as PDF…"));
    auto* csv = new QPushButton(QStringLiteral("Export CSV…"));
    auto* password = new QPushButton(QStringLiteral("Teacher Password…"));
    refresh_->setToolTip(QStringLiteral("Read every player's games again"));
    print->setToolTip(QStringLiteral("The class table of this game, then a page for each child"));
    pdf->setToolTip(print->toolTip());
    csv->setToolTip(QStringLiteral("Every recorded game of both games, one row each"));
    password->setToolTip(QStringLiteral("Set, change or remove the password this window asks for"));
    connect(refresh_, &QPushButton::clicked, this, &ClassProgressWindow::refresh);
    connect(print, &QPushButton::clicked, this, &ClassProgressWindow::print);
    connect(pdf, &QPushButton::clicked, this, &ClassProgressWindow::saveAsPdf);
    connect(csv, &QPushButton::clicked, this, &ClassProgressWindow::exportCsv);
    connect(password, &QPushButton::clicked, this,
            [this] { gate::changeTeacherPassword(playerDir_, this); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(refresh_);
    buttons->addWidget(password);
    buttons->addStretch(1);
    buttons->addWidget(print);
    buttons->addWidget(pdf);
    buttons->addWidget(csv);

    copyNote_->setWordWrap(true);
    copyNote_->setStyleSheet(QStringLiteral("QLabel { color: #a40000; }"));
    copyNote_->hide();

    // Installing the layout makes this window the parent of the widgets created above without one,
    // so Qt deletes them with it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(copyNote_);
    layout->addLayout(dateBar);
    layout->addWidget(tabWidget_, 1);
    layout->addLayout(buttons);

    // The class table beside the class as a whole and the child below want the room a screen
    // has: the window takes most of it.
    QSize size(1480, 820);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // On a laptop's screen the table and every sound of the grid need its whole width.
        constexpr int kRoomyWidth = 1600;
        const QSize room = screen->availableSize();
        // A screen 1366 wide is filled across; one 1920 wide gives 1824. The height is 95% of the
        // free height in both cases. Without a screen the size set above stands.
        size = QSize(room.width() < kRoomyWidth ? room.width() : int(room.width() * 0.95),
                     int(room.height() * 0.95));
    }
    resize(size);
    // Comes last because it fills the tabs, the rosters and the date boxes made above.
    refresh();
}

// Works through the box's own change signal, so asking for the dates already chosen does nothing.
void ClassProgressWindow::showDates(Dates dates) { dates_->setCurrentIndex(int(dates)); }

void ClassProgressWindow::setToday(long long today) {
    today_ = today;
    todaySet_ = true;
    showSpan();
    showClass();
}

// Between is left out because there the boxes are the source of the range; writing to them would
// lose the teacher's dates.
void ClassProgressWindow::showSpan() {
    const Dates dates = Dates(dates_->currentIndex());
    if (dates == Dates::Between) return;
    // All games: the last four weeks, where two dates of the teacher's own most often start.
    const figures::DateRange span =
        dates == Dates::All ? figures::lastFourWeeks(today_) : dateRange();
    // Without the blockers each setDate that changes a box would call showClass, and the whole
    // class would be worked out again for nothing.
    const QSignalBlocker quietFrom(from_);
    const QSignalBlocker quietTo(to_);
    from_->setDate(rt::fromOleDate(double(span.firstDay)).date());
    to_->setDate(rt::fromOleDate(double(span.lastDay)).date());
}

figures::DateRange ClassProgressWindow::dateRange() const {
    switch (Dates(dates_->currentIndex())) {
        case Dates::ThisWeek:
            return figures::thisWeek(today_);
        case Dates::LastFourWeeks:
            return figures::lastFourWeeks(today_);
        case Dates::ThisTerm:
            return figures::thisTerm(today_);
        case Dates::Between: {
            const long long from = dayOf(from_->date());
            const long long to = dayOf(to_->date());
            // The dates may be set in either order: from 45910 to 45901 gives the range 45901 to
            // 45910.
            return {std::min(from, to), std::max(from, to)};
        }
        case Dates::All:
            break;
    }
    return {};
}

// setRoster takes its roster by value, so each tab gets a copy and rosters_ keeps all the games.
// That is what lets a wider range be shown later without reading the files again.
void ClassProgressWindow::showClass() {
    for (size_t i = 0; i < tabs_.size(); ++i) tabs_[i]->setRoster(rosters_[i], dateRange(), today_);
}

// A kind without a tab gets the first tab, so the caller always has one to work on; tabs_ must not
// be empty.
ClassTab& ClassProgressWindow::tab(GameKind kind) {
    for (ClassTab* tab : tabs_)
        if (tab->kind() == kind) return *tab;
    return *tabs_.front();
}

// QTabWidget gives -1 when no page is current, which would become a huge index as size_t; it is
// raised to 0.
ClassTab& ClassProgressWindow::currentTab() {
    return *tabs_[size_t(std::max(tabWidget_->currentIndex(), 0))];
}

// The class folder is brought in step first, so that readClass finds the newest files; the day is
// settled before the spans that count from it, and every roster is read before any is shown.
void ClassProgressWindow::refresh() {
    if (freshen_) {
        // What the class folder holds now; when it cannot be reached, the window says whose
        // copy it shows.
        const QString why = freshen_();
        copyNote_->setText(why.isEmpty() ? QString()
                                         : QStringLiteral("This is this computer's copy of the "
                                                          "class folder, as it was when last in "
                                                          "step: %1")
                                               .arg(why));
        // Set both ways on each refresh, so the note goes away once the folder is reached again.
        copyNote_->setVisible(!why.isEmpty());
    }
    // A window left open overnight counts from the new day.
    if (!todaySet_) today_ = dayOf(QDate::currentDate());
    showSpan();
    for (size_t i = 0; i < tabs_.size(); ++i) rosters_[i] = readClass(tabs_[i]->kind(), playerDir_);
    showClass();
}

void ClassProgressWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Class Progress"));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Print Class Progress"));
    if (dialog.exec() != QDialog::Accepted) return;
    // Taken after the dialog is accepted; a cancelled dialog prints nothing. The proxy goes along
    // so that the pages follow the table's order and search, and the files are not read again.
    ClassTab& tab = currentTab();
    if (!printClass(printer, tab.kind(), tab.model(), tab.proxy()))
        QMessageBox::warning(this, QStringLiteral("Class Progress"),
                             QStringLiteral("The class could not be printed."));
}

void ClassProgressWindow::saveAsPdf() {
    ClassTab& tab = currentTab();
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save as PDF"),
        QDir::home().filePath(
            QStringLiteral("class-progress-%1.pdf").arg(gameTitle(tab.kind()).toLower())),
        QStringLiteral("PDF files (*.pdf)"));
    // The dialog returns an empty path when it is cancelled.
    if (path.isEmpty()) return;
    const QString why = savePdf(path, tab.kind(), tab.model(), tab.proxy());
    if (!why.isEmpty())
        QMessageBox::warning(
            this, QStringLiteral("Class Progress"),
            QStringLiteral("The PDF could not be saved to %1:\n%2").arg(path, why));
}

void ClassProgressWindow::exportCsv() {
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Export CSV"),
                                     QDir::home().filePath(QStringLiteral("lexova-games.csv")),
                                     QStringLiteral("CSV files (*.csv)"));
    if (path.isEmpty()) return;
    // exportCsvTo reads the player files but does not call freshen_, so the class folder is
    // brought in step here. It waits for a chosen path, so cancelling leaves the window as it was.
    refresh();
    const QString why = exportCsvTo(path);
    if (!why.isEmpty())
        QMessageBox::warning(
            this, QStringLiteral("Class Progress"),
            QStringLiteral("The CSV file could not be saved to %1:\n%2").arg(path, why));
}

// Reads from the disk instead of rosters_, and leaves the tabs untouched. The tab in front and its
// search play no part: both games are written, each cut to the same range.
QString ClassProgressWindow::exportCsvTo(const QString& path) const {
    const figures::DateRange range = dateRange();
    // The namespace is spelled out because the member exportCsv would otherwise hide the free
    // function of that name.
    return saveCsvFile(path, classview::exportCsv(
                                 figures::within(readClass(GameKind::Trekkan, playerDir_), range),
                                 figures::within(readClass(GameKind::Dabbit, playerDir_), range)));
}

}  // namespace lexova::classview
