#pragma once

class CTaxData_Form;
class IndividualTaxData;
struct CalcPassContext;
struct SlipTotalsStruct;

#include <federal/PensionPlanCalc.h>

// The schedule and form steps of passes 2 to 6 that the federal calculation
// completes: each reads the person's form (when present), computes it with
// the forms library's 2025 rules and copies its results into the T1.
class PassSchedules
{
public:
    static bool IsAge65(const CTaxData_Form* t1);
    static double EligiblePension(const CTaxData_Form* t1);

    // Pass 2
    static void Deductions(IndividualTaxData& p, CTaxData_Form* t1, double earnedIncome);
    static void StorePensionPlan(CTaxData_Form* form, const PensionPlanCalc::Inputs& in,
                                 const PensionPlanCalc::Result& r);
    static void EmploymentInsurance(IndividualTaxData& p, CTaxData_Form* t1, const SlipTotalsStruct& st);
    static void ChildCare(IndividualTaxData& p, CTaxData_Form* t1);
    static void SocialBenefitsRepayment(IndividualTaxData& p, CTaxData_Form* t1, const SlipTotalsStruct& st);

    // Pass 3
    static void SpouseAndDependants(IndividualTaxData& p, CTaxData_Form* t1, const CalcPassContext& ctx);
    static void Tuition(IndividualTaxData& p, CTaxData_Form* t1);
    static void HomeAccessibility(IndividualTaxData& p, CTaxData_Form* t1);

    // Pass 4
    static void SpouseTransfer(IndividualTaxData& p, CTaxData_Form* t1, const CalcPassContext& ctx);
    // Returns Schedule 9 line 22 (the part of the credit at the lowest rate).
    static double Donations(IndividualTaxData& p, CTaxData_Form* t1);
    static void MinimumTaxCarryover(IndividualTaxData& p, CTaxData_Form* t1);
    static void MinimumTax(IndividualTaxData& p, CTaxData_Form* t1, double taxOnIncome);
    static void BeginProvincialTax(IndividualTaxData& p, CTaxData_Form* t1);
    static void ProvincialTax(IndividualTaxData& p, CTaxData_Form* t1);
    static void WorkersBenefitInputs(IndividualTaxData& p, CTaxData_Form* t1);

    // Pass 5
    static void ProvincialCredits(IndividualTaxData& p, CTaxData_Form* t1);
    static void WorkersBenefit(IndividualTaxData& p, CTaxData_Form* t1);
    static void RefundableCredits(IndividualTaxData& p, CTaxData_Form* t1);

    // Pass 6
    static void Instalments(IndividualTaxData& p, CTaxData_Form* t1);
};
