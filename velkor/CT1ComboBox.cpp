/*
 * Fills the combo from a "|" list, from form types or from the province table, with each item's
 * value as its data. A user's choice sets the edited mark and emits editDone. SetCurSelData clears
 * the mark after selecting by value.
 */
#include "CT1ComboBox.h"

#include "TypeTables.h"

#include <QSignalBlocker>

CT1ComboBox::CT1ComboBox(QWidget* parent) : QComboBox(parent)
{
    // activated fires only on a user's choice, not on setCurrentIndex, so choices made in code
    // never mark the box edited.
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this] {
        m_edited = true;
        emit editDone();
    });
}

void CT1ComboBox::setChoices(const QString& choices)
{
    clear();
    const QStringList items = choices.split(QLatin1Char('|'));
    // Each item's value is its position, e.g. "a|b|c" gives b the value 1. An empty text still
    // gives one empty item with value 0.
    for (int i = 0; i < items.size(); ++i)
        addItem(items[i], i);
}

int CT1ComboBox::LoadTaxForms(int edition, const QList<int>& formTypes, const QString& filter)
{
    Q_UNUSED(edition); // both editions list the same forms
    clear();
    const QString f = filter.trimmed();
    for (int type : formTypes) {
        const FormInfo* info = GetFormInfo(type);
        if (!info)
            continue;
        const QString name = QString::fromUtf8(info->name);
        const QString title = QString::fromUtf8(info->title);
        // The filter is trimmed first, so a blank filter lists every known type. Types without
        // form info are skipped.
        const bool match = f.isEmpty() || name.contains(f, Qt::CaseInsensitive)
                           || QString::fromUtf8(info->constName).contains(f, Qt::CaseInsensitive)
                           || title.contains(f, Qt::CaseInsensitive);
        if (match)
            addItem(title.isEmpty() ? name : name + QStringLiteral(" - ") + title, type);
    }
    return count();
}

void CT1ComboBox::LoadProvs()
{
    // Signals are blocked while the items are replaced, so a bound field sees no change from
    // clearing or filling.
    const QSignalBlocker block(this);
    clear();
    for (int code = 1; code <= PROV_MAX; ++code)
        addItem(QString::fromUtf8(Global_Provs_Info[code].name), Global_Provs_Info[code].code);
    setCurrentIndex(-1);
}

void CT1ComboBox::SetCurSelData(int value)
{
    // findData returns -1 for an unknown value, which leaves no item selected.
    setCurrentIndex(findData(value));
    m_edited = false;
}

int CT1ComboBox::value() const
{
    const QVariant data = currentData();
    // Without a current item currentData is invalid, so the result is -1 rather than 0.
    return data.isValid() ? data.toInt() : -1;
}
