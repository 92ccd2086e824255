/*
 * Rounds amounts to the cent and converts them to and from text.
 */
#include "CFloatField.h"

#include "VelkorUtils.h"

#include <cmath>

double CFloatField::GetRounded() const
{
    return std::round(m_value * 100.0) / 100.0;
}

QString CFloatField::toText() const
{
    // Seventeen significant digits let fromText restore the same double.
    return QString::number(m_value, 'g', 17);
}

void CFloatField::fromText(const QString& text)
{
    m_value = myStringToDouble(text);
}
