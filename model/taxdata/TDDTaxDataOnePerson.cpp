/*
 * Holds one taxpayer's downloaded slips in a fixed array that it owns and deletes on destruction.
 * It looks up year-keyed repayment and tuition amounts by exact text match and converts texts to
 * numbers only when asked.
 */
#include "TDDTaxDataOnePerson.h"

#include "TaxSlipKinds.h"

#include <VelkorUtils.h>
#include <tinyxml.h>

#include <cstdlib>

namespace {

// An empty year names no year: a pair sent without one is never found.
double amountForKey(const QList<QPair<QByteArray, QByteArray>>& rows, const QByteArray& key)
{
    if (key.isEmpty())
        return 0.0;
    // The first row with an equal key wins, and later duplicates are ignored.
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
    // When the array is full the slip is deleted here, so the caller must not use it after a false
    // return.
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
        // Every text is converted even after one passes, so fhsaNumbers is always complete. A
        // value below 0.009 does not count as present.
        any = any || fhsaNumbers[i] >= 0.009;
    }
    return any;
}

bool TDDTaxDataOnePerson::IsZeroRrspRow(const QList<QByteArray>& row)
{
    // Index 0, the tax year, is skipped and at most indices 1 to 6 are checked. atof reads a
    // non-numeric or empty text as 0.
    for (int i = 1; i < row.size() && i < RrspRowTexts; ++i)
        if (std::atof(row[i].constData()) != 0.0)
            return false;
    return true;
}

int TDDTaxDataOnePerson::ReadSlips(TiXmlElement* slipsElement)
{
    // A null element changes nothing and returns the current count.
    if (!slipsElement)
        return slipCount;
    if (const char* remark = slipsElement->Attribute("remark"))
        slipRemark = remark;
    for (TiXmlElement* e = slipsElement->FirstChildElement(); e; e = e->NextSiblingElement()) {
        // The loop stops at capacity, so AddSlip never has to delete a slip read here.
        if (slipCount >= MaxSlips)
            break;
        TaxSlip* slip = CreateTaxSlip(e->Value());
        // Element names for which CreateTaxSlip returns null are skipped.
        if (!slip)
            continue;
        // The common items are read before the slip-specific ones, and both are read before the
        // slip is stored.
        slip->ReadCommonItems(e);
        slip->ReadSlipItems(e);
        AddSlip(slip);
    }
    return slipCount;
}
