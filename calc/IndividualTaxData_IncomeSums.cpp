#include "IndividualTaxData.h"

#include "Amounts.h"
#include "CalcFieldIds.h"
#include "CalcForms.h"
#include "CalcRules.h"
#include "SelfEmploymentFields.h"

#include <CTaxData_Form.h>
#include <FormTypes.h>
#include <TaxData_T1032_New.h>

#include <algorithm>

namespace {
namespace T1 = FormIds::T1;
namespace T2209 = FormIds::T2209;
namespace T691 = FormIds::T691;
namespace T1032 = FormIds::T1032;

const int kSelfEmploymentLines[] = {13500, 13700, 13900, 14100, 14300};
// The deductions from net income to taxable income.
const int kNetToTaxableLines[] = {24400, 24900, 25000, 25100, 25200, 25300, 25400, 25500, 25595, 25600};

bool isSelfEmploymentForm(int type)
{
    return type == FORM_T1163 || type == FORM_T2042 || type == FORM_T2121 || type == FORM_T2125
        || type == FORM_T2125_COMMISSION;
}

void setZero(CTaxData_Form* form, std::initializer_list<int> ids)
{
    for (int id : ids)
        form->SetAmount(id, 0.0);
}
}

void IndividualTaxData::AdjustT2209Forms()
{
    CTaxData_Form* t1 = GetT1();
    if (!t1)
        return;
    t1->SetAmount(T1::ForeignTaxAdjustment, 0.0);
    QList<CTaxData_Form*> list;
    GetT2209Forms(list);
    for (CTaxData_Form* f : list) {
        CalcForms::T2209Adjust15Percent(f);
        t1->SetAmount(T1::ForeignTaxAdjustment,
                      t1->GetAmount(T1::ForeignTaxAdjustment) + f->GetAmount(T2209::Adjustment15));
    }
}

void IndividualTaxData::TotalT2209Forms()
{
    CTaxData_Form* t1 = GetT1();
    if (!t1)
        return;
    CTaxData_Form* t1206 = FindForm(FORM_T1206);
    CTaxData_Form* t691 = FindForm(FORM_T691);
    QList<CTaxData_Form*> list;
    GetT2209Forms(list);
    const double basicTax = t1->GetAmount(T1::BasicFederalTax);
    for (CTaxData_Form* f : list) {
        double income = t1->GetAmount(T1::NetIncome) + (t1206 ? t1206->GetAmount(FormIds::T1206::Amount) : 0.0);
        if (f->GetInt(T2209::OwnIncomeFlag)) {
            income = f->GetAmount(T2209::NetIncome);
        } else {
            for (int line : kNetToTaxableLines)
                income -= t1->GetAmount(line);
            f->SetAmount(T2209::NetIncome, income);
        }
        f->SetAmount(T2209::BasicTax, basicTax);
        f->SetAmount(T2209::Income, income);
        const double tax = basicTax + t1->GetAmount(T1::FurtherFederalTax);
        f->SetAmount(T2209::TaxAfterCredits,
                     std::max(0.0, tax - t1->GetAmount(T1::ForeignCreditA) - t1->GetAmount(T1::ForeignCreditB)));
        f->SetAmount(T2209::Tax, std::max(0.0, tax));
        CalcForms::T2209Calculate01(f);
    }
    setZero(t1, {T1::FederalForeignTaxCredit, T1::T2209Total1, T1::T2209Total2, T1::T2209Total3, T1::T2209Total4});
    if (t691)
        setZero(t691, {T691::ForeignTax1, T691::ForeignTax2, T691::ForeignCredit});
    double credits = 0.0;
    for (CTaxData_Form* f : list) {
        if (t691) {
            t691->SetAmount(T691::ForeignTax1, f->GetAmount(T2209::Value1));
            t691->SetAmount(T691::ForeignTax2, f->GetAmount(T2209::Value2));
        }
        auto add = [&](int id, double v) { t1->SetAmount(id, t1->GetAmount(id) + v); };
        add(T1::T2209Total1, f->GetAmount(T2209::Value1));
        add(T1::T2209Total2, CalcRules::RoundWholeDollars(f->GetAmount(T2209::Value2)));
        add(T1::T2209Total3, f->GetAmount(T2209::Value3));
        add(T1::T2209Total4, CalcRules::RoundWholeDollars(f->GetAmount(T2209::Value4)));
        credits += f->GetAmount(T2209::Credit);
    }
    const double credit = std::min(credits, basicTax);
    t1->SetAmount(T1::FederalForeignTaxCredit, credit);
    if (t691)
        t691->SetAmount(T691::ForeignCredit, credit);
}

