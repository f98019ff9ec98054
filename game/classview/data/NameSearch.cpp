/*
 * Finds and sorts children's names for the class table. setSearch folds the typed text once and
 * has the rows filtered again; filterAcceptsRow folds each name the same way and looks for the
 * text inside it. Sorting uses one collator, made with the proxy.
 */
#include "NameSearch.h"

namespace lexova::classview {

QString searchFold(const QString& text) {
    // Lower-case keys are enough, because the text is case-folded before the lookup.
    static const QHash<QChar, QString> kPlain = {
        {QChar(0x0142), QStringLiteral("l")},  {QChar(0x00F8), QStringLiteral("o")},
        {QChar(0x0111), QStringLiteral("d")},  {QChar(0x00DF), QStringLiteral("ss")},
        {QChar(0x00E6), QStringLiteral("ae")}, {QChar(0x0153), QStringLiteral("oe")},
        {QChar(0x00FE), QStringLiteral("th")}, {QChar(0x0131), QStringLiteral("i")},
        {QChar(0x00F0), QStringLiteral("d")},  {QChar(0x0127), QStringLiteral("h")}};
    QString folded;
    // Decomposition splits ë into e and a combining mark, which the loop drops; Ł becomes ł, stays
    // whole, and gets its l from the table.
    const QString decomposed = text.toCaseFolded().normalized(QString::NormalizationForm_KD);
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing)
            continue;
        const auto plain = kPlain.constFind(c);
        if (plain != kPlain.constEnd())
            folded += *plain;
        else
            folded += c;
    }
    return folded;
}

QCollator nameCollator() {
    QLocale locale;
    if (locale.language() == QLocale::C) locale = QLocale(QLocale::English);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    return collator;
}

ClassFilterProxy::ClassFilterProxy(QObject* parent)
    : QSortFilterProxyModel(parent), collator_(nameCollator()) {
    setSortRole(Qt::UserRole);
    // Column 0 is the player's name in ClassTableModel.
    setFilterKeyColumn(0);
}

bool ClassFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    // Only text goes to the collator; counts and dates are numbers, and the base class compares
    // them by value.
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return collator_.compare(a.toString(), b.toString()) < 0;
    return QSortFilterProxyModel::lessThan(left, right);
}

void ClassFilterProxy::setSearch(const QString& typed) {
    folded_ = searchFold(typed);
    invalidateFilter();
}

bool ClassFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    // With nothing typed, every row stays.
    if (folded_.isEmpty()) return true;
    const QModelIndex name = sourceModel()->index(sourceRow, filterKeyColumn(), sourceParent);
    return searchFold(name.data(Qt::DisplayRole).toString()).contains(folded_);
}

}  // namespace lexova::classview
