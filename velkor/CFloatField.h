#pragma once

#include "CValueField.h"

// An amount field (dollars as a double).
class CFloatField : public CValueField<double>
{
public:
    CFloatField() = default;
    CFloatField(double value) : CValueField<double>(value) {}
    // An entered amount: value and attributes.
    CFloatField(double value, ENUMTYPE_FIELD_ATTR attr) : CValueField<double>(value, attr) {}
    // A shown amount: (shown only, value, decimals, blank when zero,
    // attributes, reserved, flags).
    CFloatField(bool shownOnly, double value, int decimals, bool blankWhenZero, ENUMTYPE_FIELD_ATTR attr, int,
                unsigned int flags)
        : CValueField<double>(value, attr | (shownOnly ? FIELD_ATTR_READONLY : 0)), m_decimals(decimals),
          m_blankWhenZero(blankWhenZero), m_flags(flags)
    {
    }
    CFloatField& operator=(double value)
    {
        m_value = value;
        return *this;
    }

    // Present: a magnitude of at least 0.009.
    bool IsPresent() const { return m_value >= 0.009 || m_value <= -0.009; }
    bool IsZero() const { return !IsPresent(); }
    // The value rounded to the cent, half away from zero.
    double GetRounded() const;
    int GetDecimals() const { return m_decimals; }
    bool IsBlankWhenZero() const { return m_blankWhenZero; }
    unsigned int GetFlags() const { return m_flags; }

    int fieldKind() const override { return KindFloat; }
    QString toText() const override;
    void fromText(const QString& text) override;

private:
    int m_decimals = 2;
    bool m_blankWhenZero = false;
    unsigned int m_flags = 0;
};
