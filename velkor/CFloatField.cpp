#include "CFloatField.h"

#include <cmath>

double CFloatField::GetRounded() const
{
    return std::round(m_value * 100.0) / 100.0;
}
