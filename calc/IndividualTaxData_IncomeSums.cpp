/*
 * Sums and moves income and tax amounts within one person's return. The T2209 methods zero their
 * T1 and T691 totals before adding each T2209 form, so values do not stack across calls;
 * TotalT2209Forms needs basic federal tax and the net income lines already set, and
 * CopyT2209MinTaxColumns copies its results into the minimum-tax columns. FillT1032Parties and
 * ApplyT1032Split act on the pension split according to the T1032 role, and FlagMinimumTaxForms
 * raises T1 or T691 triggers. The earned-income methods add positive parts of T1 lines and of
 * self-employment forms.
 */
#include "IndividualTaxData.h"

#include "Amounts.h"
#include "CalcForms.h"
#include "CalcRules.h"

#include <CTaxData_Form.h>
#include <FormTypes.h>
#include <TaxData_T1032_New.h>

#include <algorithm>
#include <TaxData_T1206New.h>
#include <TaxData_T1New.h>
#include <TaxData_T2209_2036.h>
#include <TaxData_T691New.h>
#include <TaxData_T778New.h>
#include <TaxData_WS_D1.h>

namespace {

// GetAmountNetOfSelfEmployment removes the positive amounts on these five lines.
const int kSelfEmploymentLines[] = {13500, 13700, 13900, 14100, 14300};
// The deductions from net income to taxable income.
const int kNetToTaxableLines[] = {24400, 24900, 25000, 25100, 25200, 25300, 25400, 25500, 25595, 25600};

// GetEarnedIncome treats entries of these types as self-employment forms.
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
    // Zeroed first because the loop adds each form's adjustment onto it.
    t1->SetAmount(TaxData_T1New::FOREIGN_TAX_ADJUSTMENT, 0.0);
    QList<CTaxData_Form*> list;
    GetT2209Forms(list);
    for (CTaxData_Form* f : list) {
        CalcForms::T2209Adjust15Percent(f);
        t1->SetAmount(TaxData_T1New::FOREIGN_TAX_ADJUSTMENT,
                      t1->GetAmount(TaxData_T1New::FOREIGN_TAX_ADJUSTMENT) + f->GetAmount(TaxData_T2209_2036::ADJUSTMENT));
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
    const double basicTax = t1->GetAmount(TaxData_T1New::BASIC_FED_TAX);
    for (CTaxData_Form* f : list) {
        // Each form starts from net income plus T1206 split income (0 without a T1206); a form
        // with its own-income flag keeps its NET_INCOME, otherwise the net-to-taxable lines are
        // subtracted and stored, e.g. 60000 less 5000 of deductions gives 55000.
        double income = t1->GetAmount(TaxData_T1New::L_23600) + (t1206 ? t1206->GetAmount(TaxData_T1206New::SPLIT_INCOME) : 0.0);
        if (f->GetInt(TaxData_T2209_2036::OWN_INCOME_FLAG)) {
            income = f->GetAmount(TaxData_T2209_2036::NET_INCOME);
        } else {
            for (int line : kNetToTaxableLines)
                income -= t1->GetAmount(line);
            f->SetAmount(TaxData_T2209_2036::NET_INCOME, income);
        }
        f->SetAmount(TaxData_T2209_2036::BASIC_FED_TAX, basicTax);
        f->SetAmount(TaxData_T2209_2036::INCOME, income);
        // TAX_AFTER_CREDITS is this tax less 40425 and 40427, and TAX is this tax, each floored at
        // 0.
        const double tax = basicTax + t1->GetAmount(TaxData_T1New::L_40424);
        f->SetAmount(TaxData_T2209_2036::TAX_AFTER_CREDITS,
                     std::max(0.0, tax - t1->GetAmount(TaxData_T1New::L_40425) - t1->GetAmount(TaxData_T1New::L_40427)));
        f->SetAmount(TaxData_T2209_2036::TAX, std::max(0.0, tax));
        CalcForms::T2209Calculate01(f);
    }
    // T1 totals and T691 foreign fields are zeroed before the second loop adds onto them.
    setZero(t1, {TaxData_T1New::L_40500, TaxData_T1New::T2209_TOTAL_1, TaxData_T1New::T2209_TOTAL_2, TaxData_T1New::T2209_TOTAL_3, TaxData_T1New::T2209_TOTAL_4});
    if (t691)
        setZero(t691, {TaxData_T691New::FOREIGN_TAX_1, TaxData_T691New::FOREIGN_TAX_2, TaxData_T691New::FOREIGN_CREDIT});
    double credits = 0.0;
    for (CTaxData_Form* f : list) {
        if (t691) {
            t691->SetAmount(TaxData_T691New::FOREIGN_TAX_1, f->GetAmount(TaxData_T2209_2036::FOREIGN_NONBUSINESS_INCOME));
            t691->SetAmount(TaxData_T691New::FOREIGN_TAX_2, f->GetAmount(TaxData_T2209_2036::FOREIGN_NONBUSINESS_TAX));
        }
        auto add = [&](int id, double v) { t1->SetAmount(id, t1->GetAmount(id) + v); };
        add(TaxData_T1New::T2209_TOTAL_1, f->GetAmount(TaxData_T2209_2036::FOREIGN_NONBUSINESS_INCOME));
        // Tax totals are rounded to whole dollars per form before adding; income totals are added
        // as they are.
        add(TaxData_T1New::T2209_TOTAL_2, CalcRules::RoundWholeDollars(f->GetAmount(TaxData_T2209_2036::FOREIGN_NONBUSINESS_TAX)));
        add(TaxData_T1New::T2209_TOTAL_3, f->GetAmount(TaxData_T2209_2036::FOREIGN_BUSINESS_INCOME));
        add(TaxData_T1New::T2209_TOTAL_4, CalcRules::RoundWholeDollars(f->GetAmount(TaxData_T2209_2036::FOREIGN_BUSINESS_TAX)));
        credits += f->GetAmount(TaxData_T2209_2036::CREDIT);
    }
    // The credit is capped at basic tax: credits of 1200 with basic tax of 900 give 900, written
    // to L_40500 and, when present, to the T691.
    const double credit = std::min(credits, basicTax);
    t1->SetAmount(TaxData_T1New::L_40500, credit);
    if (t691)
        t691->SetAmount(TaxData_T691New::FOREIGN_CREDIT, credit);
}

void IndividualTaxData::CopyT2209MinTaxColumns()
{
    const CTaxData_Form* t691 = FindForm(FORM_T691);
    QList<CTaxData_Form*> list;
    GetT2209Forms(list);
    for (CTaxData_Form* f : list) {
        f->SetAmount(TaxData_T2209_2036::MIN_TAX_VALUE_1, f->GetAmount(TaxData_T2209_2036::FOREIGN_NONBUSINESS_INCOME));
        f->SetAmount(TaxData_T2209_2036::MIN_TAX_VALUE_2, f->GetAmount(TaxData_T2209_2036::FOREIGN_NONBUSINESS_TAX));
        f->SetAmount(TaxData_T2209_2036::MIN_TAX_NET_INCOME_COLUMN, f->GetAmount(TaxData_T2209_2036::NET_INCOME));
        // MIN_TAX_NET_INCOME takes the T691's adjusted net income only when its MIN_TAX_APPLIES
        // amount is present, otherwise the form's own net income.
        if (t691 && Amounts::IsPresent(t691->GetAmount(TaxData_T691New::MIN_TAX_APPLIES)))
            f->SetAmount(TaxData_T2209_2036::MIN_TAX_NET_INCOME, t691->GetAmount(TaxData_T691New::ADJUSTED_NET_INCOME));
        else
            f->SetAmount(TaxData_T2209_2036::MIN_TAX_NET_INCOME, f->GetAmount(TaxData_T2209_2036::NET_INCOME));
    }
}

double IndividualTaxData::GetAmountNetOfSelfEmployment(double amount) const
{
    const CTaxData_Form* t1 = GetT1();
    double selfEmployed = 0.0;
    if (t1)
        for (int line : kSelfEmploymentLines)
            selfEmployed += Amounts::PositiveOrZero(t1->GetAmount(line));
    // Losses count as zero and the result is floored at 0: 30000 with 12000 on 13500 and -3000 on
    // 13700 gives 18000, while 5000 gives 0.
    return std::max(0.0, amount - selfEmployed);
}

double IndividualTaxData::GetEarnedIncome() const
{
    const CTaxData_Form* t1 = GetT1();
    if (!t1)
        return 0.0;
    // Only 12200 is limited to its positive part; the other four lines enter as they stand.
    double sum = t1->GetAmount(TaxData_T1New::L_10100) + t1->GetAmount(TaxData_T1New::L_10400)
        + t1->GetAmount(TaxData_T1New::L_11410) + t1->GetAmount(TaxData_T1New::L_13010)
        + Amounts::PositiveOrZero(t1->GetAmount(12200));
    // Each entry with an object whose type is a self-employment form adds its net income, with
    // losses counted as zero.
    for (const TaxFormEntry* e : forms) {
        if (!e->object)
            continue;
        if (isSelfEmploymentForm(e->type))
            sum += Amounts::PositiveOrZero(SelfEmploymentNetIncome(e->object));
    }
    return sum;
}

double IndividualTaxData::GetT778IncomeAdjustment() const
{
    const CTaxData_Form* t778 = FindForm(FORM_T778);
    const CTaxData_Form* t1 = GetT1();
    if (!t778 || !t1)
        return 0.0;
    // The four T1 lines cancel those inside GetEarnedIncome, leaving positive 12200 plus the
    // forms' self-employment, less T1SelfEmploymentWithoutLoss, plus the T778 adjustment; 0
    // without a T778 or a T1.
    return GetEarnedIncome()
        - (t1->GetAmount(TaxData_T1New::L_10100) + t1->GetAmount(TaxData_T1New::L_10400)
           + t1->GetAmount(TaxData_T1New::L_11410) + t1->GetAmount(TaxData_T1New::L_13010)
           + CalcForms::T1SelfEmploymentWithoutLoss(t1))
        + t778->GetAmount(TaxData_T778New::EARNED_INCOME_ADJUSTMENT);
}

namespace {
// One party of the pension split form: the person or the spouse.
struct SplitParty
{
    // The T1032 field ids of one party; kPensioner and kTransferee supply the two sets.
    int firstName, lastName, sin, age, address, further;
};
const SplitParty kPensioner = {TaxData_T1032_New::PENSIONER_FIRST_NAME, TaxData_T1032_New::PENSIONER_LAST_NAME, TaxData_T1032_New::PENSIONER_SIN,
                               TaxData_T1032_New::PENSIONER_AGE, TaxData_T1032_New::PENSIONER_ADDRESS, TaxData_T1032_New::PENSIONER_FURTHER};
const SplitParty kTransferee = {TaxData_T1032_New::TRANSFEREE_FIRST_NAME, TaxData_T1032_New::TRANSFEREE_LAST_NAME, TaxData_T1032_New::TRANSFEREE_SIN,
                                TaxData_T1032_New::TRANSFEREE_AGE, TaxData_T1032_New::TRANSFEREE_ADDRESS, TaxData_T1032_New::TRANSFEREE_FURTHER};

void fillSelfParty(CTaxData_Form* t1032, const CTaxData_Form* t1, const SplitParty& p)
{
    t1032->SetText(p.firstName, t1->GetText(TaxData_T1New::FIRST_NAME));
    t1032->SetText(p.lastName, t1->GetText(TaxData_T1New::LAST_NAME));
    t1032->SetText(p.sin, t1->GetText(TaxData_T1New::SIN));
    t1032->SetInt(p.age, CalcForms::T1Age(t1));
    t1032->SetText(p.address, CalcForms::T1FullAddressWithoutPostcode(t1));
    t1032->SetText(p.further, t1->GetText(TaxData_T1New::PHONE));
}

void fillSpouseParty(CTaxData_Form* t1032, const CTaxData_Form* t1, const SplitParty& p)
{
    t1032->SetText(p.firstName, t1->GetText(TaxData_T1New::SPOUSE_FIRST_NAME));
    t1032->SetText(p.lastName, t1->GetText(TaxData_T1New::SPOUSE_LAST_NAME));
    t1032->SetText(p.sin, t1->GetText(TaxData_T1New::SPOUSE_SIN));
    t1032->SetInt(p.age, CalcForms::T1SpouseAge(t1));
    // Without a spouse and not widowed in the tax year, names, SIN and address are blanked after
    // being written, while the age stays.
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
    // role is -1 without a T1032, which sends the method to the clearing branch.
    const int role = t1032 ? t1032->GetInt(TaxData_T1032_New::ROLE) : -1;
    // In role 0 the person is the pensioner: id 21000 takes L_5344 and 11600 is zeroed; role 1
    // makes the person the transferee and reverses the two ids.
    if (role == 0) {
        fillSelfParty(t1032, t1, kPensioner);
        fillSpouseParty(t1032, t1, kTransferee);
        t1032->SetAmount(TaxData_T1032_New::ELIGIBLE_PENSION, t1->GetAmount(TaxData_T1New::L_11500));
        t1032->SetAmount(TaxData_T1032_New::ELIGIBLE_2, t1->GetAmount(TaxData_T1New::PENSION_INCOME_AMOUNT));
        CalcForms::T1032CalculateMaxSplitInc(t1032);
        t1->SetAmount(11600, 0.0);
        t1->SetAmount(TaxData_T1New::FURTHER_PENSION_DEDUCTION, 0.0);
        t1->SetAmount(21000, t1032->GetAmount(TaxData_T1032_New::L_5344));
    } else if (role == 1) {
        fillSelfParty(t1032, t1, kTransferee);
        fillSpouseParty(t1032, t1, kPensioner);
        t1032->SetAmount(TaxData_T1032_New::TRANSFEREE_OWN_PENSION, t1->GetAmount(TaxData_T1New::L_11500));
        CalcForms::T1032CalculateMaxSplitInc(t1032);
        t1->SetAmount(11600, t1032->GetAmount(TaxData_T1032_New::L_5344));
        t1->SetAmount(21000, 0.0);
    } else {
        clearSplitLines(t1, {11600, 21000, TaxData_T1New::SPLIT_TAX, TaxData_T1New::FURTHER_PENSION_DEDUCTION});
    }
}

void IndividualTaxData::ApplyT1032Split()
{
    CTaxData_Form* t1 = GetT1();
    if (!t1)
        return;
    CTaxData_Form* t1032 = FindForm(FORM_T1032);
    const int role = t1032 ? t1032->GetInt(TaxData_T1032_New::ROLE) : -1;
    // Only roles 0 and 1 calculate, and t1032 cannot be null there because role was read from it.
    if (role == 0 || role == 1) {
        CalcForms::T1032CalculatePensionInc(t1032);
        CalcForms::T1032CalculateIncomeTax(t1032);
    }
    // The tax deducted that goes with the split leaves the pensioner's line
    // 43700 and reaches the transferee's; the line keeps what the slips gave.
    const double movedBefore = t1->GetAmount(TaxData_T1New::SPLIT_TAX);
    if (role == 0) {
        // Role 0 stores the transfer negated on SPLIT_TAX and role 1 stores it as is, so one
        // amount leaves one 43700 and reaches the other.
        t1->SetAmount(31400, CalcRules::PensionSplitCap(t1032->GetAmount(TaxData_T1032_New::PENSIONER_PENSION)));
        t1->SetAmount(TaxData_T1New::SPLIT_TAX, -t1032->GetAmount(TaxData_T1032_New::TAX_TRANSFER));
    } else if (role == 1) {
        t1->SetAmount(TaxData_T1New::T1032_F5344, CalcForms::T1032F5344(t1032));
        t1->SetAmount(31400, CalcRules::PensionSplitCap(t1032->GetAmount(TaxData_T1032_New::TRANSFEREE_PENSION)));
        t1->SetAmount(TaxData_T1New::SPLIT_TAX, t1032->GetAmount(TaxData_T1032_New::TAX_TRANSFER));
    } else {
        clearSplitLines(t1, {TaxData_T1New::T1032_F5344, 11600, 21000, TaxData_T1New::SPLIT_TAX});
    }
    // The old SPLIT_TAX is backed out before the new one is added: 4200 after moving -800, with a
    // new split of -900, gives 4200 + 800 - 900 = 4100; with no role SPLIT_TAX is cleared and the
    // old amount returns.
    t1->SetAmount(43700, Amounts::RoundCents(t1->GetAmount(43700) - movedBefore + t1->GetAmount(TaxData_T1New::SPLIT_TAX)));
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
    // Positive 12600 flags only with a WS_D1 whose MIN_TAX_RENTAL is positive; otherwise a
    // negative 12600 or any amount on 12599 flags.
    if (Amounts::IsPositive(rental))
        flagFirst = wsD1 && Amounts::IsPositive(wsD1->GetAmount(TaxData_WS_D1::MIN_TAX_RENTAL));
    else
        flagFirst = Amounts::IsPositive(-rental) || Amounts::IsPresent(t1->GetAmount(12599));
    if (flagFirst) {
        // Without a T691 the T1 flag is raised from 0 to 1 and the method returns, so the second
        // trigger is never checked.
        if (!t691) {
            if (t1->GetInt(TaxData_T1New::MIN_TAX_FLAG) == 0)
                t1->SetInt(TaxData_T1New::MIN_TAX_FLAG, 1);
            return;
        }
        // FIRST_TRIGGER is set only while RESERVED_1 is exactly 0.
        if (t691->GetAmount(TaxData_T691New::RESERVED_1) == 0.0)
            t691->SetInt(TaxData_T691New::FIRST_TRIGGER, 1);
    }
    if (!t691)
        return;
    const bool deductions = Amounts::IsPositive(t1->GetAmount(TaxData_T1New::EMPLOYMENT_EXPENSES) - t1->GetAmount(TaxData_T1New::EMPLOYMENT_EXPENSES_MINTAX));
    // The second trigger needs employment expenses above their minimum-tax amount or an inclusion
    // rate of 1 up to rounding, and RESERVED_2 exactly 0.
    if ((deductions || t1->GetAmount(TaxData_T1New::INCLUSION_RATE) > 0.99999999) && t691->GetAmount(TaxData_T691New::RESERVED_2) == 0.0)
        t691->SetInt(TaxData_T691New::SECOND_TRIGGER, 1);
}