void IndividualTaxData::CopyT2209MinTaxColumns()
{
    const CTaxData_Form* t691 = FindForm(FORM_T691);
    QList<CTaxData_Form*> list;
    GetT2209Forms(list);
    for (CTaxData_Form* f : list) {
        f->SetAmount(T2209::MinTaxValue1, f->GetAmount(T2209::Value1));
        f->SetAmount(T2209::MinTaxValue2, f->GetAmount(T2209::Value2));
        f->SetAmount(T2209::MinTaxNetIncomeColumn, f->GetAmount(T2209::NetIncome));
        if (t691 && Amounts::IsPresent(t691->GetAmount(T691::MinimumTax)))
            f->SetAmount(T2209::MinTaxNetIncome, t691->GetAmount(T691::AdjustedNetIncome));
        else
            f->SetAmount(T2209::MinTaxNetIncome, f->GetAmount(T2209::NetIncome));
    }
}

double IndividualTaxData::GetAmountNetOfSelfEmployment(double amount) const
{
    const CTaxData_Form* t1 = GetT1();
    double selfEmployed = 0.0;
    if (t1)
        for (int line : kSelfEmploymentLines)
            selfEmployed += Amounts::PositiveOrZero(t1->GetAmount(line));
    return std::max(0.0, amount - selfEmployed);
}

double IndividualTaxData::GetEarnedIncome() const
{
    const CTaxData_Form* t1 = GetT1();
    if (!t1)
        return 0.0;
    double sum = t1->GetAmount(T1::EmploymentIncome) + t1->GetAmount(T1::OtherEmploymentIncome)
        + t1->GetAmount(T1::EarnedIncomeA) + t1->GetAmount(T1::EarnedIncomeB)
        + Amounts::PositiveOrZero(t1->GetAmount(12200));
    for (const TaxFormEntry* e : forms) {
        if (!e->object)
            continue;
        if (isSelfEmploymentForm(e->type))
            sum += Amounts::PositiveOrZero(SelfEmploymentFields::netIncome(e->object));
    }
    return sum;
}

double IndividualTaxData::GetT778IncomeAdjustment() const
{
    const CTaxData_Form* t778 = FindForm(FORM_T778);
    const CTaxData_Form* t1 = GetT1();
    if (!t778 || !t1)
        return 0.0;
    return GetEarnedIncome()
        - (t1->GetAmount(T1::EmploymentIncome) + t1->GetAmount(T1::OtherEmploymentIncome)
           + t1->GetAmount(T1::EarnedIncomeA) + t1->GetAmount(T1::EarnedIncomeB)
           + CalcForms::T1SelfEmploymentWithoutLoss(t1))
        + t778->GetAmount(FormIds::T778::EarnedIncomeAdjustment);
}

namespace {
// One party of the pension split form: the person or the spouse.
struct SplitParty
{
    int firstName, lastName, sin, age, address, further;
};
const SplitParty kPensioner = {T1032::PensionerFirstName, T1032::PensionerLastName, T1032::PensionerSin,
                               T1032::PensionerAge, T1032::PensionerAddress, T1032::PensionerFurther};
const SplitParty kTransferee = {T1032::TransfereeFirstName, T1032::TransfereeLastName, T1032::TransfereeSin,
                                T1032::TransfereeAge, T1032::TransfereeAddress, T1032::TransfereeFurther};

void fillSelfParty(CTaxData_Form* t1032, const CTaxData_Form* t1, const SplitParty& p)
{
    t1032->SetText(p.firstName, t1->GetText(T1::FirstName));
    t1032->SetText(p.lastName, t1->GetText(T1::LastName));
    t1032->SetText(p.sin, t1->GetText(T1::Sin));
    t1032->SetInt(p.age, CalcForms::T1Age(t1));
    t1032->SetText(p.address, CalcForms::T1FullAddressWithoutPostcode(t1));
    t1032->SetText(p.further, t1->GetText(T1::Phone));
}

void fillSpouseParty(CTaxData_Form* t1032, const CTaxData_Form* t1, const SplitParty& p)
{
    t1032->SetText(p.firstName, t1->GetText(T1::SpouseFirstName));
    t1032->SetText(p.lastName, t1->GetText(T1::SpouseLastName));
    t1032->SetText(p.sin, t1->GetText(T1::SpouseSin));
    t1032->SetInt(p.age, CalcForms::T1SpouseAge(t1));
    if (!CalcForms::T1HasSpouse(t1) && !CalcForms::T1IsWidowedInTaxYear(t1)) {
        for (int id : {p.firstName, p.lastName, p.sin, p.address})
            t1032->SetText(id, QString());
    }
}

void clearSplitLines(CTaxData_Form* t1, std::initializer_list<int> ids) { setZero(t1, ids); }
}

