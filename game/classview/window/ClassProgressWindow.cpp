#include "window/ClassProgressWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QVBoxLayout>
#include <memory>

#include "gate/TeacherPasswordDialog.h"
#include "runtime/ProgramDir.h"
#include "window/ClassPrinting.h"
#include "window/CsvFile.h"

namespace lexova {

std::unique_ptr<QWidget> makeClassProgressWindow() {
    return std::make_unique<classview::ClassProgressWindow>(rt::PlayerDir());
}

}  // namespace lexova

namespace lexova::classview {

namespace {
QString gameName(GameKind kind) {
    return kind == GameKind::Trekkan ? QStringLiteral("Trekkan") : QStringLiteral("Dabbit");
}
}  // namespace

ClassProgressWindow::ClassProgressWindow(QString playerDir, QWidget* parent)
    : QWidget(parent),
      playerDir_(std::move(playerDir)),
      tabWidget_(new QTabWidget),
      tabs_{new ClassTab(GameKind::Trekkan), new ClassTab(GameKind::Dabbit)},
      refresh_(new QPushButton(QStringLiteral("Refresh"))) {
    setWindowTitle(QStringLiteral("Class Progress"));
    setWindowFlag(Qt::Window);
    for (ClassTab* tab : tabs_) tabWidget_->addTab(tab, gameName(tab->kind()));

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

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabWidget_, 1);
    layout->addLayout(buttons);

    // Wide enough for every column of the class table beside its chart, the notes on damaged
    // files included, where the screen allows.
    QSize size(1480, 820);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 0.95);
    resize(size);
    refresh();
}

ClassTab& ClassProgressWindow::currentTab() {
    return *tabs_[tabWidget_->currentIndex() == 1 ? 1 : 0];
}

void ClassProgressWindow::refresh() {
    for (ClassTab* tab : tabs_) tab->setRoster(readClass(tab->kind(), playerDir_));
}

void ClassProgressWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Class Progress"));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Print Class Progress"));
    if (dialog.exec() != QDialog::Accepted) return;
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
            QStringLiteral("class-progress-%1.pdf").arg(gameName(tab.kind()).toLower())),
        QStringLiteral("PDF files (*.pdf)"));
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
    const QString why = exportCsvTo(path);
    if (!why.isEmpty())
        QMessageBox::warning(
            this, QStringLiteral("Class Progress"),
            QStringLiteral("The CSV file could not be saved to %1:\n%2").arg(path, why));
}

QString ClassProgressWindow::exportCsvTo(const QString& path) const {
    return saveCsvFile(path, classview::exportCsv(readClass(GameKind::Trekkan, playerDir_),
                                                  readClass(GameKind::Dabbit, playerDir_)));
}

}  // namespace lexova::classview
