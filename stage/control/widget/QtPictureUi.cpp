/*
 * Turns the picture code's requests for a file name or a message into Qt dialogs. Both choosers
 * run the bar-separated filter through QtFileFilter and report a cancelled dialog as no value. The
 * dialogs take whichever window is active at the time as parent. InstallQtPictureUi has to run
 * before the picture code can reach any of this.
 */
#include "widget/QtPictureUi.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace kinemo::widget {

namespace {

QWidget* DialogParent() { return QApplication::activeWindow(); }

}  // namespace

QString QtFileFilter(const std::string& filter) {
    // The closing "||" yields empty parts, so the loop stops at the first empty description; a
    // description without a pattern part is never read.
    const QStringList parts = QString::fromStdString(filter).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) break;
        QString description = parts[i];
        // The patterns are appended again below, so a list already in the description would show
        // twice.
        const qsizetype bracket = description.indexOf(u'(');
        if (bracket >= 0) description = description.left(bracket).trimmed();
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        // Qt matches "*.*" only against names containing a dot; "*" takes them all.
        for (QString& pattern : patterns)
            if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
        filters << description + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<std::string> CQtPictureUi::ChooseFileToOpen(const std::string& filter) {
    const QString path = QFileDialog::getOpenFileName(DialogParent(), QStringLiteral("Open"),
                                                      QString(), QtFileFilter(filter));
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

std::optional<std::string> CQtPictureUi::ChooseFileToSave(const std::string& filter) {
    const QString path = QFileDialog::getSaveFileName(DialogParent(), QStringLiteral("Save As"),
                                                      QString(), QtFileFilter(filter));
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

void CQtPictureUi::ShowMessage(const std::string& text) {
    ShowControlMessage(QString::fromStdString(text));
}

std::span<std::uint8_t> CQtPictureUi::FindDibResource(int) { return {}; }

void InstallQtPictureUi() {
    // Static, because the registered pointer must outlive this call.
    static CQtPictureUi ui;
    if (CurrentPictureUi() != &ui) SetPictureUi(&ui);
}

void ShowControlMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Kinemo"), text, QMessageBox::Ok,
                    DialogParent());
    box.setObjectName(QStringLiteral("KinemoMessage"));
    box.exec();
}

}  // namespace kinemo::widget