void IndividualTaxData::FillT1032Parties()
{
    CTaxData_Form* t1 = GetT1();
    if (!t1)
        return;
    CTaxData_Form* t1032 = FindForm(FORM_T1032);
    const int role = t1032 ? t1032->GetInt(T1032::Role) : -1;
    if (role == 0) {
        fillSelfParty(t1032, t1, kPensioner);
        fillSpouseParty(t1032, t1, kTransferee);
        t1032->SetAmount(T1032::PensionerPensionInput, t1->GetAmount(T1::EligiblePensionIncome));
        t1032->SetAmount(T1032::PensionerPensionInput2, t1->GetAmount(T1::EligiblePensionIncome2));
        CalcForms::T1032CalculateMaxSplitInc(t1032);
        t1->SetAmount(11600, 0.0);
        t1->SetAmount(T1::SplitFurther, 0.0);
        t1->SetAmount(21000, t1032->GetAmount(TaxData_T1032_New::L_5344));
    } else if (role == 1) {
        fillSelfParty(t1032, t1, kTransferee);
        fillSpouseParty(t1032, t1, kPensioner);
        t1032->SetAmount(T1032::TransfereePensionInput, t1->GetAmount(T1::EligiblePensionIncome));
        CalcForms::T1032CalculateMaxSplitInc(t1032);
        t1->SetAmount(11600, t1032->GetAmount(TaxData_T1032_New::L_5344));
        t1->SetAmount(21000, 0.0);
    } else {
        clearSplitLines(t1, {11600, 21000, T1::SplitTax, T1::SplitFurther});
    }
}

void IndividualTaxData::ApplyT1032Split()
{
    CTaxData_Form* t1 = GetT1();
    if (!t1)
        return;
    CTaxData_Form* t1032 = FindForm(FORM_T1032);
    const int role = t1032 ? t1032->GetInt(T1032::Role) : -1;
    if (role == 0 || role == 1) {
        CalcForms::T1032CalculatePensionInc(t1032);
        CalcForms::T1032CalculateIncomeTax(t1032);
    }
    // The tax deducted that goes with the split leaves the pensioner's line
    // 43700 and reaches the transferee's; the line keeps what the slips gave.
    const double movedBefore = t1->GetAmount(T1::SplitTax);
    if (role == 0) {
        t1->SetAmount(31400, CalcRules::PensionSplitCap(t1032->GetAmount(T1032::PensionerPension)));
        t1->SetAmount(T1::SplitTax, -t1032->GetAmount(T1032::TaxTransfer));
    } else if (role == 1) {
        t1->SetAmount(T1::TransfereeAmount, CalcForms::T1032F5344(t1032));
        t1->SetAmount(31400, CalcRules::PensionSplitCap(t1032->GetAmount(T1032::TransfereePension)));
        t1->SetAmount(T1::SplitTax, t1032->GetAmount(T1032::TaxTransfer));
    } else {
        clearSplitLines(t1, {T1::TransfereeAmount, 11600, 21000, T1::SplitTax});
    }
    t1->SetAmount(43700, Amounts::RoundCents(t1->GetAmount(43700) - movedBefore + t1->GetAmount(T1::SplitTax)));
}

void IndividualTaxData::FlagMinimumTaxForms()
{
    CTaxData_Form* t1 = GetT1();
    if (!t1)
        return;
    CTaxData_Form* t691 = FindForm(FORM_T691);
    const CTaxData_Form* wsD1 = FindForm(FORM_WS_D1);
    const double rental = t1->GetAmount(12600);
    bool flagFirst = false;
    if (rental >= 0.009)
        flagFirst = wsD1 && wsD1->GetAmount(FormIds::WSD1::MinTaxAmount) >= 0.009;
    else
        flagFirst = rental <= -0.009 || Amounts::IsPresent(t1->GetAmount(12599));
    if (flagFirst) {
        if (!t691) {
            if (t1->GetInt(T1::MinimumTaxFlag) == 0)
                t1->SetInt(T1::MinimumTaxFlag, 1);
            return;
        }
        if (t691->GetAmount(T691::FirstAmount) == 0.0)
            t691->SetInt(T691::FirstTrigger, 1);
    }
    if (!t691)
        return;
    const bool deductions = t1->GetAmount(T1::MinTaxDeductionA) - t1->GetAmount(T1::MinTaxDeductionB) >= 0.009;
    if ((deductions || t1->GetAmount(T1::MinTaxValueC) > 0.99999999) && t691->GetAmount(T691::SecondAmount) == 0.0)
        t691->SetInt(T691::SecondTrigger, 1);
}
