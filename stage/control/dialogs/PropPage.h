#pragma once
// CKinemoPropPage (dialog 100): frames per second, width, height and AutoSize. It reads the
// properties of the first selected control and writes the changed ones back to every selected
// control by property name through the dispatch interface. Values outside a field's range are
// refused with the range named and the focus returned to the field.

#include <QWidget>
#include <vector>

#include "kinemo/kinemo.h"

class QCheckBox;
class QLineEdit;

namespace kinemo::dialogs {

class CKinemoPropPage : public QWidget {
    Q_OBJECT
  public:
    CKinemoPropPage(QWidget* parent, std::vector<IKinemoDispatch*> objects);

    // Reads the four properties into the fields.
    void Load();
    // Validates every field, then writes the changed ones; false (nothing written) when a
    // field was refused.
    bool Apply();

  private:
    struct Field {
        QLineEdit* edit;
        const char* property;
        int minimum;
        int maximum;
        int* value;
        bool changed = false;
    };
    bool Validate(Field& field);

    std::vector<IKinemoDispatch*> m_objects;
    int m_fps = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_autoSize = false;
    bool m_autoSizeChanged = false;
    std::vector<Field> m_fields;  // in exchange order: frames per second, height, width
    QCheckBox* m_autoSizeBox = nullptr;
};

}  // namespace kinemo::dialogs
