#include "IndividualTaxData.h"

#include "CalcPassContext.h"
#include "CReturnSettings.h"
#include "PassForms.h"
#include "PassIncomeForms.h"
#include "PassValues.h"
#include "SlipTotalsStruct.h"

#include <Amounts.h>
#include <CTaxData_RC71.h>
#include <CTaxData_Form.h>
#include <CTaxData_T2205.h>
#include <DependantInfoStruct.h>
#include <FormTypes.h>
#include <TaxConstants2025.h>
#include <TaxData_CPT20_New.h>
#include <TaxData_RC381.h>
#include <TaxData_RC383.h>
#include <TaxData_Sch11.h>
#include <TaxData_Sch15.h>
#include <TaxData_Sch3.h>
#include <TaxData_Sch6.h>
#include <TaxData_Sch7.h>
#include <TaxData_Sch8_14.h>
#include <TaxData_Sch9.h>
#include <CTaxData_T1223.h>
#include <CTaxData_T2222.h>
#include <TaxData_Sch13.h>
#include <TaxData_T1032_New.h>
#include <TaxData_T1172New.h>
#include <TaxData_T691New.h>
#include <TaxData_T936New.h>
#include <TaxData_T1212New.h>
#include <TaxData_T1New.h>
#include <TaxData_T2204_New.h>
#include <TaxData_T90.h>
#include <TaxData_WS_D1.h>
#include <TaxData_T2209_2036.h>
#include <TaxData_Slip_T4.h>
#include <TaxData_Slip_T5.h>
#include <federal/FederalTax.h>
#include <CSlipForm.h>
#include <TypeTables.h>

#include <QSet>

namespace {
using V = PassValues;
using T1 = TaxData_T1New;
using Amounts::IsPositive;
using Amounts::IsPresent;

// The T1 amounts the slip transfers fill; every pass 1 starts them from 0.
const int kSlipFedLines[] = {
    T1::L_10100, T1::L_10105, T1::L_10120, T1::L_10130, T1::L_10400, T1::L_11300, T1::L_11400, T1::L_11410, T1::L_11500,
    T1::L_11700, T1::L_11900, T1::L_11905, T1::L_12200, T1::L_12500, T1::L_12900, T1::L_12905, T1::L_12906,
    T1::L_13000, T1::L_13010, T1::L_14400, T1::L_14500, T1::L_14600, T1::L_20600, T1::L_20700, T1::L_20810,
    T1::L_21200, T1::L_21300, T1::L_21700, T1::L_24400, T1::L_24900, T1::L_31205, T1::L_43700, T1::L_45600,
    T1::SLIP_INTEREST, T1::PRPP_EMPLOYER, T1::PENSION_INCOME_AMOUNT, T1::UNDER65_RSP_ANNUITY,
    T1::INCOME_WITH_TAX_DEDUCTED, T1::T4_EMPLOYMENT, T1::OTHER_CAPITAL_GAINS, T1::ADDITIONAL_TAX,
    T1::TAX_EXEMPT_SLIP_AMOUNT, T1::ADDED_20600, T1::ADDED_20700, T1::ADDED_12900, T1::ADDED_11500,
    T1::ADDED_13000, T1::ADDED_PENSION, T1::SPLIT_TAX};
// The lines the filer enters and the slips feed: each starts from the
// filer's own entry, and the slips add to it.
struct OwnEntry
{
    int line;
    int own;
};
const OwnEntry kOwnEntries[] = {
    {T1::L_10105, T1::OWN_10105}, {T1::L_10130, T1::OWN_10130}, {T1::L_10400, T1::OWN_10400},
    {T1::L_11500, T1::OWN_11500}, {T1::L_11700, T1::OWN_11700}, {T1::L_11905, T1::OWN_11905},
    {T1::L_12200, T1::OWN_12200}, {T1::L_12500, T1::OWN_12500}, {T1::L_13000, T1::OWN_13000},
    {T1::L_14500, T1::OWN_14500}, {T1::L_21200, T1::OWN_21200}, {T1::L_21300, T1::OWN_21300},
    {T1::L_24400, T1::OWN_24400}, {T1::L_41300, T1::OWN_41300}};
// The supporting amounts of the minimum tax and of the investment expenses:
// totals of the supporting entries under the T1 lines, the slips and the
// forms, built again by every calculation.
const int kSupportTotals[] = {T1::SUPPORT_67650, T1::SUPPORT_67820, T1::SUPPORT_67830, T1::SUPPORT_67840,
                              T1::SUPPORT_67860, T1::SUPPORT_68080, T1::SUPPORT_68100, T1::SUPPORT_68110,
                              T1::SUPPORT_68150};

// Pension-plan election kind of the slips: 2 RC381 (QPP), 1 Schedule 8 (CPP), 0 none.
int electionKind(const SlipTotalsStruct& st)
{
    if (IsPositive(st.t4Box26NoCppQuebec) || IsPositive(st.t4Box17) || IsPositive(st.t4Box17A))
        return 2;
    if (IsPositive(st.t4Box26Cpp) || IsPositive(st.t4Box16) || IsPositive(st.t4Box16A))
        return 1;
    return 0;
}

// The dividend rows of the worksheet: the actual dividends of every T5 slip.
void t5DividendRows(IndividualTaxData& p, TaxData_WS_D1* ws)
{
    QList<TaxFormEntry*> t5s;
    p.GetSlipEntriesOfType(SLIP_T5, t5s);
    int row = 0;
    for (TaxFormEntry* e : t5s) {
        if (!e->object)
            continue;
        while (ws->GetRowCount(TaxData_WS_D1::DIV_DETAILS) <= row)
            ws->AddRow(TaxData_WS_D1::DIV_DETAILS);
        FieldValues* r = ws->GetRow(TaxData_WS_D1::DIV_DETAILS, row++);
        r->setAmount(TaxData_WS_D1::DIV_ELIGIBLE, e->object->GetAmount(CSlipForm::CalculatedOffset + 24));
        r->setAmount(TaxData_WS_D1::DIV_OTHER, e->object->GetAmount(CSlipForm::CalculatedOffset + 10));
    }
}
}

