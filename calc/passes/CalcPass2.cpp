#include "IndividualTaxData.h"

#include "CalcPassContext.h"
#include "PassForms.h"
#include "PassValues.h"
#include "SlipTotalsStruct.h"

#include <Amounts.h>
#include <CTaxData_Form.h>
#include <CTaxData_T1223.h>
#include <CTaxData_T1229.h>
#include <CTaxData_T2222.h>
#include <FormTypes.h>
#include <TaxConstants2025.h>
#include <TaxData_CPT20_New.h>
#include <TaxData_RC359.h>
#include <TaxData_RC381.h>
#include <TaxData_Sch10.h>
#include <TaxData_Sch13.h>
#include <TaxData_Sch15.h>
#include <TaxData_Sch3.h>
#include <TaxData_Sch7.h>
#include <TaxData_Sch8_14.h>
#include <TaxData_T1206New.h>
#include <TaxData_T1MNew.h>
#include <TaxData_T1New.h>
#include <TaxData_RC267New.h>
#include <TaxData_RC268New.h>
#include <TaxData_RC269.h>
#include <TaxData_T2017New.h>
#include <TaxData_T2038New.h>
#include <TaxData_T2048.h>
#include <TaxData_T691New.h>
#include <TaxData_T2204_New.h>
#include <TaxData_T657New.h>
#include <TaxData_T746New.h>
#include <TaxData_T777New.h>
#include <TaxData_T778New.h>
#include <TaxData_T929New.h>
#include <TaxData_T936New.h>
#include <TaxData_TL2_New.h>
#include <TaxData_WS_D1.h>

#include <QSet>

