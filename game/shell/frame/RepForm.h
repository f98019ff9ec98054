#pragma once
// RepForm, the report and help window: one multi-line text box `Text`. It keeps the text it is
// to show (`reporttext`, with CR LF line ends) and follows the game window: its corner is where
// `corner` says, computed anew whenever it is placed.

#include <QDialog>
#include <QPoint>
#include <QString>
#include <functional>

class QPlainTextEdit;

namespace lexova {

class RepForm : public QDialog {
  public:
    RepForm(QWidget* window, std::function<QPoint()> corner);

    QPlainTextEdit* Text() const { return text_; }

    const QString& reporttext() const { return reporttext_; }
    void setReporttext(QString text) { reporttext_ = std::move(text); }

    // Moves the window to its corner beside the game window.
    void follow();
    // Shows reporttext modally under caption, at its corner.
    void showText(const QString& caption);

  private:
    QPlainTextEdit* text_;
    std::function<QPoint()> corner_;
    QString reporttext_;
};

}  // namespace lexova
