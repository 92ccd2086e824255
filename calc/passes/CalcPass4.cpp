#include "IndividualTaxData.h"

#include "CalcPassContext.h"
#include "PassForms.h"
#include "CMultiProvsTaxMgr.h"

#include <Amounts.h>
#include <federal/FederalTax.h>
#include <FormTypes.h>
#include <TaxConstants2025.h>
#include <TaxData_Sch2.h>
#include <TaxData_Sch5.h>
#include <TaxData_Sch6.h>
#include <TaxData_Sch9.h>
#include <TaxData_T1170.h>
#include <TaxData_T1172New.h>
#include <TaxData_T1206New.h>
#include <TaxData_T1212New.h>
#include <TaxData_T1New.h>
#include <TaxData_T2038New.h>
#include <TaxData_T691New.h>
#include <TaxData_T90.h>

namespace {
using T1 = TaxData_T1New;
using Amounts::IsPresent;
using Amounts::RoundCents;

// Deductions of which the minimum tax allows only half: child care, moving,
// carrying charges, CPP and QPP on self-employment and the enhanced
// contributions, exploration and development, employment expenses, and the
// limited partnership and non-capital losses of other years.
const int kHalfDisallowedLines[] = {T1::L_21400, T1::L_21900, T1::L_22100, T1::L_22200, T1::L_22215,
                                    T1::L_22400, T1::L_22900, T1::L_25100, T1::L_25200};

// True only when a T691 exists and its MIN_TAX_APPLIES amount is positive, so callers may pass a
// null T691 and get false.
bool minimumTaxApplies(const TaxData_T691New* t691)
{
    return t691 && Amounts::IsPositive(t691->GetAmount(TaxData_T691New::MIN_TAX_APPLIES));
}
}

