/*
 * Builds a small modal dialog of fixed size, laid out in dialog units and closed by its OK button.
 * The child widgets are parented to the dialog, which deletes them with itself.
 */
#include "dialogs/AboutBox.h"

#include <QLabel>
#include <QPushButton>

#include "dialogs/DialogUnits.h"
#include "resources/Resources.h"

namespace kinemo::dialogs {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Kinemo Control"));
    setFont(DialogFont());
    setModal(true);
    // Measured after setFont, because the units follow the font in force here.
    const CDialogUnits units(font());
    setFixedSize(units.Size(260, 55));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setPixmap(resources::ControlIcon().pixmap(32, 32));
    // Only the corner comes from dialog units; the size stays 32 by 32, as asked of the icon.
    icon->setGeometry(QRect(units.Rect(10, 10, 0, 0).topLeft(), QSize(32, 32)));

    auto* text = new QLabel(QStringLiteral("Kinemo Control, Version 1.5"), this);
    text->setObjectName(QStringLiteral("versionText"));
    text->setGeometry(units.Rect(40, 10, 170, 8));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    ok->setGeometry(units.Rect(221, 7, 32, 14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace kinemo::dialogs
