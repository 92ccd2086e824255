#include "TDDTaxDataOnePerson.h"

#include "TaxSlip.h"

#include <VelkorUtils.h>

namespace {

double amountForKey(const QList<QPair<QByteArray, QByteArray>>& rows, const QByteArray& key)
{
    for (const auto& row : rows)
        if (row.first == key)
            return myStringToDouble(row.second.constData());
    return 0.0;
}

} // namespace

TDDTaxDataOnePerson::TDDTaxDataOnePerson(int year) : taxYear(year) {}

TDDTaxDataOnePerson::~TDDTaxDataOnePerson()
{
    for (int i = 0; i < slipCount; ++i)
        delete slips[i];
}

bool TDDTaxDataOnePerson::AddSlip(TaxSlip* slip)
{
    if (!slip)
        return false;
    if (slipCount >= MaxSlips) {
        delete slip;
        return false;
    }
    slips[slipCount++] = slip;
    return true;
}

double TDDTaxDataOnePerson::GetHbpAmountForYear(const QByteArray& year) const
{
    return amountForKey(hbpRepayments, year);
}

double TDDTaxDataOnePerson::GetLlpAmountForYear(const QByteArray& year) const
{
    return amountForKey(llpRepayments, year);
}

double TDDTaxDataOnePerson::GetLastYearAmountForKey(const QByteArray& year) const
{
    return amountForKey(federalTuition, year);
}

double TDDTaxDataOnePerson::GetLastYearAmountForKey2(const QByteArray& year) const
{
    return amountForKey(provincialTuition, year);
}

bool TDDTaxDataOnePerson::ReadFhsaAmounts()
{
    bool any = false;
    for (int i = 0; i < FhsaCount; ++i) {
        fhsaNumbers[i] = myStringToDouble(fhsaTexts[i].constData());
        any = any || fhsaNumbers[i] >= 0.009;
    }
    return any;
}
