/*
 * Lays out a fixed-size modal window around one text box and shows the stored report text in it.
 * The text must be set before showText, which fills the box, places the window and then shows it.
 */
#include "frame/RepForm.h"

#include <QPlainTextEdit>

#include "frame/Controls.h"
#include "runtime/Messages.h"

namespace lexova {

namespace {
// The text box shows line breaks; the text itself keeps its CR LF.
QString forDisplay(const QString& text) {
    QString shown = text;
    return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
}  // namespace

RepForm::RepForm(QWidget* window, std::function<QPoint()> corner)
    : QDialog(window), text_(new QPlainTextEdit(this)), corner_(std::move(corner)) {
    setWindowTitle(QStringLiteral("Report output"));
    setModal(true);
    placeTwips(this, 0, 0, 11835, 8235);
    // size() is read after placeTwips, so the window is fixed at the size just given.
    setFixedSize(size());
    placeTwips(text_, 60, 60, 11730, 8115);
    text_->setObjectName(QStringLiteral("Text"));
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With an average character width of 7 pixels, tab stops fall every 56 pixels.
    text_->setTabStopDistance(8.0 * text_->fontMetrics().averageCharWidth());
}

void RepForm::follow() { move(corner_()); }

void RepForm::showText(const QString& caption) {
    setWindowTitle(caption);
    text_->setPlainText(forDisplay(reporttext_));
    follow();
    rt::showModal(*this);
}

}  // namespace lexova
