/*
 * A date edit that shows yyyy-MM-dd with a calendar popup, shows its earliest date as blank, and
 * tracks user edits.
 */
#include "StyledDateEdit.h"

namespace {
// The stand-in for "no date".
const QDate kNoDate(1752, 9, 14);
}

StyledDateEdit::StyledDateEdit(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // With the minimum equal to kNoDate, the special value text " " is shown for that date.
    setMinimumDate(kNoDate);
    setSpecialValueText(QStringLiteral(" "));
    setCalendarPopup(true);
    setDate(kNoDate);
    connect(this, &QDateEdit::userDateChanged, this, [this] { m_edited = true; });
    connect(this, &QDateEdit::editingFinished, this, [this] {
        if (m_edited)
            emit editDone();
    });
}

void StyledDateEdit::setValue(const QDate& date)
{
    // A null date, or one at or before kNoDate, becomes kNoDate. So setValue(QDate()) shows blank,
    // and value() then returns a null date.
    setDate(date.isValid() && date > kNoDate ? date : kNoDate);
    m_edited = false;
}

QDate StyledDateEdit::value() const
{
    return date() <= kNoDate ? QDate() : date();
}