namespace {
using V = PassValues;
using T1 = TaxData_T1New;
using Amounts::IsPositive;
using Amounts::RoundCents;

// Lines that count as earned income for the T929 when they are positive.
const int kEarnedLines[] = {T1::L_12200, T1::L_12600, T1::L_13500, T1::L_13700, T1::L_13900, T1::L_14100,
                            T1::L_14300};
// The six CPP and QPP contribution amounts of the T1, in the order of the forms' results.
const int kCppLines[6] = {T1::L_30800, T1::L_22215, T1::L_31000, T1::L_22200, T1::L_42100, T1::L_44800};

// The supporting minimum-tax amounts entered under the T1's deduction lines.
struct SupportPair {
    int total;
    int own;
};
const SupportPair kOwnDeductionSupports[4] = {{T1::SUPPORT_67650, T1::OWN_SUPPORT_67650},
                                              {T1::SUPPORT_67820, T1::OWN_SUPPORT_67820},
                                              {T1::SUPPORT_67840, T1::OWN_SUPPORT_67840},
                                              {T1::SUPPORT_67860, T1::OWN_SUPPORT_67860}};

// The amounts pass 2 adds to T1 lines that also hold other amounts (the
// slips' pension adjustment and RPP contributions, the other deductions
// entered, the slips' RRSP and RRIF income): each line keeps what pass 2 added in a field of its own, so a
// pass run again replaces its additions instead of adding them twice.
class PassAdditions
{
public:
    explicit PassAdditions(T1* t1) : m_t1(t1)
    {
        for (const Line& l : kLines) {
            m_t1->SetAmount(l.line, RoundCents(m_t1->GetAmount(l.line) - m_t1->GetAmount(l.added)));
            m_t1->SetAmount(l.added, 0.0);
        }
    }
    void Add(int line, double value)
    {
        for (const Line& l : kLines) {
            if (l.line != line)
                continue;
            m_t1->SetAmount(l.line, RoundCents(m_t1->GetAmount(l.line) + value));
            m_t1->SetAmount(l.added, RoundCents(m_t1->GetAmount(l.added) + value));
        }
    }

private:
    struct Line {
        int line;
        int added;
    };
    static constexpr Line kLines[7] = {{T1::L_20600, T1::ADDED_20600},   {T1::L_20700, T1::ADDED_20700},
                                       {T1::L_23200, T1::ADDED_23200},   {T1::L_12900, T1::ADDED_12900},
                                       {T1::L_11500, T1::ADDED_11500},   {T1::L_13000, T1::ADDED_13000},
                                       {T1::PENSION_INCOME_AMOUNT, T1::ADDED_PENSION}};
    T1* m_t1;
};

// 2. RRSP deduction (Schedule 7).
TaxData_Sch7* deductRrspContributions(IndividualTaxData& p, T1* t1)
{
    auto* sch7 = PassForms::Find<TaxData_Sch7>(p, FORM_SCH7);
    if (sch7) {
        sch7->SetAmount(TaxData_Sch7::PRPP_EMPLOYER, t1->GetAmount(T1::PRPP_EMPLOYER));
        sch7->Calculate01();
    }
    t1->SetAmount(T1::L_20800, sch7 ? sch7->GetAmount(TaxData_Sch7::L_20800) : 0.0);
    return sch7;
}

// 3. FHSA deduction (Schedule 15).
void deductFhsaContributions(IndividualTaxData& p, T1* t1)
{
    auto* sch15 = PassForms::Find<TaxData_Sch15>(p, FORM_SCH15);
    if (sch15) {
        sch15->SetInt(TaxData_Sch15::AGE, t1->GetAge());
        sch15->Calculate01();
    }
    t1->SetAmount(T1::L_20805, sch15 ? sch15->GetAmount(TaxData_Sch15::L_20805) : 0.0);
}

// 4. Disability supports deduction (T929) within the earned income.
void deductDisabilitySupports(IndividualTaxData& p, T1* t1)
{
    auto* t929 = PassForms::Find<TaxData_T929New>(p, FORM_T929);
    if (t929) {
        double earned = t1->GetAmount(T1::L_10100) + t1->GetAmount(T1::L_10400);
        for (int line : kEarnedLines)
            if (IsPositive(t1->GetAmount(line)))
                earned += t1->GetAmount(line);
        t929->SetAmount(TaxData_T929New::EARNED_INCOME, RoundCents(earned));
        t929->Calculate01();
    }
    t1->SetAmount(T1::L_21500, t929 ? t929->GetAmount(TaxData_T929New::L_21500) : 0.0);
}

// 5. Moving expenses (T1-M), from the amount carried from last year.
void deductMovingExpenses(IndividualTaxData& p, T1* t1)
{
    double moving = t1->GetAmount(T1::T1M_CARRY);
    for (TaxData_T1MNew* f : PassForms::All<TaxData_T1MNew>(p, FORM_T1M)) {
        f->SetText(TaxData_T1MNew::TAX_YEAR, QStringLiteral("2025"));
        f->SetText(TaxData_T1MNew::LAST_NAME, t1->GetText(T1::LAST_NAME));
        f->SetText(TaxData_T1MNew::FIRST_NAME, t1->GetText(T1::FIRST_NAME));
        f->SetText(TaxData_T1MNew::SIN, t1->GetText(T1::SIN));
        f->Calculate01();
        moving += f->GetAmount(TaxData_T1MNew::RESULT);
    }
    t1->SetAmount(T1::MOVING_DEDUCTION, RoundCents(moving));
    t1->SetAmount(T1::L_21900, RoundCents(moving));
}

// 6. Exploration and development expenses (T1229); the flow-through
// expenditures go to the investment tax credit (T2038).
CTaxData_T1229* deductExplorationExpenses(IndividualTaxData& p, T1* t1, PassAdditions& added)
{
    auto* t1229 = PassForms::Find<CTaxData_T1229>(p, FORM_T1229);
    auto* t2038 = PassForms::Find<TaxData_T2038New>(p, FORM_T2038);
    if (t1229) {
        t1229->Calculate01();
        t1->SetAmount(T1::L_22400, t1229->GetAmount(CTaxData_T1229::L_22400));
        V::Set(t2038, TaxData_T2038New::T1229_MINING, t1229->GetAmount(CTaxData_T1229::RESULT_MINING));
        V::Set(t2038, TaxData_T2038New::T1229_CRITICAL, t1229->GetAmount(CTaxData_T1229::RESULT_CRITICAL));
        added.Add(T1::L_23200, t1229->GetAmount(CTaxData_T1229::RESULT_OTHER));
    } else {
        t1->SetAmount(T1::L_22400, 0.0);
        V::Set(t2038, TaxData_T2038New::T1229_MINING, 0.0);
        V::Set(t2038, TaxData_T2038New::T1229_CRITICAL, 0.0);
    }
    return t1229;
}

// 8-9. Employment expenses (T777, TL2, RC359).
void deductEmploymentExpenses(IndividualTaxData& p, T1* t1, const SlipTotalsStruct& st)
{
    double expenses = 0.0, expensesMinTax = 0.0;
    for (TaxData_T777New* f : PassForms::All<TaxData_T777New>(p, FORM_T777)) {
        f->SetAmount(TaxData_T777New::EMPLOYMENT_INCOME, st.t4Box14);
        f->Calculate01();
        expenses += f->GetAmount(TaxData_T777New::RESULT);
        expensesMinTax += f->GetAmount(TaxData_T777New::RESULT_MINTAX);
    }
    for (TaxData_TL2_New* f : PassForms::All<TaxData_TL2_New>(p, FORM_TL2)) {
        f->SetText(TaxData_TL2_New::FIRST_NAME, t1->GetText(T1::FIRST_NAME));
        f->SetText(TaxData_TL2_New::LAST_NAME, t1->GetText(T1::LAST_NAME));
        f->SetText(TaxData_TL2_New::SIN, t1->GetText(T1::SIN));
        f->Calculate01();
        expenses += f->GetAmount(TaxData_TL2_New::RESULT);
    }
    // The excess FHSA amounts (RC359) give no deduction, only a tax.
    if (auto* rc359 = PassForms::Find<TaxData_RC359>(p, FORM_RC359)) {
        rc359->setMainTaxProvince(p.province);
        rc359->Calculate01();
        V::Add(t1, T1::ADDITIONAL_TAX, rc359->GetAmount(TaxData_RC359::TAX));
    }
    t1->SetAmount(T1::EMPLOYMENT_EXPENSES, RoundCents(expenses));
    t1->SetAmount(T1::EMPLOYMENT_EXPENSES_MINTAX, RoundCents(expensesMinTax));
    t1->SetAmount(T1::L_22900, RoundCents(expenses));
}

// 10. Clergy residence deduction (T1223).
void deductClergyResidence(IndividualTaxData& p, T1* t1)
{
    auto* t1223 = PassForms::Find<CTaxData_T1223>(p, FORM_T1223);
    if (t1223) {
        t1223->SetText(CTaxData_T1223::LAST_NAME, t1->GetText(T1::LAST_NAME));
        t1223->SetText(CTaxData_T1223::FIRST_NAME, t1->GetText(T1::FIRST_NAME));
        t1223->SetText(CTaxData_T1223::TAX_YEAR, QStringLiteral("2025"));
        t1223->SetText(CTaxData_T1223::SIN, t1->GetText(T1::SIN));
        t1223->SetText(CTaxData_T1223::ADDRESS, QString(t1->GetFullAddressWithoutPostcode(0)));
        t1223->Calculate01();
    }
    t1->SetAmount(T1::CLERGY_RESIDENCE, t1223 ? t1223->GetAmount(CTaxData_T1223::RESULT) : 0.0);
    t1->SetAmount(T1::L_23100, t1->GetAmount(T1::CLERGY_RESIDENCE));
}

// 26-27. Split income of the person and of the spouse.
void computeSplitIncome(IndividualTaxData& p, T1* t1)
{
    if (auto* t1206 = PassForms::Find<TaxData_T1206New>(p, FORM_T1206)) {
        t1206->SetAmount(TaxData_T1206New::NET_INCOME, t1->GetAmount(T1::L_23600));
        t1206->SetAmount(TaxData_T1206New::TOTAL_INCOME, t1->GetAmount(T1::L_15000));
        t1206->SetAmount(TaxData_T1206New::TAXABLE_INCOME, t1->GetAmount(T1::L_26000));
        t1206->CalculateTOSI();
        t1->SetAmount(T1::NET_FOR_TOSI, t1206->GetAmount(TaxData_T1206New::NET_INCOME_WITHOUT_SPLIT));
        t1->SetAmount(T1::SPLIT_INCOME, t1206->GetAmount(TaxData_T1206New::TAXED_SPLIT_INCOME));
        t1->SetAmount(T1::TAX_ON_SPLIT_INCOME, t1206->GetAmount(TaxData_T1206New::TAX_ON_SPLIT_INCOME));
    } else {
        t1->SetAmount(T1::NET_FOR_TOSI, t1->GetAmount(T1::L_23600));
        t1->SetAmount(T1::SPLIT_INCOME, 0.0);
        t1->SetAmount(T1::TAX_ON_SPLIT_INCOME, 0.0);
    }
    t1->SetAmount(T1::SPOUSE_NET_PLUS_TOSI, t1->GetAmount(T1::SPOUSE_TOSI) + t1->GetAmount(T1::SPOUSE_NET_INCOME));
    t1->SetAmount(T1::SPOUSE_TOSI_EQUIVALENT,
                  Tax2025::kCreditRate > 0 ? RoundCents(t1->GetAmount(T1::SPOUSE_TOSI) * Tax2025::kTosiRate / Tax2025::kCreditRate) : 0.0);
}

// 34. Child care expenses (T778).
void deductChildCareExpenses(IndividualTaxData& p, T1* t1)
{
    if (auto* t778 = PassForms::Find<TaxData_T778New>(p, FORM_T778)) {
        t778->SetAmount(TaxData_T778New::INCOME, RoundCents(t1->GetAmount(T1::L_23600) + t1->GetAmount(T1::L_21400)
                                                             + t1->GetAmount(T1::L_23500)));
        t778->SetAmount(TaxData_T778New::EARNED_INCOME, p.GetEarnedIncome());
        t778->Calculate01();
        t1->SetAmount(T1::L_21400, t778->GetAmount(TaxData_T778New::L_21400));
    } else {
        t1->SetAmount(T1::L_21400, 0.0);
    }
}

// 40. Cumulative net investment loss (T936): losses and incomes split by sign.
TaxData_T936New* computeCumulativeNetInvestmentLoss(IndividualTaxData& p, T1* t1, const TaxData_Sch3* sch3)
{
    auto* t936 = PassForms::Find<TaxData_T936New>(p, FORM_T936);
    if (t936) {
        using C = TaxData_T936New;
        t936->SetAmount(C::SCH3_TAXABLE, V::Get(sch3, TaxData_Sch3::TAXABLE_GAIN));
        t936->SetAmount(C::SCH3_QSBC, V::Get(sch3, TaxData_Sch3::L_10600));
        t936->SetAmount(C::SCH3_QFFP, V::Get(sch3, TaxData_Sch3::L_10700));
        t936->SetAmount(C::SCH3_SLIPS, V::Get(sch3, TaxData_Sch3::L_17400));
        const double rental = t1->GetAmount(T1::L_12600), partnership = t1->GetAmount(T1::L_12200);
        const double interest = t1->GetAmount(T1::L_12100);
        t936->SetAmount(C::RENTAL_LOSS, rental < 0 ? -rental : 0.0);
        t936->SetAmount(C::RENTAL_INCOME, rental > 0 ? rental : 0.0);
        t936->SetAmount(C::PARTNERSHIP_LOSS, partnership < 0 ? -partnership : 0.0);
        t936->SetAmount(C::PARTNERSHIP_INCOME, partnership > 0 ? partnership : 0.0);
        t936->SetAmount(C::NEGATIVE_INTEREST, interest < 0 ? -interest : 0.0);
        t936->SetAmount(C::HALF_22400, RoundCents(t1->GetAmount(T1::L_22400) * 0.5));
        t936->SetAmount(C::CARRYING_CHARGES, t1->GetAmount(T1::L_22100));
        t936->SetAmount(C::INVESTMENT_INCOME, RoundCents(t1->GetAmount(T1::L_12000) + std::max(0.0, interest)));
        t936->Calculate01();
    }
    return t936;
}

// 42. Capital gains exemption on a qualifying business transfer (T2048).
TaxData_T2048* computeBusinessTransferExemption(IndividualTaxData& p, T1* t1)
{
    auto* t2048 = PassForms::Find<TaxData_T2048>(p, FORM_T2048);
    if (t2048) {
        t2048->SetAmount(TaxData_T2048::NET_GAINS, std::max(0.0, t1->GetAmount(T1::L_12700)));
        t2048->SetAmount(TaxData_T2048::NET_CAPITAL_LOSSES, std::max(0.0, t1->GetAmount(T1::L_25300)));
        t2048->SetAmount(TaxData_T2048::ABIL, std::max(0.0, t1->GetAmount(T1::L_21700)));
        t2048->Calculate01();
    }
    t1->SetAmount(T1::L_25395, t2048 ? t2048->GetAmount(TaxData_T2048::L_25395) : 0.0);
    return t2048;
}

// 43. Capital gains deduction (T657).
void deductCapitalGains(IndividualTaxData& p, T1* t1, const TaxData_Sch3* sch3, const TaxData_T2048* t2048, const TaxData_T936New* t936)
{
    auto* t657 = PassForms::Find<TaxData_T657New>(p, FORM_T657);
    if (t657) {
        using G = TaxData_T657New;
        auto* t2017 = PassForms::Find<TaxData_T2017New>(p, FORM_T2017);
        t657->SetAmount(G::SCH3_GAINS, V::Get(sch3, TaxData_Sch3::TAXABLE_GAIN));
        t657->SetAmount(G::SCH3_ELIGIBLE, V::Get(sch3, TaxData_Sch3::L_10600) + V::Get(sch3, TaxData_Sch3::L_10700));
        t657->SetAmount(G::T2017_RESERVE, V::Get(t2017, TaxData_T2017New::ELIGIBLE_RESERVE));
        t657->SetAmount(G::T2048_DEDUCTION, V::Get(t2048, TaxData_T2048::L_25395));
        t657->SetAmount(G::CNIL, V::Get(t936, TaxData_T936New::CNIL));
        t657->SetAmount(G::NET_CAPITAL_LOSSES, std::max(0.0, t1->GetAmount(T1::L_25300)));
        t657->SetAmount(G::ABIL, std::max(0.0, t1->GetAmount(T1::L_21700)));
        t657->Calculate01();
    }
    t1->SetAmount(T1::L_25400, t657 ? t657->GetAmount(TaxData_T657New::L_25400) : 0.0);
}

// 44. Northern residents deductions (T2222).
void deductNorthernResidents(IndividualTaxData& p, T1* t1)
{
    if (auto* t2222 = PassForms::Find<CTaxData_T2222>(p, FORM_T2222)) {
        t2222->SetAmount(CTaxData_T2222::NET_INCOME, t1->GetAmount(T1::L_23600));
        t2222->Calculate01();
        t1->SetAmount(T1::L_25500, t2222->GetAmount(CTaxData_T2222::L_25500));
    } else {
        t1->SetAmount(T1::L_25500, 0.0);
    }
}

// 12. EI premiums on self-employment (Schedule 13).
void computeSelfEmploymentPremiums(IndividualTaxData& p, T1* t1, const SlipTotalsStruct& st, TaxData_T2204_New* t2204)
{
    double se = 0.0;
    for (int line : {T1::L_12200, T1::L_13500, T1::L_13700, T1::L_13900, T1::L_14100, T1::L_14300})
        se += t1->GetAmount(line);
    se = RoundCents(se);
    if (auto* sch13 = PassForms::Find<TaxData_Sch13>(p, FORM_SCH13)) {
        sch13->SetAmount(TaxData_Sch13::SELF_EMPLOYMENT, se);
        sch13->setMainTaxProvince(p.province);
        sch13->Update();
        const double premiums = sch13->getResult();
        t1->SetAmount(T1::L_31217, premiums);
        t1->SetAmount(T1::EI_SELF, premiums);
        t1->SetAmount(T1::L_42120, premiums);
        if (t2204) {
            if (!t2204->GetFlag(TaxData_T2204_New::OWN_CHOICE))
                t2204->SetAmount(TaxData_T2204_New::SELF_EMPLOYMENT, p.GetNonLossSelfEmploymentIncome());
        }
    } else {
        t1->SetAmount(T1::L_31217, 0.0);
        t1->SetAmount(T1::EI_SELF, 0.0);
        t1->SetAmount(T1::L_42120, 0.0);
        V::Set(t2204, TaxData_T2204_New::SELF_EMPLOYMENT, 0.0);
    }

    // PPIP premiums on self-employment income of a resident of Quebec
    // (Schedule 10): the same self-employment income, within what the PPIP
    // insurable earnings of employment (T4 box 56, or box 14 of the Quebec
    // slips when box 56 is blank) leave of the maximum. Its deduction and
    // credit are lines 22300 and 31215; without the schedule both are 0.
    if (auto* sch10 = PassForms::Find<TaxData_Sch10>(p, FORM_SCH10)) {
        sch10->SetText(TaxData_Sch10::FULL_NAME, QString(t1->ConstructFullName()));
        sch10->SetText(TaxData_Sch10::SIN, t1->GetText(T1::SIN));
        sch10->SetAmount(TaxData_Sch10::SELF_EMPLOYMENT, se);
        sch10->SetAmount(TaxData_Sch10::EMPLOYMENT_INSURABLE,
                         Amounts::IsPresent(st.t4Box56) ? st.t4Box56 : st.t4Box14Quebec);
        sch10->setMainTaxProvince(p.province);
        sch10->Calculate01();
        t1->SetAmount(T1::L_22300, sch10->GetAmount(TaxData_Sch10::L_22300));
        t1->SetAmount(T1::L_31215, sch10->GetAmount(TaxData_Sch10::L_31215));
    } else {
        t1->SetAmount(T1::L_22300, 0.0);
        t1->SetAmount(T1::L_31215, 0.0);
    }
    t1->SetAmount(T1::PPIP_SELF, t1->GetAmount(T1::L_31215));
}

// 28. Refund of unused RRSP contributions (T746).
void deductUnusedRrspRefund(IndividualTaxData& p, PassAdditions& added)
{
    if (auto* t746 = PassForms::Find<TaxData_T746New>(p, FORM_T746)) {
        t746->Calculate01();
        added.Add(T1::L_23200, t746->GetAmount(TaxData_T746New::DEDUCTION));
    }
}

// 29. Contributions to US retirement plans (RC267, RC268): deductions at
// line 20700, the contributions as a pension adjustment.
void deductUsRetirementPlans(IndividualTaxData& p, T1* t1, PassAdditions& added, const TaxData_Sch7* sch7)
{
    auto* rc267 = PassForms::Find<TaxData_RC267New>(p, FORM_RC267);
    if (rc267) {
        rc267->Calculate01();
        added.Add(T1::L_20600, rc267->GetAmount(TaxData_RC267New::PENSION_ADJUSTMENT));
    }
    t1->SetAmount(T1::RC267_AMOUNT, rc267 ? rc267->GetAmount(TaxData_RC267New::DEDUCTION) : 0.0);
    auto* rc268 = PassForms::Find<TaxData_RC268New>(p, FORM_RC268);
    if (rc268) {
        rc268->SetAmount(TaxData_RC268New::SCH7_ROOM,
                         sch7 ? std::max(0.0, RoundCents(sch7->GetAmount(TaxData_Sch7::RRSP_LIMIT) - t1->GetAmount(T1::L_20800)))
                              : 0.0);
        rc268->Calculate01();
        added.Add(T1::L_20600, rc268->GetAmount(TaxData_RC268New::PENSION_ADJUSTMENT));
    }
    t1->SetAmount(T1::RC268_AMOUNT, rc268 ? rc268->GetAmount(TaxData_RC268New::DEDUCTION) : 0.0);
}

// 30. Contributions to other foreign plans (RC269), with the pension-plan
// figures of Schedule 8 or RC381.
TaxData_RC269* deductOtherForeignPlans(IndividualTaxData& p, T1* t1, PassAdditions& added, const TaxData_Sch8_14* sch8, const TaxData_RC381* rc381)
{
    auto* rc269 = PassForms::Find<TaxData_RC269>(p, FORM_RC269);
    if (rc269) {
        using R = TaxData_RC269;
        if (sch8) {
            rc269->SetAmount(R::PENSIONABLE_EARNINGS, sch8->GetAmount(TaxData_Sch8_14::PENSIONABLE_EARNINGS));
            rc269->SetAmount(R::SECOND_PENSIONABLE_EARNINGS, 0.0);
            rc269->SetAmount(R::SCH8_AMOUNT, sch8->GetAmount(sch8->doWeUsePart3or5() == 5 ? TaxData_Sch8_14::CPP_2
                                                                                          : TaxData_Sch8_14::CPP_1));
        } else if (rc381) {
            rc269->SetAmount(R::PENSIONABLE_EARNINGS, rc381->GetAmount(TaxData_RC381::QUEBEC_EARNINGS));
            rc269->SetAmount(R::SECOND_PENSIONABLE_EARNINGS, rc381->GetAmount(TaxData_RC381::CPP_EARNINGS));
            rc269->SetAmount(R::SCH8_AMOUNT, rc381->GetAmount(TaxData_RC381::CPP_1));
        }
        rc269->SetAmount(R::CPP_1, t1->GetAmount(T1::L_30800));
        rc269->SetAmount(R::CPP_2, t1->GetAmount(T1::L_22215));
        rc269->SetAmount(R::CPP_3, t1->GetAmount(T1::L_31000));
        rc269->SetAmount(R::CPP_4, t1->GetAmount(T1::L_22200));
        rc269->Calculate01();
        t1->SetAmount(T1::RC269_AMOUNT, rc269->GetAmount(R::DEDUCTION));
        added.Add(T1::L_20600, rc269->GetAmount(R::PENSION_ADJUSTMENT));
        t1->SetAmount(T1::RC269_BOX20, rc269->GetAmount(R::DEDUCTION_IN_20700));
    } else {
        t1->SetAmount(T1::RC269_AMOUNT, 0.0);
        t1->SetAmount(T1::RC269_BOX20, 0.0);
    }
    added.Add(T1::L_20700, t1->GetAmount(T1::RC267_AMOUNT) + t1->GetAmount(T1::RC268_AMOUNT)
                               + t1->GetAmount(T1::RC269_AMOUNT));
    return rc269;
}

// 36-39. Social benefits repayment and net income; the part of the RC269
// deduction that the slips already put in line 20700 comes out of it.
void computeSocialBenefitsRepayment(IndividualTaxData& p, T1* t1, PassAdditions& added, const SlipTotalsStruct& st, const TaxData_RC269* rc269)
{
    t1->CalculateNetIncomeBeforeF23500();
    if (rc269)
        added.Add(T1::L_20700, -rc269->GetAmount(TaxData_RC269::DEDUCTION_IN_20700));
    if (auto* ws = PassForms::Find<TaxData_WS_D1>(p, FORM_WS_D1)) {
        const double inputs[11] = {t1->GetAmount(T1::L_11300), t1->GetAmount(T1::L_14600),
                                   t1->GetAmount(T1::OAS_OVERPAYMENT), t1->GetAmount(T1::L_23400),
                                   t1->GetAmount(T1::L_11900), st.t4eBox15, st.t4eBox7,
                                   t1->GetAmount(T1::L_11700), t1->GetAmount(T1::L_12500),
                                   t1->GetAmount(T1::L_21300), t1->GetAmount(T1::L_23200)};
        const int ids[11] = {TaxData_WS_D1::OAS_PENSION, TaxData_WS_D1::NET_FEDERAL_SUPPLEMENTS, TaxData_WS_D1::OAS_OVERPAYMENT,
                             TaxData_WS_D1::NET_INCOME_BEFORE_ADJUSTMENTS, TaxData_WS_D1::EI_BENEFITS, TaxData_WS_D1::REGULAR_EI_BENEFITS,
                             TaxData_WS_D1::EI_REPAYMENT_RATE, TaxData_WS_D1::UCCB_INCOME, TaxData_WS_D1::RDSP_INCOME,
                             TaxData_WS_D1::UCCB_REPAYMENT, TaxData_WS_D1::RDSP_REPAYMENT};
        for (int i = 0; i < 11; ++i)
            ws->SetAmount(ids[i], inputs[i]);
        ws->SetAmount(TaxData_WS_D1::SPLIT_INCOME, t1->GetAmount(T1::SPLIT_INCOME));
        ws->SetAmount(TaxData_WS_D1::FORECLOSURES, t1->GetAmount(T1::MORTGAGE_FORECLOSURE));
        ws->CalculateF23500();
        t1->SetAmount(T1::L_23500, ws->getF23500());
    } else {
        t1->SetAmount(T1::L_23500, 0.0);
    }
}

// Steps 13 to 23: the CPT20 election, the contributory months, the election
// kind on self-employment, RC381 and Schedule 8, and the CPP, QPP and EI
// amounts of the T1. The result is the number of pension-plan forms added.
int computePensionPlanContributions(IndividualTaxData& p, T1* t1, const SlipTotalsStruct& st, double seEarnings,
                                    double otherEarnings, TaxData_T2204_New* t2204)
{
    int result = 0;
    // 13. The CPT20 election.
    auto* cpt20 = PassForms::Find<TaxData_CPT20_New>(p, FORM_CPT20);
    auto* sch8 = PassForms::Find<TaxData_Sch8_14>(p, FORM_SCH8);
    auto* rc381 = PassForms::Find<TaxData_RC381>(p, FORM_RC381);
    if (cpt20) {
        cpt20->SetText(TaxData_CPT20_New::FULL_NAME, QString(t1->ConstructFullName()));
        cpt20->SetText(TaxData_CPT20_New::SIN, t1->GetText(T1::SIN));
        // The election answer and amount of Schedule 8, else of the RC381.
        int choice = -100;
        double elected = 0.0;
        if (sch8) {
            choice = sch8->GetInt(TaxData_Sch8_14::ELECTION_ANSWER);
            elected = sch8->GetAmount(TaxData_Sch8_14::ELECTED_AMOUNT);
        } else if (rc381) {
            choice = rc381->GetInt(TaxData_RC381::ELECTION_ANSWER);
            elected = rc381->GetAmount(TaxData_RC381::ELECTED_AMOUNT);
        }
        cpt20->SetInt(TaxData_CPT20_New::ELECTION_CHOICE, choice);
        cpt20->SetAmount(TaxData_CPT20_New::ELECTION_CHOICE_AMOUNT, elected);
        cpt20->Update();
    }

    // 14. Contributory months: the months of a CPP or QPP disability pension
    // (the largest of the T4A(P) slips) are not contributory.
    const int retirementMonths = int(st.t4apMaxBox21Unflagged);
    const int disabilityMonths = int(st.t4apMaxBox23Unflagged);
    const int cppMonths = p.GetCPPContributoryMonths(retirementMonths, disabilityMonths);
    const int qppMonths = p.GetQPPContributoryMonths(retirementMonths, disabilityMonths);
    int months = cppMonths;

    // 15. The election kind on self-employment. A self-employed person
    // without slips gets the form the kind needs at once, so that the
    // contributions on self-employment are computed in this same pass.
    int kind = t1->GetInt(T1::PENSION_ELECTION_KIND);
    if ((t1->HasSelfEmploymentIncome() || (cpt20 && cpt20->hadElectedIncomeToPayCPP())) && kind != 2) {
        if (p.province == 11 && qppMonths > 0)
            kind = 2;
        else if (p.province != 11 && cppMonths >= 1)
            kind = 1;
        t1->SetInt(T1::PENSION_ELECTION_KIND, kind);
        result += p.EnsureCppForm(kind);
        sch8 = PassForms::Find<TaxData_Sch8_14>(p, FORM_SCH8);
        rc381 = PassForms::Find<TaxData_RC381>(p, FORM_RC381);
    }
    const double electedNonT4 = cpt20 ? cpt20->GetAmount(TaxData_CPT20_New::ELECTED_AMOUNT) : 0.0;
    const double electedT4 = cpt20 ? cpt20->GetAmount(TaxData_CPT20_New::ELECTED_F399) : 0.0;

    // 16. RC381.
    if (rc381) {
        rc381->SetInt(TaxData_RC381::CPP_MONTHS, cppMonths);
        rc381->SetInt(TaxData_RC381::QPP_MONTHS, qppMonths);
        rc381->SetAmount(TaxData_RC381::SELF_1, seEarnings);
        rc381->SetAmount(TaxData_RC381::SELF_2, otherEarnings);
        rc381->SetAmount(TaxData_RC381::ELECTION_1, electedNonT4);
        rc381->SetAmount(TaxData_RC381::ELECTION_2, electedT4);
        rc381->SetInt(TaxData_RC381::AGE, t1->GetAge());
        rc381->SetInt(TaxData_RC381::DECEASED, t1->IsDeceased() ? 1 : 0);
        rc381->SetInt(TaxData_RC381::CPT30_NEEDED, t1->isCPT30AnswerNeeded() ? 1 : 0);
        const int choice = rc381->GetInt(TaxData_RC381::CHOICE);
        rc381->SetInt(TaxData_RC381::F372_ALLOWED, t1->isField372Allowed(choice) ? 1 : 0);
        rc381->SetInt(TaxData_RC381::F374_ALLOWED, t1->isField374Allowed(choice) ? 1 : 0);
        rc381->mockCPPQPPMonthIfNeeded();
        if (kind == 2)
            months = rc381->GetInt(TaxData_RC381::QPP_MONTHS);
    }

    // 17. Schedule 8.
    if (sch8) {
        sch8->SetInt(TaxData_Sch8_14::CPP_MONTHS, cppMonths);
        sch8->SetAmount(TaxData_Sch8_14::SELF_1, seEarnings);
        sch8->SetAmount(TaxData_Sch8_14::SELF_2, otherEarnings);
        sch8->SetAmount(TaxData_Sch8_14::L_50373, electedNonT4);
        sch8->SetAmount(TaxData_Sch8_14::L_50399, electedT4);
        sch8->SetInt(TaxData_Sch8_14::AGE, t1->GetAge());
        sch8->SetInt(TaxData_Sch8_14::DECEASED, t1->IsDeceased() ? 1 : 0);
        sch8->SetInt(TaxData_Sch8_14::CPT30_NEEDED, t1->isCPT30AnswerNeeded() ? 1 : 0);
        const int choice = sch8->GetInt(TaxData_Sch8_14::CHOICE);
        sch8->SetInt(TaxData_Sch8_14::F372_ALLOWED, t1->isField372Allowed(choice) ? 1 : 0);
        sch8->SetInt(TaxData_Sch8_14::F374_ALLOWED, t1->isField374Allowed(choice) ? 1 : 0);
        sch8->mockCPPQPPMonthIfNeeded();
        if (kind == 1)
            months = sch8->GetInt(TaxData_Sch8_14::CPP_MONTHS);
        const bool retirement = t1->GetFlag(T1::CPP_RETIREMENT);
        sch8->SetFlag(TaxData_Sch8_14::CPP_RETIREMENT, retirement);
        if (retirement) {
            sch8->SetAmount(TaxData_Sch8_14::T4_INCOME, st.t4Box14);
            sch8->SetInt(TaxData_Sch8_14::RETIREMENT_MONTHS, 12 - int(st.t4apMaxBox21Unflagged));
            sch8->SetInt(TaxData_Sch8_14::DISABILITY_MONTHS, int(st.t4apMaxBox23Unflagged));
            sch8->SetAmount(TaxData_Sch8_14::AMOUNT_K, t1->getBill51AmountK());
        }
    }

    // 18. The T1's contributions start from 0.
    for (int line : kCppLines)
        t1->SetAmount(line, 0.0);
    t1->SetAmount(T1::CPP_MONTHS, months);
    t1->SetAmount(T1::QPP_MONTHS, qppMonths);

    // 19. The contributions on employment and self-employment.
    if (!rc381 && sch8) {
        sch8->SetAmount(TaxData_Sch8_14::PENSIONABLE_EARNINGS, p.SumT4CppPensionableEarnings(Tax2025::kCppYampe));
        sch8->Calculate01();
    } else if (rc381) {
        rc381->SetAmount(TaxData_RC381::QUEBEC_EARNINGS, p.SumQuebecT4CppEarnings(Tax2025::kCppYampe));
        rc381->SetAmount(TaxData_RC381::CPP_EARNINGS, p.SumT4CppPensionableEarnings(Tax2025::kCppYampe));
        rc381->Calculate01();
    }

    // 20. EI premiums and overpayment (T2204).
    if (t2204) {
        t2204->Update();
        const double overpayment = t2204->GetAmount(TaxData_T2204_New::L_45000);
        t1->SetAmount(T1::L_45000, overpayment);
        t1->SetAmount(T1::L_31200, std::max(0.0, RoundCents(t2204->GetAmount(TaxData_T2204_New::PREMIUMS_PAID)
                                                            - t2204->GetAmount(TaxData_T2204_New::PPIP_PAID) - overpayment)));
    } else {
        t1->SetAmount(T1::L_45000, 0.0);
        t1->SetAmount(T1::L_31200, 0.0);
    }

    // 21. The six contribution amounts.
    double amounts[6] = {0, 0, 0, 0, 0, 0};
    if (kind == 2 && rc381)
        rc381->getCPPRelatedAmounts(amounts);
    else if (kind == 1 && sch8)
        sch8->getCPPRelatedAmounts(amounts);
    for (int i = 0; i < 6; ++i)
        t1->SetAmount(kCppLines[i], amounts[i]);

    // 22. A bankrupt person's contributions on self-employment belong to the
    // other return of the year.
    if (t1->IsBankrupt()) {
        t1->SetAmount(T1::L_31000, 0.0);
        t1->SetAmount(T1::L_22200, 0.0);
    }

    // 23. The no-QPP flag.
    t1->SetFlag(T1::NO_QPP, !(IsPositive(st.t4Box17 + st.t4Box17A) || p.province == 11));
    return result;
}
}

