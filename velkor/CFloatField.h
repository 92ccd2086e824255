#pragma once

#include "CValueField.h"

// An amount field (dollars as a double).
class CFloatField : public CValueField<double>
{
public:
    using CValueField<double>::CValueField;

    // Present: a magnitude of at least 0.009.
    bool IsPresent() const { return m_value >= 0.009 || m_value <= -0.009; }
    bool IsZero() const { return !IsPresent(); }
    // The value rounded to the cent, half away from zero.
    double GetRounded() const;
};
