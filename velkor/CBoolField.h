#pragma once

#include "CValueField.h"

// A yes / no field.
class CBoolField : public CValueField<bool>
{
public:
    CBoolField() = default;
    CBoolField(bool value) : CValueField<bool>(value) {}
    // The form the page data records use: an int value (non-zero is yes) and attributes.
    CBoolField(int value, ENUMTYPE_FIELD_ATTR attr) : CValueField<bool>(value != 0, attr) {}
    CBoolField& operator=(bool value)
    {
        m_value = value;
        return *this;
    }

    int fieldKind() const override { return KindBool; }
    QString toText() const override { return m_value ? QStringLiteral("1") : QStringLiteral("0"); }
    void fromText(const QString& text) override { m_value = text.trimmed().toInt() != 0; }
};