// Pass 4 of the person calculation: the transfer from the spouse, donations,
// the federal tax steps of the T1, the minimum tax, foreign tax credits, the
// Quebec abatement, the provincial tax and the Canada workers benefit inputs.
int IndividualTaxData::CalcPass4(const CalcPassContext& ctx)
{
    // Without a TaxData_T1New the pass does nothing and still returns 0.
    auto* t1 = dynamic_cast<T1*>(GetT1());
    if (!t1)
        return 0;
    // These three forms are looked up once because several steps use them; any of them may be null
    // and every use checks for it.
    auto* t691 = PassForms::Find<TaxData_T691New>(*this, FORM_T691);
    auto* t1206 = PassForms::Find<TaxData_T1206New>(*this, FORM_T1206);
    auto* sch6 = PassForms::Find<TaxData_Sch6>(*this, FORM_SCH6);

    // 1. Schedule 2: the transfer from the spouse, for the days of the
    // bankruptcy period.
    if (auto* sch2 = PassForms::Find<TaxData_Sch2>(*this, FORM_SCH2)) {
        // The spouse age amount is computed only when Schedule 2 can be claimed and Pass 3 set its
        // SPOUSE_65 flag.
        const bool spouse65 = t1->canClaimSch2() && sch2->GetFlag(TaxData_Sch2::SPOUSE_65);
        const int days = int(t1->GetAmount(T1::DAYS_IN_YEAR));
        sch2->SetInt(TaxData_Sch2::DAYS_IN_YEAR, days);
        sch2->SetInt(TaxData_Sch2::RESIDENT_DAYS, int(t1->GetAmount(T1::RESIDENT_DAYS)));
        // The spouse's net income is fetched with false here, while Pass 3 passes true for
        // Schedule 5; the same day count is passed in both day arguments.
        sch2->SetAmount(TaxData_Sch2::SPOUSE_AGE_AMOUNT,
                        T1::CalculateAgeAmount(spouse65, t1->getSpouseNetIncForSpouseCredit(false), days, days,
                                               Tax2025::kAgeAmountMax, Tax2025::kAgeThreshold,
                                               Tax2025::kAgeReductionRate));
        // When the spouse age amount may not be overwritten, OVERRIDE is reset to 0 before
        // Calculate01 runs.
        if (t1->canNotOverwriteSpouseAgeAmount())
            sch2->SetInt(TaxData_Sch2::OVERRIDE, 0);
        sch2->Calculate01();
        t1->SetAmount(T1::L_32600, ctx.daysInYear > 0 ? RoundCents(sch2->GetAmount(TaxData_Sch2::L_32600)
                                                                   * ctx.bankruptDays / ctx.daysInYear)
                                                      : 0.0);
    } else {
        t1->SetAmount(T1::L_32600, 0.0);
    }
    // Copied in both branches, so SPOUSE_TRANSFER is 0 when there is no Schedule 2.
    t1->SetAmount(T1::SPOUSE_TRANSFER, t1->GetAmount(T1::L_32600));

    // 2. Schedule 9.
    if (auto* sch9 = PassForms::Find<TaxData_Sch9>(*this, FORM_SCH9)) {
        sch9->SetAmount(TaxData_Sch9::NET_INCOME, t1->GetAmount(T1::L_23600));
        sch9->SetInt(TaxData_Sch9::DECEASED, t1->IsDeceased() ? 1 : 0);
        sch9->SetAmount(TaxData_Sch9::TAXABLE_INCOME, t1->GetAmount(T1::L_26000));
        sch9->Calculate01();
        t1->SetAmount(T1::DONATION_CREDIT, sch9->GetAmount(TaxData_Sch9::CREDIT));
        t1->SetAmount(T1::DONATION_CARRY, sch9->GetAmount(TaxData_Sch9::CARRY_AMOUNT));
    } else {
        t1->SetAmount(T1::DONATION_CREDIT, 0.0);
        t1->SetAmount(T1::DONATION_CARRY, 0.0);
    }
    t1->SetAmount(T1::L_34900, t1->GetAmount(T1::DONATION_CREDIT));

    // 3. Flags.
    t1->SetInt(T1::DECEASED, t1->IsDeceased() ? 1 : 0);
    t1->SetInt(T1::UNDER_18, t1->IsAgeUnder18() ? 1 : 0);
    t1->SetInt(T1::HAS_SPOUSE_INFO, HasSpouseInfo() ? 1 : 0);

    // 4. Copies for the tax steps.
    t1->SetAmount(T1::NET_INCOME_COPY, t1->GetAmount(T1::L_23600));
    t1->SetAmount(T1::TAXABLE_INCOME_COPY, t1->GetAmount(T1::L_26000));
    const auto* sch5 = FindForm(FORM_SCH5);
    t1->SetAmount(T1::SCH5_RESULT, sch5 ? sch5->GetAmount(TaxData_Sch5::L_30300) : 0.0);
    t1->SetAmount(T1::PENSION_WS_OTHER, t1->GetAmount(T1::L_11500));
    t1->SetAmount(T1::PENSION_WS_SUM, t1->GetAmount(T1::PENSION_INCOME_AMOUNT));
    // The further pension worksheet amount is cleared before CalculateLine314ByWorkSheet runs.
    t1->SetAmount(T1::PENSION_WS_FURTHER, 0.0);

    // 5. The pension income amount and the pension split.
    t1->CalculateLine314ByWorkSheet();
    // The T1032 pension split runs after the pension income worksheet.
    ApplyT1032Split();

    // 6-7. The Canada employment amount's base, the credits and the tax on
    // taxable income.
    t1->SetAmount(T1::EMPLOYMENT_BASE, t1->GetAmount(T1::L_10100) + t1->GetAmount(T1::L_10400));
    t1->CalculateField338AndField410_414();
    t1->CalculateField350();
    t1->CalculateFedTax1stStep();

    // 8. Tax on split income.
    t1->SetAmount(T1::TAX_ON_SPLIT_INCOME, t1206 ? t1206->GetAmount(TaxData_T1206New::TAX_ON_SPLIT_INCOME) : 0.0);
    // TAX_ON_SPLIT_INCOME comes from the T1206 as it stands now, before step 18 calls its
    // CalculateFederal.
    t1->CalculateField404();
    auto* t1212 = PassForms::Find<TaxData_T1212New>(*this, FORM_T1212);
    // The T1212 result is 0 without the form.
    t1->SetAmount(T1::T1212_RESULT, t1212 ? t1212->getF67910() : 0.0);

    // 9. Minimum tax and the carry-over of the minimum tax of earlier years.
    if (t691) {
        using M = TaxData_T691New;
        t691->SetAmount(M::TAXABLE_INCOME, t1->GetAmount(T1::L_26000));
        t691->SetAmount(M::TAXABLE_GAINS, t1->GetAmount(T1::L_12700));
        t691->SetAmount(M::CREDIT_AMOUNTS, t1->GetAmount(T1::L_33500));
        t691->SetAmount(M::TAX_ON_INCOME, t1->GetAmount(T1::L_40400));
        t691->SetAmount(M::REGULAR_CREDITS, t1->GetAmount(T1::L_35000) + t1->GetAmount(T1::L_40425));
        double halfDisallowed = 0.0;
        for (int line : kHalfDisallowedLines)
            halfDisallowed += std::max(0.0, t1->GetAmount(line));
        t691->SetAmount(M::HALF_DISALLOWED, RoundCents(halfDisallowed));
        const auto* t1170 = PassForms::Find<TaxData_T1170>(*this, FORM_T1170);
        // The donated gains come from the T1170, or 0 without it.
        t691->SetAmount(M::DONATED_GAINS, t1170 ? t1170->getF67890() : 0.0);
        t691->SetAmount(M::NET_CAPITAL_LOSSES, t1->GetAmount(T1::L_25300));
        t691->SetAmount(M::GAINS_DEDUCTION, t1->GetAmount(T1::L_25400));
        t691->SetAmount(M::TAXABLE_DIVIDENDS, t1->GetAmount(T1::L_12000));
        t691->SetAmount(M::TAXABLE_OTHER_DIVIDENDS, t1->GetAmount(T1::L_12010));
        t691->SetAmount(M::DONATION_CREDIT, t1->GetAmount(T1::L_34900));
        // This is the first of three T691 stages; CalculateToLine95 in steps 14-16 and
        // CalculateToEnd in step 19 continue from it.
        t691->CalculateToLine65andMinitaxCarryOverAndLine102();
        t1->SetAmount(T1::L_40427, t691->GetAmount(TaxData_T691New::CARRYOVER));
    } else {
        t1->SetAmount(T1::L_40427, 0.0);
    }

    // 10-11. Basic federal tax and its copies.
    t1->CalculateField429AndNonResiSurTax();
    const double basic = t1->GetAmount(T1::L_42900);
    t1->SetAmount(T1::BASIC_FED_TAX, basic);
    t1->SetAmount(T1::BASIC_FED_TAX_2,
                  t691 && province == 11 && minimumTaxApplies(t691) ? t691->GetAmount(TaxData_T691New::MIN_TAX_BEFORE_FOREIGN_CREDIT) : basic);

    // 12. Quebec abatement.
    t1->SetAmount(T1::L_44000, t1->getMainTaxProvince() == 11
                                   ? FederalTax::QuebecAbatement(t1->GetAmount(T1::BASIC_FED_TAX_2))
                                   : 0.0);

    // 13. Foreign tax credits and the provincial managers' start.
    TotalT2209Forms();
    // The provincial manager may be null; then neither this start nor step 22 runs.
    if (provMgr)
        provMgr->BeginProvTaxCalc(t1);

    // 14-16. Investment tax credit (T2038) and minimum tax.
    auto* t2038 = PassForms::Find<TaxData_T2038New>(*this, FORM_T2038);
    // Both branches set T2038_AMOUNT before CalculateField406.
    if (t2038) {
        t2038->CalculateToLineC();
        t1->SetAmount(T1::T2038_AMOUNT, t2038->GetAmount(TaxData_T2038New::LINE_C));
    } else {
        t1->SetAmount(T1::T2038_AMOUNT, 0.0);
    }
    t1->CalculateField406();
    if (t2038) {
        t2038->SetAmount(TaxData_T2038New::FED_TAX, t1->GetAmount(T1::L_40600));
        t2038->SetAmount(TaxData_T2038New::POLITICAL_CREDIT, t1->GetAmount(T1::L_41000));
        t2038->SetAmount(TaxData_T2038New::LABOUR_CREDIT, t1->GetAmount(T1::L_41400));
        t2038->CalculateToLineD();
        bool applies = false;
        if (t691) {
            t691->SetAmount(TaxData_T691New::FEDERAL_TAX, t1->GetAmount(T1::L_40600));
            t691->SetAmount(TaxData_T691New::FEDERAL_FOREIGN_CREDIT, t1->GetAmount(T1::L_40500));
            // The T691 receives the T2038's lines C and D as the recaptured and available
            // investment tax credit.
            t691->SetAmount(TaxData_T691New::ITC_RECAPTURED, t2038->GetAmount(TaxData_T2038New::LINE_C));
            t691->SetAmount(TaxData_T691New::ITC_AVAILABLE, t2038->GetAmount(TaxData_T2038New::LINE_D));
            t691->CalculateToLine95();
            applies = minimumTaxApplies(t691);
            t2038->SetAmount(TaxData_T2038New::MIN_TAX, t691->GetAmount(TaxData_T691New::RESULT));
        } else {
            t2038->SetAmount(TaxData_T2038New::MIN_TAX, 0.0);
        }
        // Without a T691, MIN_TAX is 0 and applies stays false.
        t2038->CalculateToEnd(applies);
        t1->SetAmount(T1::T2038_CREDIT, t2038->GetAmount(TaxData_T2038New::CREDIT));
        t1->SetAmount(T1::T2038_REFUND, t2038->GetAmount(TaxData_T2038New::REFUND));
    } else {
        if (t691) {
            t691->SetAmount(TaxData_T691New::FEDERAL_TAX, t1->GetAmount(T1::L_40600));
            t691->SetAmount(TaxData_T691New::FEDERAL_FOREIGN_CREDIT, t1->GetAmount(T1::L_40500));
            t691->SetAmount(TaxData_T691New::ITC_RECAPTURED, 0.0);
            t691->SetAmount(TaxData_T691New::ITC_AVAILABLE, 0.0);
            t691->CalculateToLine95();
        }
        t1->SetAmount(T1::T2038_CREDIT, 0.0);
        t1->SetAmount(T1::T2038_REFUND, 0.0);
    }
    t1->SetAmount(T1::L_45400, t1->GetAmount(T1::T2038_REFUND));

    // 17. Lines 41600 and 41700.
    t1->CalculateField417(minimumTaxApplies(t691));

    // 18. Split income.
    if (t1206) {
        t1206->CalculateFederal();
        t1->SetInt(T1::T1206_FLAG, 1);
        t1->SetAmount(T1::T1206_AMOUNT, t1206->GetAmount(TaxData_T1206New::L_40424));
    } else {
        t1->SetInt(T1::T1206_FLAG, 0);
        t1->SetAmount(T1::T1206_AMOUNT, 0.0);
    }

    // 19. Minimum tax.
    t1->SetAmount(T1::MIN_TAX_AMOUNT, 0.0);
    // MIN_TAX_AMOUNT stays 0 unless minimum tax applies and both the minimum tax before the
    // foreign credit and the regular tax are present.
    if (t691) {
        t691->CalculateToEnd();
        if (minimumTaxApplies(t691) && IsPresent(t691->GetAmount(TaxData_T691New::MIN_TAX_BEFORE_FOREIGN_CREDIT))
            && IsPresent(t691->GetAmount(TaxData_T691New::REGULAR_TAX)))
            t1->SetAmount(T1::MIN_TAX_AMOUNT, t691->GetAmount(TaxData_T691New::RESULT));
    }

    // 20. Tax on accumulated income payments from an RESP (T1172).
    if (auto* t1172 = PassForms::Find<TaxData_T1172New>(*this, FORM_T1172)) {
        t1172->setMainTaxProvince(province);
        t1172->Calculate01();
        // CHOICE_1 wins over CHOICE_2; with neither set, the other-provinces additional tax is
        // used.
        const int chosen = t1172->GetInt(TaxData_T1172New::CHOICE_1) != 0   ? TaxData_T1172New::ADDITIONAL_TAX
                           : t1172->GetInt(TaxData_T1172New::CHOICE_2) != 0 ? TaxData_T1172New::ADDITIONAL_TAX_QUEBEC
                                                                             : TaxData_T1172New::ADDITIONAL_TAX_OTHER;
        // The chosen tax is added to what ADDITIONAL_TAX already holds; it does not replace it.
        t1->SetAmount(T1::ADDITIONAL_TAX, t1->GetAmount(T1::ADDITIONAL_TAX) + t1172->GetAmount(chosen));
    }

    // 21. Net federal tax.
    t1->CalculateFedTax();
    t1->SetAmount(T1::FED_TAX_TOTAL, t1->GetAmount(T1::L_42000));

    // 22. Provincial tax.
    if (provMgr) {
        QList<CTaxData_Form*> t2209;
        // All T2209 forms are gathered into a list for the provincial calculation; each other form
        // is passed as FindForm returns it, possibly null.
        GetT2209Forms(t2209);
        provMgr->CalcProvTax(t1, FindForm(FORM_SCH2), FindForm(FORM_SCH3), FindForm(FORM_WS_D1), FindForm(FORM_SCH5),
                             FindForm(FORM_SCH9), FindForm(FORM_SCH11), t1206, t2209, t691, FindForm(FORM_T1219));
    }

    // 23. Self-employment income without losses.
    const double se = GetNonLossSelfEmploymentIncome();
    t1->SetAmount(T1::SE_WITHOUT_LOSS, se);
    // The adjustment is derived from the self-employment income computed just above.
    t1->SetAmount(T1::NET_SELF_EMPLOYMENT_ADJ, GetAmountNetOfSelfEmployment(se));

    // 24. Canada workers benefit inputs.
    if (sch6) {
        sch6->SetInt(TaxData_Sch6::MARITAL_STATUS, t1->GetInt(T1::MARITAL_STATUS));
        sch6->SetFlag(TaxData_Sch6::DISABLED, Amounts::IsPositive(t1->GetAmount(T1::L_31600)));
        sch6->SetAmount(TaxData_Sch6::OWN_AMOUNT_1, t1->GetAmount(T1::L_10100) + t1->GetAmount(T1::L_10400));
        sch6->SetAmount(TaxData_Sch6::SELF_EMPLOYMENT, se);
        const double adjusted = t1->GetAmount(T1::L_23600) + t1->GetAmount(T1::L_21300) + t1->GetAmount(T1::L_23200)
            - t1->GetAmount(T1::L_11700) - t1->GetAmount(T1::L_12500);
        sch6->SetAmount(TaxData_Sch6::OWN_AMOUNT_2, RoundCents(adjusted));
        const double spouseAdjusted = t1->GetAmount(T1::SPOUSE_NET_INCOME) + t1->GetAmount(T1::SPOUSE_UCCB_REPAY)
            + t1->GetAmount(T1::SPOUSE_RDSP_REPAY) - t1->GetAmount(T1::SPOUSE_UCCB) - t1->GetAmount(T1::SPOUSE_RDSP);
        // An entered spouse amount is kept only when there is a spouse; otherwise, or when it is
        // absent, the computed amount replaces it.
        if (!t1->HasSpouse() || !Amounts::IsPresent(sch6->GetAmount(TaxData_Sch6::SPOUSE_AMOUNT_2)))
            sch6->SetAmount(TaxData_Sch6::SPOUSE_AMOUNT_2, RoundCents(spouseAdjusted));
        sch6->SetAmount(TaxData_Sch6::OWN_EXEMPT, t1->GetAmount(T1::L_10105));
        sch6->SetAmount(TaxData_Sch6::OWN_AMOUNT_3, t1->GetAmount(T1::L_10105));
    }

    // 25. Income exempt under the Indian Act. When the person chooses to
    // count it for the workers benefit, exempt employment income is working
    // income (for the spouse's schedule too). The other exempt income (the
    // exempt T4A(P) benefits) is no working income and already stands in
    // line 11400, so in the net income.
    if (auto* t90 = PassForms::Find<TaxData_T90>(*this, FORM_T90)) {
        // INDIAN_ACT is set whenever a T90 exists, whether or not Schedule 6 does.
        t1->SetInt(T1::INDIAN_ACT, 1);
        t90->Calculate01();
        // Exempt employment income is added only when Schedule 6 exists and its L_38105 value is
        // 0.
        if (sch6 && sch6->GetInt(TaxData_Sch6::L_38105) == 0) {
            const double employment = t90->GetAmount(TaxData_T90::EMPLOYMENT);
            sch6->SetAmount(TaxData_Sch6::OWN_EXEMPT, sch6->GetAmount(TaxData_Sch6::OWN_EXEMPT) + employment);
            sch6->SetAmount(TaxData_Sch6::OWN_AMOUNT_3, sch6->GetAmount(TaxData_Sch6::OWN_AMOUNT_3) + employment);
        }
    }
    // Every path of the pass returns 0.
    return 0;
}
