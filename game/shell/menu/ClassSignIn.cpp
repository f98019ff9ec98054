/*
 * Asks for a user name and password in a modal dialog, hands them to the link, stores them in the
 * keyring if the box is ticked, then has the link sync at once. It is one blocking call, and the
 * link has the login before the keyring is tried, so a failure to store it costs nothing now.
 */
#include "menu/ClassSignIn.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "classlink/ClassLogin.h"

namespace lexova {

void signInToClassFolder(QWidget* parent, classlink::ClassLink& link) {
    // The dialog lives on the stack; adding the rows to its form makes it the owner of the widgets
    // created without a parent, and it deletes them on return.
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Sign in to the class folder"));
    auto* form = new QFormLayout(&dialog);
    auto* where = new QLabel(link.state().folder);
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(QStringLiteral("Class folder:"), where);
    auto* user = new QLineEdit;
    user->setObjectName(QStringLiteral("classUser"));
    form->addRow(QStringLiteral("User name:"), user);
    auto* password = new QLineEdit;
    password->setObjectName(QStringLiteral("classPassword"));
    password->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Password:"), password);
    auto* keep = new QCheckBox(QStringLiteral("Keep the login in this computer's keyring"));
    keep->setChecked(true);
    form->addRow(keep);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Cancel or an empty user name leaves the link and the keyring untouched; an empty password is
    // let through.
    if (dialog.exec() != QDialog::Accepted || user->text().isEmpty()) return;
    const classlink::Login login{user->text(), password->text()};
    link.setLogin(login);
    if (keep->isChecked()) {
        // An empty text means the login was stored; otherwise the text is the reason put into the
        // warning.
        const QString problem = classlink::keepLogin(link.state().folder, login);
        if (!problem.isEmpty())
            QMessageBox::warning(parent, QStringLiteral("Class folder"),
                                 QStringLiteral("The login is used until Lexova ends, but %1, so "
                                                "it is asked for again next time.")
                                     .arg(problem));
    }
    link.syncNow();
}

}  // namespace lexova
