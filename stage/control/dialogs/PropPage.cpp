/*
 * Shows four properties in a form and writes the user's changes back. Load fills the fields from
 * the first object and clears the change flags, edits by the user set them, and Apply checks the
 * numeric fields before it writes the flagged properties to all objects and clears the flags
 * again. The object pointers are used but never released here, so the objects must outlive the
 * page.
 */
#include "dialogs/PropPage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include "dialogs/DialogUnits.h"
#include "resources/Resources.h"

namespace kinemo::dialogs {

namespace {

bool GetProperty(IKinemoDispatch* object, const char* name, Variant* value) {
    DISPID id = 0;
    return Succeeded(object->GetIDsOfNames(name, &id)) &&
           Succeeded(object->Invoke(id, DISPATCH_PROPERTYGET, nullptr, 0, value, nullptr));
}

void PutProperty(IKinemoDispatch* object, const char* name, Variant value) {
    DISPID id = 0;
    // No result is reported: an object that does not know the name is passed over, and Apply
    // carries on with the next.
    if (Succeeded(object->GetIDsOfNames(name, &id)))
        object->Invoke(id, DISPATCH_PROPERTYPUT, &value, 1, nullptr, nullptr);
}

QLabel* AddLabel(QWidget* page, const QString& text, QRect rect) {
    auto* label = new QLabel(text, page);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(rect);
    return label;
}

QLineEdit* AddEdit(QWidget* page, const QString& name, QRect rect, QLabel* label) {
    auto* edit = new QLineEdit(page);
    edit->setObjectName(name);
    edit->setGeometry(rect);
    label->setBuddy(edit);
    return edit;
}

}  // namespace

CKinemoPropPage::CKinemoPropPage(QWidget* parent, std::vector<IKinemoDispatch*> objects)
    : QWidget(parent), m_objects(std::move(objects)) {
    setObjectName(QStringLiteral("KinemoPropPage"));
    setFont(DialogFont());
    const CDialogUnits units(font());
    setFixedSize(units.Size(217, 121));

    QLabel* fpsLabel =
        AddLabel(this, QStringLiteral("Frames per second"), units.Rect(7, 12, 62, 16));
    QLineEdit* fpsEdit =
        AddEdit(this, QStringLiteral("edit203"), units.Rect(71, 12, 43, 19), fpsLabel);
    fpsEdit->setToolTip(
        QStringLiteral("Used to set the speed at which animation is rendered to the screen."));
    QLabel* widthLabel = AddLabel(this, QStringLiteral("Width"), units.Rect(122, 12, 32, 17));
    QLineEdit* widthEdit =
        AddEdit(this, QStringLiteral("widthEdit"), units.Rect(159, 12, 43, 19), widthLabel);
    QLabel* heightLabel = AddLabel(this, QStringLiteral("Height"), units.Rect(122, 37, 23, 14));
    QLineEdit* heightEdit =
        AddEdit(this, QStringLiteral("heightEdit"), units.Rect(159, 37, 43, 19), heightLabel);

    m_autoSizeBox = new QCheckBox(QStringLiteral("AutoSize"), this);
    m_autoSizeBox->setObjectName(QStringLiteral("check207"));
    m_autoSizeBox->setGeometry(units.Rect(7, 39, 74, 11));
    // setChecked in Load does not emit clicked, so loading never counts as a change.
    connect(m_autoSizeBox, &QCheckBox::clicked, this, [this] { m_autoSizeChanged = true; });

    auto* cast = new QLabel(this);
    cast->setObjectName(QStringLiteral("bitmap202"));
    cast->setPixmap(QPixmap::fromImage(resources::FiguresPicture()));
    cast->setScaledContents(true);
    cast->setGeometry(units.Rect(41, 69, 127, 42));

    // Both ends of a range are allowed. Each value pointer refers to a member of this page, which
    // holds the last value read or accepted.
    m_fields = {{fpsEdit, "Fps", 0, 50, &m_fps},
                {heightEdit, "Height", 0, 1000, &m_height},
                {widthEdit, "Width", 0, 1500, &m_width}};
    // textEdited, unlike textChanged, stays silent when Load calls setText. The lambda keeps an
    // index, so m_fields must not be reordered or shrunk later.
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        connect(m_fields[i].edit, &QLineEdit::textEdited, this,
                [this, i] { m_fields[i].changed = true; });
    Load();
}

void CKinemoPropPage::Load() {
    if (m_objects.empty()) return;
    IKinemoDispatch* first = m_objects.front();
    for (Field& field : m_fields) {
        Variant value;
        // A failed read keeps the earlier value, 0 on the first load, and the field shows that.
        if (GetProperty(first, field.property, &value)) *field.value = value.iVal;
        field.edit->setText(QString::number(*field.value));
        field.changed = false;
    }
    Variant autoSize;
    if (GetProperty(first, "AutoSize", &autoSize)) m_autoSize = autoSize.boolValue();
    m_autoSizeBox->setChecked(m_autoSize);
    m_autoSizeChanged = false;
}

bool CKinemoPropPage::Validate(Field& field) {
    bool ok = false;
    // " 25 " gives 25, while an empty field or "2.5" leaves ok false. toInt then returns 0, which
    // lies in all three ranges, so ok has to be tested before the range.
    const int value = field.edit->text().trimmed().toInt(&ok);
    QString refusal;
    if (!ok)
        refusal = QStringLiteral("Please enter an integer.");
    else if (value < field.minimum || value > field.maximum)
        refusal = QStringLiteral("Please enter an integer between %1 and %2.")
                      .arg(field.minimum)
                      .arg(field.maximum);
    if (refusal.isEmpty()) {
        *field.value = value;
        return true;
    }
    QMessageBox::warning(this, QStringLiteral("Kinemo Properties"), refusal);
    field.edit->setFocus();
    field.edit->selectAll();
    return false;
}

bool CKinemoPropPage::Apply() {
    // Checking all fields before the first write means a refusal never leaves the objects half
    // updated. Fields already accepted keep their changed flag and are written by the next Apply
    // that succeeds.
    for (Field& field : m_fields)
        if (!Validate(field)) return false;
    m_autoSize = m_autoSizeBox->isChecked();
    for (IKinemoDispatch* object : m_objects) {
        // Sending only edited fields preserves differences within a selection: objects 100 and 200
        // wide are sent no width when only the frame rate was edited.
        for (const Field& field : m_fields)
            if (field.changed)
                PutProperty(object, field.property,
                            Variant::FromShort(static_cast<std::int16_t>(*field.value)));
        if (m_autoSizeChanged) PutProperty(object, "AutoSize", Variant::FromBool(m_autoSize));
    }
    for (Field& field : m_fields) field.changed = false;
    m_autoSizeChanged = false;
    return true;
}

}  // namespace kinemo::dialogs
