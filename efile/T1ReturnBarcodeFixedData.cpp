/*
 * Stores appText and sets item 32 to the given software code.
 */
#include "T1ReturnBarcodeFixedData.h"

T1ReturnBarcodeFixedData::T1ReturnBarcodeFixedData(const QString& code, const QString& text) : appText(text)
{
    softwareCode.SetValue(code);
}
