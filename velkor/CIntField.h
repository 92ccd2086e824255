#pragma once

#include "CValueField.h"

// An integer, code or choice field (a choice holds the id of the option).
class CIntField : public CValueField<int>
{
public:
    CIntField() = default;
    CIntField(int value) : CValueField<int>(value) {}
    CIntField(int value, ENUMTYPE_FIELD_ATTR attr) : CValueField<int>(value, attr) {}
    // A code field: value, a limit the code may not exceed (0: none), attributes.
    CIntField(int value, int maxCode, ENUMTYPE_FIELD_ATTR attr) : CValueField<int>(value, attr), m_maxCode(maxCode) {}
    CIntField& operator=(int value)
    {
        m_value = value;
        return *this;
    }

    int GetMaxCode() const { return m_maxCode; }
    int fieldKind() const override { return KindInt; }
    QString toText() const override { return QString::number(m_value); }
    void fromText(const QString& text) override { m_value = text.trimmed().toInt(); }

private:
    int m_maxCode = 0;
};
