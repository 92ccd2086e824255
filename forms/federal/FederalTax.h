#pragma once

// The federal T1 computations that depend only on amounts: the tax on
// taxable income, the credit amounts of Step 5 Part B, the dividend and
// donation credits, the social benefits repayment and the Quebec abatement.
// Every result is rounded to the cent.
struct STRUCT_TAX_STAIRS_JURISDICTION;

class FederalTax
{
public:
    // The chart of T1 Step 5 Part A (lines 71, 73 and 75).
    static const STRUCT_TAX_STAIRS_JURISDICTION& TaxStairs();
    // T1 Step 5 Part A, line 76: line 74 (line 72 x the column's rate) to the
    // cent, plus the column's line 75.
    static double TaxOnTaxableIncome(double taxableIncome);
    // Line 30000: 16,129 phased down to 14,538 between net incomes 177,882 and 253,414.
    static double BasicPersonalAmount(double netIncome);
    // Line 30100 for a person 65 or older: max - rate x (net income - threshold), not below 0.
    static double AgeAmount(double netIncome);
    // Generic form with the figures passed (Schedule 2 spouse age amount, provinces).
    static double AgeAmount(double netIncome, double maxAmount, double threshold, double rate);
    // Line 30300 / 30400: the basic personal amount (of the claimant's net income)
    // plus the infirm addition, less the dependant's net income, not below 0.
    static double SpouseAmount(double claimantNetIncome, double dependantNetIncome, bool infirm);
    // Line 31260: lesser of 1,471 and employment income.
    static double CanadaEmploymentAmount(double employmentIncome);
    // Line 31400: lesser of 2,000 and eligible pension income.
    static double PensionAmount(double eligiblePension);
    // Line 31600 (with the supplement for a person under 18 less care above 3,464).
    static double DisabilityAmount(bool under18, double careExpenses);
    // Line 33200 part for self/spouse/children: expenses less min(3% x net income, 2,834).
    static double MedicalThreshold(double netIncome);
    static double MedicalAmount(double expenses, double netIncome);
    // Line 45200 refundable medical expense supplement.
    static double MedicalSupplement(double line21500, double line33200, double familyAdjustedNetIncome,
                                    double earnedIncome);
    // Schedule 9: credit on total gifts (already limited), given taxable income.
    static double DonationCredit(double gifts, double taxableIncome);
    // Line 33800.
    static double CreditsAtRate(double line33500);
    // Line 34990: 3.45% of max(0, line 33800 + Schedule 9 line 22 - 8,319.38).
    static double TopUpCredit(double line33800, double sch9Line22);
    // Lines 12000/12010 gross-up and line 40425 credit.
    static double EligibleGrossUp(double actualDividends);
    static double OtherGrossUp(double actualDividends);
    static double DividendTaxCredit(double taxableEligible, double taxableOther);
    // Line 41000.
    static double PoliticalCredit(double contributions);
    // Line 23500 chart: OAS recovery part.
    static double OasRecovery(double adjustedNetIncome, double oasNet);
    // Line 44000.
    static double QuebecAbatement(double basicFederalTax);
    // T1 line 14100 with the restricted farm loss choice.
    static double RestrictedFarmLoss(double farmLoss, bool restrictedChoice, bool* choiceKept);
    // T3 box 35 / T4A box 106 above the death-benefit exclusion.
    static double DeathBenefitExcess(double total);
};
