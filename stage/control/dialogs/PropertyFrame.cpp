/*
 * Puts the property page in a modal dialog and links the buttons to the page's Apply. OK closes
 * the dialog only when Apply succeeds, so a refused field keeps it open. The Apply button writes
 * and leaves it open, and Cancel closes without writing but does not take back what an earlier
 * Apply wrote.
 */
#include "dialogs/PropertyFrame.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialogs/PropPage.h"

namespace kinemo::dialogs {

CPropertyFrame::CPropertyFrame(QWidget* parent, std::vector<IKinemoDispatch*> objects)
    : QDialog(parent) {
    setObjectName(QStringLiteral("KinemoPropertyFrame"));
    setWindowTitle(QStringLiteral("Kinemo Properties"));
    setModal(true);
    auto* tabs = new QTabWidget(this);
    m_page = new CKinemoPropPage(tabs, std::move(objects));
    tabs->addTab(m_page, QStringLiteral("Kinemo Properties General"));

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (Apply()) accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &CPropertyFrame::Apply);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    // The dialog follows its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool CPropertyFrame::Apply() { return m_page->Apply(); }

}  // namespace kinemo::dialogs
