#pragma once

#include <QDateTime>

#include "CField.h"

// A date field; it may carry a time of day too (signing and filing times).
// A null field holds no date.
class CDateField : public CField
{
public:
    CDateField() = default;
    CDateField(const QDate& date) { SetDate(date); }
    CDateField(const QDateTime& value) : m_value(value) {}
    // The form the page data records use: (reserved, attributes); starts null.
    CDateField(int, ENUMTYPE_FIELD_ATTR attr) : CField(attr) {}

    QDate GetDate() const { return m_value.date(); }
    const QDateTime& GetDateTime() const { return m_value; }
    void SetDate(const QDate& date) { m_value = date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime(); }
    void SetDateTime(const QDateTime& value) { m_value = value; }
    // Sets the field to the current local date and time of the installed clock.
    void setCurTime();
    bool IsNull() const { return !m_value.isValid(); }
    void Clear() { m_value = QDateTime(); }

    int fieldKind() const override { return KindDate; }
    // "yyyy-MM-ddThh:mm:ss", empty for a null field.
    QString toText() const override;
    void fromText(const QString& text) override;

    bool operator==(const CDateField& o) const { return m_value == o.m_value; }
    bool operator!=(const CDateField& o) const { return !(*this == o); }

private:
    QDateTime m_value;
};