// Pass 1 of the person calculation: hooks, slip totals, the slips into the
// T1 and the forms, the rules that add forms, then the income forms. The
// result counts the T90 and the pension-plan form when added.
int IndividualTaxData::CalcPass1(const CalcPassContext& ctx)
{
    int result = 0;
    auto* t1 = dynamic_cast<T1*>(GetT1());
    if (!t1)
        return 0;

    // 1. Pre-calculation hooks.
    for (TaxFormEntry* e : forms) {
        if (!e->object)
            continue;
        e->object->PreCalculate();
        e->object->setMainTaxProvince(province);
    }
    for (TaxFormEntry* e : slips)
        if (e->object)
            e->object->PreCalculate();
    for (TaxNoteEntry* n : notes)
        if (n->note)
            n->note->RecalcOwnAmounts();

    // 2. Province name.
    t1->SetText(T1::PROV_NAME, province >= 0 && province <= 13 ? QString::fromUtf8(Global_Provs_Info[province].name)
                                                               : QString());

    // 3. Slip totals.
    SlipTotalsStruct st;
    QSet<int> required;
    CalculateSlipTotals(st, required);

    // 4. Forms of the pass.
    auto* sch3 = PassForms::Find<TaxData_Sch3>(*this, FORM_SCH3);
    auto* ws = PassForms::Find<TaxData_WS_D1>(*this, FORM_WS_D1);
    auto* sch6 = PassForms::Find<TaxData_Sch6>(*this, FORM_SCH6);
    auto* sch9 = PassForms::Find<TaxData_Sch9>(*this, FORM_SCH9);
    auto* t2204 = PassForms::Find<TaxData_T2204_New>(*this, FORM_T2204);
    auto* cpt20 = PassForms::Find<TaxData_CPT20_New>(*this, FORM_CPT20);
    if (ws)
        ws->resetDivDetailsAmounts();
    // The foreign income and tax of the slips go to the first T2209.
    auto* t2209 = PassForms::Find<TaxData_T2209_2036>(*this, FORM_T2209);
    auto* t2222 = PassForms::Find<CTaxData_T2222>(*this, FORM_T2222);
    V::Set(t2222, CTaxData_T2222::SLIP_TRAVEL_NORTHERN, 0.0);
    V::Set(t2222, CTaxData_T2222::SLIP_TRAVEL_INTERMEDIATE, 0.0);
    if (t2209) {
        for (int id : {TaxData_T2209_2036::FOREIGN_NONBUSINESS_INCOME, TaxData_T2209_2036::FOREIGN_NONBUSINESS_TAX,
                       TaxData_T2209_2036::FOREIGN_BUSINESS_INCOME, TaxData_T2209_2036::FOREIGN_BUSINESS_TAX})
            t2209->SetAmount(id, 0.0);
    }

    // 5. Spouse information nobody can use.
    if (!t1->CanClaimSpouse() && !t1->canClaimSch2() && !t1->canClaimT1032())
        t1->clearSpouseInfo();

    // The OAS and EI amounts of the previous calculation decide on the worksheet.
    const bool hadOasOrEi = IsPresent(t1->GetAmount(T1::L_11300)) || IsPresent(t1->GetAmount(T1::L_11900));

    // 6. Reset of the slip-fed amounts, dependants counts.
    t1->SetAmount(T1::PENSION_TAX_DEDUCTED, st.pensionTaxDeducted);
    V::Clear(t1, kSlipFedLines);
    V::Clear(t1, kSupportTotals);
    for (const OwnEntry& e : kOwnEntries)
        t1->SetAmount(e.line, t1->GetAmount(e.own));
    t1->SetAmount(T1::SUPPORT_67830, t1->GetAmount(T1::OWN_SUPPORT_67830));
    t1->SetAmount(T1::SUPPORT_68150, t1->GetAmount(T1::OWN_SUPPORT_68150));
    t1->SetInt(T1::PENSION_ELECTION_KIND, 0);
    t1->SetInt(T1::TAX_EXEMPT_SLIP_INCOME, 0);
    t1->SetFlag(T1::FISHING_T4, false);
    t1->SetFlag(T1::QUEBEC_EMPLOYMENT, false);
    if (dependants) {
        t1->SetInt(T1::DEP_INFIRM_ADULTS, dependants->GetInfirmDependantsNumberNotUnderAge(18));
        t1->SetInt(T1::DEP_CHILDREN, dependants->GetDepChildrenNumberBetweenAges(0, 18));
        t1->SetInt(T1::DEP_INFIRM_ALL, dependants->GetInfirmDependantsNumberNotUnderAge(-1));
    }
    V::Set(sch3, TaxData_Sch3::L_17400, 0.0);
    V::Set(sch3, TaxData_Sch3::L_17600, 0.0);
    V::Set(sch9, TaxData_Sch9::SLIP_DONATIONS, 0.0);
    V::Set(sch9, TaxData_Sch9::SLIP_DONATIONS_K, 0.0);

    // 7. Advance payments of the Canada workers benefit.
    if (sch6)
        sch6->setACWBAmounts(st.rc210Box10, st.rc210Box11);

    const bool age65 = t1->GetAge() >= 65;

    // 8-9. Transfers, in slip order. RC62:
    V::Add(t1, T1::L_11700, st.rc62Box10);
    V::Add(t1, T1::L_21300, st.rc62Box12);

    // T3: other income with the death benefit above the exclusion, pensions.
    V::Add(t1, T1::L_13000, st.t3OtherIncomeNet + st.t3Box22 + FederalTax::DeathBenefitExcess(st.t3Box35));
    V::Add(t1, T1::L_11500, st.t3Box31);
    V::Add(t1, T1::L_45600, st.t3Box38);
    V::Add(t1, T1::SUPPORT_68100, st.t3Box26FlagC);
    if (auto* t936 = PassForms::Find<TaxData_T936New>(*this, FORM_T936)) {
        t936->SetAmount(TaxData_T936New::T3_BOX21, st.t3Box21);
        t936->SetAmount(TaxData_T936New::T3_BOX30, st.t3Box30);
    }
    if (sch3)
        sch3->SetAmount(TaxData_Sch3::L_17400, st.t3Box21Net);

    // T4.
    t1->SetAmount(T1::T4_EMPLOYMENT, st.t4Box14);
    t1->SetAmount(T1::L_10100, st.t4Box14);
    t1->SetAmount(T1::L_10120, st.t4Box42);
    V::Add(t1, T1::L_13000, st.t4Box66 + st.t4Box67);
    V::Add(t1, T1::L_10400, st.t4AmountQ);
    V::Add(t1, T1::L_20600, st.t4Box52);
    V::Add(t1, T1::L_20700, st.t4Box20);
    V::Add(t1, T1::L_21200, st.t4Box44);
    V::Add(t1, T1::L_24400, st.t4AmountJ);
    t1->SetAmount(T1::L_24900, st.t4Box91 + st.t4Box92 + st.t4AmountH + st.t4AmountI);
    V::Add(t1, T1::L_43700, st.t4Box22);
    // The exempt income of the slips (the T90 reports it) and the fishing T4.
    t1->SetInt(T1::TAX_EXEMPT_SLIP_INCOME, st.hasIndianExemptIncome ? 1 : 0);
    V::Add(t1, T1::TAX_EXEMPT_SLIP_AMOUNT, st.t4Box71 + st.t4Choice0Amount + st.t4Choice1Amount + st.t4Choice2Amount);
    t1->SetFlag(T1::FISHING_T4, st.t4SpecialFlagSeen);
    // T4 rows of other forms: housing (T1223), travel benefits (T2222),
    // security options (T691), insurable earnings (Schedule 13).
    if (auto* t1223 = PassForms::Find<CTaxData_T1223>(*this, FORM_T1223))
        t1223->SetAmount(CTaxData_T1223::HOUSING_BENEFIT, st.t4Box30);
    V::Add(t2222, CTaxData_T2222::SLIP_TRAVEL_NORTHERN, st.t4AmountG0);
    V::Add(t2222, CTaxData_T2222::SLIP_TRAVEL_INTERMEDIATE, st.t4AmountG1);
    if (auto* t691 = PassForms::Find<TaxData_T691New>(*this, FORM_T691)) {
        t691->SetAmount(TaxData_T691New::SECURITY_OPTIONS, st.t4Box91 + st.t4Box92 + st.t4AmountH + st.t4AmountI);
        t691->SetAmount(TaxData_T691New::SECURITY_OPTIONS_2, st.t4AmountH + st.t4Box91);
    }
    if (auto* sch13 = PassForms::Find<TaxData_Sch13>(*this, FORM_SCH13))
        if (!sch13->GetFlag(TaxData_Sch13::OWN_INSURABLE))
            sch13->SetAmount(TaxData_Sch13::T4_INSURABLE, st.t4Box24);
    if (sch9) {
        V::Add(sch9, TaxData_Sch9::SLIP_DONATIONS, st.t4Box46 - st.t4AmountK);
        V::Add(sch9, TaxData_Sch9::SLIP_DONATIONS_K, st.t4AmountK);
    }

    // T90 when exempt employment income is reported.
    auto* t90 = PassForms::Find<TaxData_T90>(*this, FORM_T90);
    const bool exempt = IsPositive(st.t4Box71) || st.hasIndianExemptIncome;
    if (exempt && !t90) {
        t90 = dynamic_cast<TaxData_T90*>(GetForm(FORM_T90, 0, true));
        ++result;
    }
    if (t90) {
        t90->SetAmount(TaxData_T90::EMPLOYMENT, st.t4Box71);
        t90->SetAmount(TaxData_T90::OTHER, st.t4apBox20Exempt);
        t90->SetFlag(TaxData_T90::EXEMPT_FLAG, exempt);
    }

    // The pension-plan form the slips call for.
    const int kind = electionKind(st);
    t1->SetInt(T1::PENSION_ELECTION_KIND, kind);
    result += EnsureCppForm(kind);
    const bool employment = IsPositive(t1->GetAmount(T1::L_10100));
    const bool choiceCode = st.t4Choice0Present || st.t4Choice1Present || st.t4Choice2Present;
    if (auto* rc381 = PassForms::Find<TaxData_RC381>(*this, FORM_RC381)) {
        rc381->SetFlag(TaxData_RC381::EMPLOYMENT_PRESENT, employment);
        rc381->SetAmount(TaxData_RC381::BOX_16, st.t4Box16);
        rc381->SetAmount(TaxData_RC381::BOX_16A, st.t4Box16A);
        rc381->SetAmount(TaxData_RC381::BOX_17, st.t4Box17);
        rc381->SetAmount(TaxData_RC381::BOX_17A, st.t4Box17A);
        rc381->SetFlag(TaxData_RC381::CPP_EXEMPT, st.t4CppExemptSeen);
        rc381->SetFlag(TaxData_RC381::QPP_EXEMPT, st.t4NoCppQuebecExemptSeen);
        rc381->SetInt(TaxData_RC381::CPP_SLIPS, st.t4CppSlipCount);
        rc381->SetInt(TaxData_RC381::QPP_SLIPS, st.t4NoCppQuebecSlipCount);
        rc381->SetFlag(TaxData_RC381::CHOICE_CODE_SEEN, choiceCode);
    }
    if (auto* sch8 = PassForms::Find<TaxData_Sch8_14>(*this, FORM_SCH8)) {
        sch8->SetFlag(TaxData_Sch8_14::EMPLOYMENT_PRESENT, employment);
        sch8->SetAmount(TaxData_Sch8_14::L_50340, st.t4Box16);
        sch8->SetAmount(TaxData_Sch8_14::L_50341, st.t4Box16A);
        sch8->SetFlag(TaxData_Sch8_14::CPP_EXEMPT, st.t4CppExemptSeen);
        sch8->SetInt(TaxData_Sch8_14::CPP_SLIPS, st.t4CppSlipCount);
        sch8->SetInt(TaxData_Sch8_14::OTHER_SLIPS, st.t4NoCppQuebecSlipCount);
        sch8->SetFlag(TaxData_Sch8_14::CHOICE_CODE_SEEN, choiceCode);
    }

    // EI premiums (T2204) and PPIP premiums.
    const bool quebecEmployment = IsPositive(st.t4Box14Quebec) || IsPositive(st.t4Box17) || IsPositive(st.t4Box17A);
    if (t2204) {
        t2204->SetAmount(TaxData_T2204_New::INSURABLE_EARNINGS, st.t4Box24);
        t2204->SetAmount(TaxData_T2204_New::PPIP_EARNINGS, st.t4Box24);
        t2204->SetAmount(TaxData_T2204_New::BOX14_NOT_EXEMPT, st.t4Box14 - st.t4Box14EIExempt);
        t2204->SetFlag(TaxData_T2204_New::ALL_EXEMPT, st.GetT4SlipCount() > 0 && st.t4AllEIExempt);
        t2204->SetAmount(TaxData_T2204_New::PREMIUMS_PAID, st.t4Box55 + st.t4Box18);
        t2204->SetAmount(TaxData_T2204_New::PPIP_PAID, st.t4Box55);
        t2204->SetFlag(TaxData_T2204_New::QUEBEC, quebecEmployment);
    }
    t1->SetAmount(T1::L_31205, std::min(province == 11 ? st.t4Box55 : 0.0, Tax2025::kPpipMax));
    if (quebecEmployment)
        t1->SetFlag(T1::QUEBEC_EMPLOYMENT, true);

    // T1212, and the worksheet for the social benefits repayment (by the OAS
    // and EI amounts of the previous calculation) or the deferred options.
    auto* t1212 = PassForms::Find<TaxData_T1212New>(*this, FORM_T1212);
    if (t1212)
        V::Add(t1, T1::L_10100, t1212->getF67910());
    if (hadOasOrEi || (t1212 && IsPresent(t1212->getF67910())))
        ws = dynamic_cast<TaxData_WS_D1*>(GetForm(FORM_WS_D1, 0, true));
    // Interest of T5 box 13 (and the slip's further interest amounts) reaches
    // line 12100 through the worksheet, which the slips alone do not call for.
    const double t5InterestGroup = st.t5Box13 + st.t5InterestB + st.t5InterestC + st.t5InterestD;
    // So do the dividends of the T5, T3 and T4PS slips.
    const bool dividends = IsPresent(st.t5Box10) || IsPresent(st.t5Box11) || IsPresent(st.t5Box24)
        || IsPresent(st.t5Box25) || IsPresent(st.t3Box32) || IsPresent(st.t3Box50) || IsPresent(st.t4psAmountB)
        || IsPresent(st.t4psAmountE);
    if (!ws && (IsPresent(t5InterestGroup) || dividends))
        ws = dynamic_cast<TaxData_WS_D1*>(GetForm(FORM_WS_D1, 0, true));

    // Emergency volunteers: the exempt amount counts as employment income.
    // Without a claim it is tax-exempt income of line 10105.
    if (IsPresent(t1->GetAmount(T1::VOLUNTEER_FIREFIGHTER_CLAIM)) || IsPresent(t1->GetAmount(T1::SEARCH_RESCUE_CLAIM)))
        V::Add(t1, T1::L_10100, st.t4Box87);
    else
        V::Add(t1, T1::L_10105, st.t4Box87);

    // T5: interest, pension annuities.
    t1->SetAmount(T1::SLIP_INTEREST, st.t5Interest);
    V::Add(t1, T1::L_11500, st.t5Box19Pension);
    V::Add(t1, T1::PENSION_INCOME_AMOUNT, st.t5Box19Pension);
    if (sch3)
        V::Add(sch3, TaxData_Sch3::L_17600, st.t5Box18);
    if (ws) {
        t5DividendRows(*this, ws);
        ws->SetAmount(TaxData_WS_D1::SLIP_OTHER_TAXABLE, st.t3Box32);
        ws->SetAmount(TaxData_WS_D1::SLIP_ELIGIBLE_TAXABLE, st.t3Box50);
        ws->SetAmount(TaxData_WS_D1::SLIP_INTEREST, t5InterestGroup + st.t5Box14 + st.t5Box19 + st.t5Box15 + st.t3Box25);
    }

    // Foreign income and tax of T3 and T5 slips.
    if (t2209) {
        V::Add(t2209, TaxData_T2209_2036::FOREIGN_NONBUSINESS_INCOME, st.t3Box25WithTaxPaid + st.t5Box15);
        V::Add(t2209, TaxData_T2209_2036::FOREIGN_NONBUSINESS_TAX, st.t3Box34 + st.t5Box16);
        V::Add(t2209, TaxData_T2209_2036::FOREIGN_BUSINESS_INCOME, st.t3Box24);
        V::Add(t2209, TaxData_T2209_2036::FOREIGN_BUSINESS_TAX, st.t3Box33);
    }

    // T4E.
    t1->SetAmount(T1::L_11900, st.t4eBox14Net);
    V::Add(t1, T1::L_11905, st.t4eBox37 + st.t4eAmountS);
    V::Add(t1, T1::TAX_EXEMPT_SLIP_AMOUNT, st.t4eBox18Exempt);
    V::Add(t1, T1::L_43700, st.t4eBox22 + st.t4eBox26);

    // PRPP.
    t1->SetAmount(T1::PRPP_EMPLOYER, st.prppEmployer);
    t1->SetAmount(T1::L_20810, st.prppEmployer);

    // T4RSP: annuities count as pension income at 65, RRSP income otherwise.
    V::Add(t1, T1::L_11500, st.t4rspBox16Qualifying + (age65 ? st.t4rspBox16 : 0.0));
    V::Add(t1, T1::PENSION_INCOME_AMOUNT, st.t4rspBox16Qualifying + (age65 ? st.t4rspBox16 : 0.0));
    t1->SetAmount(T1::UNDER65_RSP_ANNUITY, age65 ? 0.0 : st.t4rspBox16);
    V::Add(t1, T1::L_12900, st.t4rspBox18 + st.t4rspBox20 + st.t4rspBox22 + st.t4rspBox26 + st.t4rspBox28Income
                                + st.t4rspBox34 + (age65 ? 0.0 : st.t4rspBox16));
    V::Add(t1, T1::L_43700, st.t4rspBox30);
    // The amounts of the slips marked spousal go to the T2205.
    if (auto* t2205 = PassForms::Find<CTaxData_T2205>(*this, FORM_T2205))
        t2205->SetAmount(CTaxData_T2205::SLIP_AMOUNTS, st.t4rspSpousalAmounts);
    // The part of the minimum HBP and LLP repayments that the person reports
    // as income rather than designating it on Schedule 7 (the checks warn
    // when the two together fall short of the minimum).
    V::Add(t1, T1::L_12900, t1->GetAmount(T1::HBP_INCOME) + t1->GetAmount(T1::LLP_INCOME));

    // T4A(OAS) and T4A(P).
    t1->SetAmount(T1::L_11300, st.t4aoasBox18);
    t1->SetAmount(T1::L_14600, st.t4aoasBox21);
    t1->SetAmount(T1::OAS_OVERPAYMENT, st.t4aoasBox20);
    V::Add(t1, T1::L_43700, st.t4aoasBox22 + st.t4aoasBox23 + st.t4apBox22);
    t1->SetAmount(T1::L_11400, st.t4apBox20MinusBox18);
    t1->SetAmount(T1::L_11410, st.t4apBox16);
    V::Add(t1, T1::L_13000, st.t4apBox18);
    t1->SetFlag(T1::CPP_RETIREMENT, IsPositive(st.t4apBox14));
    V::Add(t1, T1::TAX_EXEMPT_SLIP_AMOUNT, st.t4apBox20Exempt);

    // T4A.
    V::Add(t1, T1::L_11500, st.t4aBox16 + st.t4aBox24Qualifying + st.t4aBox24);
    V::Add(t1, T1::PENSION_INCOME_AMOUNT, st.t4aBox16 + st.t4aBox24Qualifying + (age65 ? st.t4aBox24 : 0.0));
    V::Add(t1, T1::L_12500, st.t4aBox131);
    V::Add(t1, T1::L_13000, st.t4aBox18 + st.t4aBox28A + st.t4aNetResearchGrants + st.t4aBox118 + st.t4aBox119
                                + st.t4aBox127 + FederalTax::DeathBenefitExcess(st.t4aBox106) + st.t4aBox197
                                + st.t4aBox198 + st.t4aBox199 + st.t4aBox200 + st.t4aBox211);
    t1->SetAmount(T1::L_13010, st.t4aTaxableScholarships);
    V::Add(t1, T1::L_43700, st.t4aBox22);
    V::Add(t1, T1::L_20600, st.t4aBox34);
    V::Add(t1, T1::L_20700, st.t4aAmountX);
    t1->SetAmount(T1::INCOME_WITH_TAX_DEDUCTED, st.t4aIncomeWithTaxDeducted);
    V::Add(t2222, CTaxData_T2222::SLIP_TRAVEL_NORTHERN, st.t4aBox124Code0);
    V::Add(t2222, CTaxData_T2222::SLIP_TRAVEL_INTERMEDIATE, st.t4aBox124Code1);
    if (auto* t1172 = PassForms::Find<TaxData_T1172New>(*this, FORM_T1172))
        t1172->SetAmount(TaxData_T1172New::AIP, st.t4aBox40);

    // T4FHSA.
    t1->SetAmount(T1::L_12905, st.t4fhsaBox22 + st.t4fhsaBox26);
    t1->SetAmount(T1::L_12906, st.t4fhsaBox24 + st.t4fhsaBox28 + st.t4fhsaBox26Other);
    V::Add(t1, T1::L_43700, st.t4fhsaBox30);
    if (IsPositive(st.t4fhsaBox30))
        V::Add(t1, T1::INCOME_WITH_TAX_DEDUCTED, st.t4fhsaBox22 + st.t4fhsaBox24 + st.t4fhsaBox26 + st.t4fhsaBox26Other
                                                     + st.t4fhsaBox28);
    if (auto* sch15 = PassForms::Find<TaxData_Sch15>(*this, FORM_SCH15))
        sch15->SetAmount(TaxData_Sch15::CONTRIBUTIONS, st.t4fhsaBox18);

    // T2202: tuition and months on Schedule 11.
    if (auto* sch11 = PassForms::Find<TaxData_Sch11>(*this, FORM_SCH11)) {
        const double part = st.t2202PartTimeMonths, full = st.t2202FullTimeMonths;
        if ((IsPositive(part) && !sch11->GetFlag(TaxData_Sch11::PART_TIME_OWN))
            || part > sch11->GetAmount(TaxData_Sch11::L_32010))
            sch11->SetAmount(TaxData_Sch11::L_32010, part);
        if ((IsPositive(full) && !sch11->GetFlag(TaxData_Sch11::FULL_TIME_OWN))
            || full > sch11->GetAmount(TaxData_Sch11::L_32020))
            sch11->SetAmount(TaxData_Sch11::L_32020, full);
        const double fees = st.t2202TuitionPartTime + st.t2202TuitionOther;
        if (fees > sch11->GetAmount(TaxData_Sch11::L_32000))
            sch11->SetAmount(TaxData_Sch11::L_32000, fees);
    }

    // T5007 and social assistance.
    t1->SetAmount(T1::L_14400, st.t5007Box10);
    V::Add(t1, T1::TAX_EXEMPT_SLIP_AMOUNT, st.t5007Box10Exempt);
    V::Add(t1, T1::L_14500, st.t5007Box11);

    // T5013 slips: partnership income.
    // (the description the filer gave stays when no slip brings an amount)
    if (IsPresent(st.t5013AmountA + st.t5013AmountB + st.t5013AmountC + st.t5013AmountD))
        t1->SetText(T1::PARTNERSHIP_TEXT, QStringLiteral("Partnership Income/Loss from T5013 slip"));
    V::Add(t1, T1::L_12200, st.t5013AmountA + st.t5013AmountB + st.t5013AmountC + st.t5013AmountD);
    if (sch3)
        V::Add(sch3, TaxData_Sch3::L_17400, st.t5013Box151);

    // T4RIF: payments count as pension income at 65, other income before.
    V::Add(t1, T1::L_11500, st.t4rifBox16Qualifying + st.t4rifBox20Qualifying + (age65 ? st.t4rifBox16 + st.t4rifBox20 : 0.0));
    V::Add(t1, T1::PENSION_INCOME_AMOUNT, st.t4rifBox16Qualifying + st.t4rifBox20Qualifying
                                             + (age65 ? st.t4rifBox16 + st.t4rifBox20 : 0.0));
    V::Add(t1, T1::L_13000, age65 ? 0.0 : st.t4rifBox16 + st.t4rifBox20);
    V::Add(t1, T1::L_43700, st.t4rifBox28);
    V::Add(t1, T1::PENSION_INCOME_AMOUNT, age65 ? st.t3Box31 : 0.0);

    // T4PS: other employment income (box 31), other income (box 33), the
    // taxable dividends (boxes 25 and 35) through the worksheet, the capital
    // gains (boxes 30 and 38) on Schedule 3 and the foreign non-business
    // income (box 37) on the T2209.
    V::Add(t1, T1::L_10400, st.t4psAmountH);
    V::Add(t1, T1::L_13000, st.t4psAmountJ);
    if (ws) {
        V::Add(ws, TaxData_WS_D1::SLIP_ELIGIBLE_TAXABLE, st.t4psAmountB);
        V::Add(ws, TaxData_WS_D1::SLIP_OTHER_TAXABLE, st.t4psAmountE);
    }
    if (sch3)
        V::Add(sch3, TaxData_Sch3::L_17400, st.t4psAmountG + st.t4psAmountGFlagged + st.t4psAmountK);
    if (t2209)
        V::Add(t2209, TaxData_T2209_2036::FOREIGN_NONBUSINESS_INCOME, st.t4psAmountL);

    // T5006: the net cost of the labour-sponsored fund shares (line 41300).
    V::Add(t1, T1::L_41300, st.t5006NetA);

    // T4ARCA: the distributions, other amounts, purchase amounts and
    // contribution refunds are other income; the tax deducted (box 22).
    V::Add(t1, T1::L_13000, st.t4arcaAmountA + st.t4arcaAmountB + st.t4arcaAmountC + st.t4arcaAmountD);
    V::Add(t1, T1::L_43700, st.t4arcaAmountF);

    // NR4 (in Canadian dollars): the gross income is other income, the
    // non-resident tax withheld counts as tax deducted.
    V::Add(t1, T1::L_13000, st.nr4AmountA + st.nr4AmountB);
    V::Add(t1, T1::L_43700, st.nr4AmountC + st.nr4AmountD);

    // Manitoba shelter assistance.
    t1->SetAmount(T1::MB_SHELTER, st.mbShelterAmount);

    // Schedule 7 and RC383 for PRPP contributions.
    if (IsPositive(st.prppEmployeeCurrent) || IsPositive(st.prppEmployeePrior)) {
        if (auto* sch7 = dynamic_cast<TaxData_Sch7*>(GetForm(FORM_SCH7, 0, true))) {
            sch7->SetAmount(TaxData_Sch7::PRPP_CURRENT, st.prppEmployeeCurrent);
            sch7->SetAmount(TaxData_Sch7::PRPP_PRIOR, st.prppEmployeePrior);
        }
    }
    if (IsPositive(st.prppExemptCurrent) || IsPositive(st.prppExemptPrior))
        GetForm(FORM_RC383, 0, true);
    if (auto* rc383 = PassForms::Find<TaxData_RC383>(*this, FORM_RC383)) {
        double income = rc383->GetAmount(TaxData_RC383::EXEMPT_INCOME);
        income = std::max({income, st.t4Box71, st.t4Box88});
        rc383->SetAmount(TaxData_RC383::EXEMPT_INCOME, income);
        rc383->SetAmount(TaxData_RC383::EXEMPT_CONTRIB_1, st.prppExemptCurrent);
        rc383->SetAmount(TaxData_RC383::EXEMPT_CONTRIB_2, st.prppExemptPrior);
        rc383->Calculate01();
    }

    // T1032: veterans' benefits of a pensioner 65 or older.
    if (auto* t1032 = PassForms::Find<TaxData_T1032_New>(*this, FORM_T1032)) {
        if (t1->GetAge() > 64 && t1032->GetInt(TaxData_T1032_New::ROLE) == 0) {
            t1032->SetAmount(TaxData_T1032_New::VETERANS_BENEFIT, st.t4aBox128);
            t1032->SetAmount(TaxData_T1032_New::ELIGIBLE_2, st.t4arcaAmountD);
        }
    }

    // CPT20: the first six T4 slips.
    if (cpt20) {
        cpt20->clearEntry();
        QList<TaxFormEntry*> t4s;
        GetSlipEntriesOfType(SLIP_T4, t4s);
        int n = 0;
        for (TaxFormEntry* e : t4s) {
            if (!e->object || n >= 6)
                continue;
            const double box26 = e->object->GetAmount(TaxData_Slip_T4::BOX_26);
            cpt20->setEntryN(++n, IsPresent(box26) ? box26 : e->object->GetAmount(TaxData_Slip_T4::BOX_14),
                             e->object->GetAmount(TaxData_Slip_T4::BOX_16), e->object->GetAmount(TaxData_Slip_T4::BOX_16A),
                             e->object->GetAmount(TaxData_Slip_T4::BOX_17));
        }
    }

    // 10. The parties of a pension split.
    FillT1032Parties();

    // 11. Changed wizard data.
    if (ctx.changedWizard) {
        for (TaxWizardEntry* w : wizardData)
            if (w->record)
                w->record->RecalcOwnAmounts();
        ApplyWizardData(ctx.changedType);
    }

    // 12. The discounter note.
    t1->SetText(T1::DISCOUNTER_NOTE, QString());
    t1->SetInt(T1::OVERWRITE_STATUS, CReturnSettings::value(QStringLiteral("OverwriteStatus")).toInt());
    if (auto* rc71 = PassForms::Find<CTaxData_RC71>(*this, FORM_RC71)) {
        const QString code = CReturnSettings::value(QStringLiteral("DiscounterCode"));
        if (!code.isEmpty())
            rc71->SetText(CTaxData_RC71::DISCOUNTER_CODE, code);
        t1->SetText(T1::DISCOUNTER_NOTE, QStringLiteral("Discounter: ") + rc71->GetText(CTaxData_RC71::DISCOUNTER_CODE));
    }

    // 13. The income forms.
    PassIncomeForms::Calculate(*this, st);
    return result;
}
