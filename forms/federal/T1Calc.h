#pragma once

class CTaxData_Form;

// The T1 steps computed from the T1's own line values (ids are the 2025
// line numbers). Every result is written back to its line, rounded to the
// cent. Values that no line holds come in through the inputs below.
class T1Calc
{
public:
    // Lines 14700 and 15000.
    static double TotalIncome(CTaxData_Form* t1);
    // Lines 23300 and 23400 (net income before adjustments).
    static double NetIncomeBeforeAdjustments(CTaxData_Form* t1);
    // Line 23600 from 23400 and 23500 (never below 0).
    static double NetIncome(CTaxData_Form* t1);
    // Lines 25700 and 26000.
    static double TaxableIncome(CTaxData_Form* t1);

    struct CreditInputs {
        bool age65 = false;              // 65 or older at the end of the year
        double eligiblePension = 0;      // pension income for line 31400
        double medicalExpenses = -1;     // line 33099 when known (-1: keep the line)
        double otherDependantMedical = -1;   // line 33199 when known
        double sch9Line22 = 0;           // Schedule 9 line 22 for the top-up credit
        bool quebec = false;             // the Quebec T1 (PPIP lines)
        bool keepAgeAmount = false;      // line 30100 already set elsewhere
    };
    // Lines 30000 to 35000. Returns line 35000.
    static double NonRefundableCredits(CTaxData_Form* t1, const CreditInputs& in);

    // Part C to line 42900 (basic federal tax): the tax on taxable income is
    // returned through taxOnIncome. Returns line 42900.
    static double BasicFederalTax(CTaxData_Form* t1, double* taxOnIncome = nullptr);
    // Lines 40600 to 42000. Returns line 42000.
    static double NetFederalTax(CTaxData_Form* t1, double surtaxT2203 = 0, double recaptureT2038 = 0,
                                double loggingCredit = 0);
    // Lines 43500, 48200, 48400 and 48500. Returns the refund (negative) or
    // balance owing (positive).
    static double Balance(CTaxData_Form* t1);

    // Sums of the line groups (shared with the return-information form).
    static double SumLines(const CTaxData_Form* t1, const int* lines, int count);
};
