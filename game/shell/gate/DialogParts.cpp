/*
 * Builds a hidden, parentless warning label for a dialog to take over, and keeps the wait cursor
 * up while a BusyCursor lives.
 */
#include "gate/DialogParts.h"

#include <QGuiApplication>

namespace lexova::gate {

QLabel* warningLabel() {
    auto* label = new QLabel;
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: #b03000;"));
    label->hide();
    return label;
}

BusyCursor::BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

// Qt stacks override cursors, so nested ones end in turn.
BusyCursor::~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace lexova::gate
