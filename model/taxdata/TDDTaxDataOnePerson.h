#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

class TaxSlip;

// One taxpayer's downloaded tax data as the import into a return reads it:
// the downloaded slips (owned, at most MaxSlips, in download order), the
// instalment, training-credit, RRSP, HBP/LLP, tuition carry-forward and FHSA
// amounts. Amounts stay texts as the agency sends them until a lookup
// converts them with the control library's myStringToDouble.
class TDDTaxDataOnePerson
{
public:
    enum { MaxSlips = 2048, MaxRepayments = 10, MaxTuitionRows = 20, FhsaCount = 12 };

    // The FHSA plan's amount texts, in the order ReadFhsaAmounts stores them.
    enum Fhsa {
        FhsaVariableBPriorYear,
        FhsaTransfersFromRRSPPriorYear,
        FhsaDesignatedTransfersToRRSPPriorYear,
        FhsaAnnualLimitPriorYear,
        FhsaDeductionPriorYear,
        FhsaUnusedContributions,
        FhsaCarryforwardCurrentYear,
        FhsaCarryforwardPriorYear,
        FhsaVariableFPriorYear,
        FhsaVariableHPriorYear,
        FhsaContribution,
        FhsaPriorWithdrawalContributionCalc,
    };

    explicit TDDTaxDataOnePerson(int taxYear);
    virtual ~TDDTaxDataOnePerson();

    TDDTaxDataOnePerson(const TDDTaxDataOnePerson&) = delete;
    TDDTaxDataOnePerson& operator=(const TDDTaxDataOnePerson&) = delete;

    // Takes the slip over; false (and the slip deleted) when MaxSlips are held.
    bool AddSlip(TaxSlip* slip);
    int GetSlipCount() const { return slipCount; }
    TaxSlip* GetSlip(int index) const { return index >= 0 && index < slipCount ? slips[index] : nullptr; }

    // The required repayment under the tax-year key (exact text); 0 when none.
    double GetHbpAmountForYear(const QByteArray& year) const;
    double GetLlpAmountForYear(const QByteArray& year) const;
    // The federal / provincial tuition carry-forward available under the key; 0 when none.
    double GetLastYearAmountForKey(const QByteArray& year) const;
    double GetLastYearAmountForKey2(const QByteArray& year) const;
    // Converts the twelve FHSA texts into fhsaNumbers; true when any is at least 0.009.
    bool ReadFhsaAmounts();

    int taxYear;
    QByteArray identifier;
    QByteArray instalmentAmount;                // "InstalmentAmount"
    QByteArray canadaTrainingCreditLimitAmount; // "CanadaTrainingCreditLimitAmount", may be empty
    QByteArray rrspDeductionLimitAmount;        // RRSP plan "DeductionLimitAmount"
    QByteArray rrspUnusedContributionAmount;    // RRSP plan "UnusedContributionAmount"
    // (year, amount) pairs, at most MaxRepayments each.
    QList<QPair<QByteArray, QByteArray>> hbpRepayments;
    QList<QPair<QByteArray, QByteArray>> llpRepayments;
    // (tax year, carry-forward available) rows, at most MaxTuitionRows each.
    QList<QPair<QByteArray, QByteArray>> federalTuition;
    QList<QPair<QByteArray, QByteArray>> provincialTuition;
    QByteArray fhsaTexts[FhsaCount];
    double fhsaNumbers[FhsaCount] = {};

private:
    TaxSlip* slips[MaxSlips] = {};
    int slipCount = 0;
};
