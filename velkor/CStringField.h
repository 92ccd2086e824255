#pragma once

#include "CField.h"
#include "CString.h"

// A text field of a form object or a page data record.
class CStringField : public CField
{
public:
    CStringField() = default;
    CStringField(const QString& value) : m_value(value) {}
    // The form the page data records use: attributes, initial text, the
    // longest text a page lets the user enter (0: any), flags.
    CStringField(int attr, const char* text, int maxLength, unsigned int flags)
        : CField(attr), m_value(text ? text : ""), m_maxLength(maxLength), m_flags(flags)
    {
    }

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
    int GetMaxLength() const { return m_maxLength; }
    unsigned int GetFlags() const { return m_flags; }

    int fieldKind() const override { return KindText; }
    QString toText() const override { return m_value; }
    void fromText(const QString& text) override { m_value = text; }

    bool operator==(const CStringField& o) const { return m_value == o.m_value; }
    bool operator!=(const CStringField& o) const { return !(*this == o); }

private:
    CString m_value;
    int m_maxLength = 0;
    unsigned int m_flags = 0;
};