// Pass 2 of the person calculation: total income, the deduction forms, the
// CPP and QPP contributions, net income and taxable income. The result is
// the number of pension-plan forms added for self-employment (see step 15).
int IndividualTaxData::CalcPass2(const CalcPassContext&)
{
    int result = 0;
    auto* t1 = dynamic_cast<T1*>(GetT1());
    if (!t1)
        return 0;

    // What an earlier pass 2 added to the pension adjustment and to lines
    // 20700 and 23200 is taken out again; the forms below add it anew.
    PassAdditions added(t1);

    // 1. Fresh slip totals and the total income, after the spousal plan
    // amounts (T2205) attributed to or from this person: pass 1 and the
    // spouse data exchange left the whole attributed amount and its RRIF part
    // (by this person's age group) in the working amounts. The RRIF part goes
    // to line 13000 under 65, to line 11500 and the eligible pension income
    // at 65 or older; the rest is RRSP or SPP income of line 12900.
    SlipTotalsStruct st;
    QSet<int> required;
    CalculateSlipTotals(st, required);
    {
        const double rrifUnder65 = t1->GetAmount(TaxData_T1New::T2205_INCOME_UNDER_65);
        const double rrif65 = t1->GetAmount(TaxData_T1New::T2205_INCOME_65);
        added.Add(T1::L_12900, RoundCents(t1->GetAmount(TaxData_T1New::T2205_DEDUCTION) - rrifUnder65 - rrif65));
        added.Add(T1::L_13000, rrifUnder65);
        added.Add(T1::L_11500, rrif65);
        added.Add(T1::PENSION_INCOME_AMOUNT, rrif65);
    }
    // What-if amounts of tax planning (never saved).
    added.Add(T1::L_13000, t1->GetAmount(T1::PLANNED_INCOME));
    added.Add(T1::L_23200, t1->GetAmount(T1::PLANNED_DEDUCTION));
    t1->CalculateTotalIncome(true);

    auto* sch3 = PassForms::Find<TaxData_Sch3>(*this, FORM_SCH3);

    TaxData_Sch7* sch7 = deductRrspContributions(*this, t1);
    deductFhsaContributions(*this, t1);
    deductDisabilitySupports(*this, t1);
    deductMovingExpenses(*this, t1);
    CTaxData_T1229* t1229 = deductExplorationExpenses(*this, t1, added);

    // 7. Security options amounts of the T4 and T4PS slips.
    t1->SetAmount(T1::SECURITY_OPTION_DEDUCTIONS, st.t4AmountL + st.t4psAmountI);

    deductEmploymentExpenses(*this, t1, st);
    deductClergyResidence(*this, t1);

    // 11. Self-employment earnings for the CPP.
    double seEarnings = 0.0, otherEarnings = 0.0;
    t1->getSelfEmploymentIncomeForCPP(seEarnings, otherEarnings);
    t1->SetAmount(T1::SELF_EMPLOYED_CPP_BASE, seEarnings);
    t1->SetAmount(T1::SELF_EMPLOYED_CPP_OTHER, otherEarnings);

    auto* t2204 = PassForms::Find<TaxData_T2204_New>(*this, FORM_T2204);
    computeSelfEmploymentPremiums(*this, t1, st, t2204);

    result += computePensionPlanContributions(*this, t1, st, seEarnings, otherEarnings, t2204);
    const auto* sch8 = PassForms::Find<TaxData_Sch8_14>(*this, FORM_SCH8);
    const auto* rc381 = PassForms::Find<TaxData_RC381>(*this, FORM_RC381);

    // 24. The supporting minimum-tax amounts of the T1229.
    if (t1229) {
        V::Add(t1, T1::SUPPORT_67650, t1229->GetAmount(CTaxData_T1229::RESULT_67650));
        V::Add(t1, T1::SUPPORT_67860, t1229->GetAmount(CTaxData_T1229::RESULT_67860));
    }

    // 25. Foreign tax adjustment.
    AdjustT2209Forms();

    computeSplitIncome(*this, t1);

    deductUnusedRrspRefund(*this, added);

    deductUsRetirementPlans(*this, t1, added, sch7);

    const TaxData_RC269* rc269 = deductOtherForeignPlans(*this, t1, added, sch8, rc381);

    // 31-33. Net income before the child care deduction; capital gains.
    t1->CalculateNetIncomeBeforeF21700();
    t1->SetAmount(T1::CAPITAL_GAINS_AMOUNT, sch3 ? sch3->GetAmount(TaxData_Sch3::TAXABLE_GAIN) : 0.0);
    t1->SetAmount(T1::INCLUSION_RATE, Tax2025::kCapitalGainsInclusionPercent);
    t1->CalculateNetIncomeBeforeCCT();

    deductChildCareExpenses(*this, t1);

    // 35. The supporting minimum-tax amounts entered under the T1's deduction lines.
    for (const auto& s : kOwnDeductionSupports)
        V::Add(t1, s.total, t1->GetAmount(s.own));

    computeSocialBenefitsRepayment(*this, t1, added, st, rc269);

    t1->CalculateNetIncomeAfterCCT(true);

    const TaxData_T936New* t936 = computeCumulativeNetInvestmentLoss(*this, t1, sch3);

    // 41. The minimum tax of earlier years that may reduce this year's tax.
    auto* t691 = PassForms::Find<TaxData_T691New>(*this, FORM_T691);
    t1->SetAmount(T1::MIN_TAX_CARRYOVER, t691 ? t691->GetAmount(TaxData_T691New::CARRY_PRIOR) : 0.0);

    const TaxData_T2048* t2048 = computeBusinessTransferExemption(*this, t1);
    deductCapitalGains(*this, t1, sch3, t2048, t936);
    deductNorthernResidents(*this, t1);

    // 45. Taxable income.
    t1->SetAmount(T1::NORTHERN_DEDUCTION, t1->GetAmount(T1::L_25500));
    t1->CalculateTaxableIncome(true);
    return result;
}
