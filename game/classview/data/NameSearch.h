#pragma once
// Finding a child by name as a teacher types it: capitals and accents do not matter ("zoe" finds
// Zoë, "lukasz" finds Łukasz), and the table sorts names by the language's collation.

#include <QCollator>
#include <QSortFilterProxyModel>
#include <QString>

namespace lexova::classview {

// The name as search compares it: case-folded, accents and other marks taken off, and the
// letters that Unicode does not decompose (ł, ø, đ, ß, æ, œ, þ, ı) written as their plain
// counterparts.
QString searchFold(const QString& text);

// Names in the order of the teacher's language: capitals and accents as that language sorts them,
// numbers by their value ("Child 2" before "Child 10"). A system without a language (the C
// locale) gets the common Unicode order, not the order of the character codes.
QCollator nameCollator();

// The class table's proxy: rows whose name contains the typed text, compared folded; sorting on
// Qt::UserRole, text by nameCollator().
class ClassFilterProxy : public QSortFilterProxyModel {
  public:
    explicit ClassFilterProxy(QObject* parent = nullptr);
    void setSearch(const QString& typed);

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

  private:
    QString folded_;
    QCollator collator_;
};

}  // namespace lexova::classview
