/*
 * Converts a date field to and from ISO 8601 text and stamps it with the installed clock's time.
 */
#include "CDateField.h"

#include "CClock.h"

void CDateField::setCurTime()
{
    m_value = gNow();
}

QString CDateField::toText() const
{
    return m_value.isValid() ? m_value.toString(Qt::ISODate) : QString();
}

void CDateField::fromText(const QString& text)
{
    // Text that does not parse yields an invalid QDateTime, so the field becomes null.
    m_value = QDateTime::fromString(text.trimmed(), Qt::ISODate);
}
