#pragma once

#include "CString.h"

// A text field of a form object or a page data record.
class CStringField
{
public:
    CStringField() = default;
    CStringField(const QString& value) : m_value(value) {}

    const CString& GetString() const { return m_value; }
    void SetString(const QString& value) { m_value = value; }
    CStringField& operator=(const QString& value)
    {
        m_value = value;
        return *this;
    }
    operator const CString&() const { return m_value; }

    bool IsEmpty() const { return m_value.isEmpty(); }
    void Empty() { m_value.clear(); }
    // The text without leading and trailing white space.
    CString GetTrimedString() const;
    // True when the text holds nothing but white space (or nothing at all).
    bool IsEmptyIfRemoveBlank() const;

    bool operator==(const CStringField& o) const { return m_value == o.m_value; }
    bool operator!=(const CStringField& o) const { return !(*this == o); }

private:
    CString m_value;
};
