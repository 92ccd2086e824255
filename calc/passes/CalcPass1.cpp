#include "IndividualTaxData.h"

#include "CalcFieldIds.h"
#include "CalcForms.h"
#include "CalcPassContext.h"
#include "PassFieldIds.h"
#include "PassIncomeForms.h"
#include "PassValues.h"
#include "SlipTotalsStruct.h"

#include <CTaxData_Form.h>
#include <FormTypes.h>
#include <TaxConstants2025.h>
#include <federal/FedAmount.h>
#include <federal/FederalTax.h>

#include <QSet>

namespace {
using V = PassValues;
namespace T1 = FormIds::T1;

// T1 amounts that the slip transfers fill; they start from 0 in every pass 1.
const int kSlipFedLines[] = {10100, 10120, 11300, 11400, 11410, 11500, 11700, 11900, 11905, 12500, 12900,
                             13000, 13010, 14400, 14500, 14600, 20600, 20700, 21200, 21300, 24400, 24900,
                             31205, 43700, 12905, 12906};

// Pension-plan election kind: 2 RC381 (QPP), 1 Schedule 8 (CPP), 0 none.
int electionKind(const SlipTotalsStruct& st)
{
    if (FedAmount::IsPositive(st.t4Box26NoCppQuebec) || FedAmount::IsPositive(st.t4Box17)
        || FedAmount::IsPositive(st.t4Box17A))
        return 2;
    if (FedAmount::IsPositive(st.t4Box26Cpp) || FedAmount::IsPositive(st.t4Box16)
        || FedAmount::IsPositive(st.t4Box16A))
        return 1;
    return 0;
}
}

// Pass 1 of the person calculation: the slips into the T1 and the forms, the
// rules that add forms, then the income forms.
int IndividualTaxData::CalcPass1(const CalcPassContext& ctx)
{
    int result = 0;
    CTaxData_Form* t1 = GetT1();

    // 1. Hooks.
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

    // 3. Slip totals.
    SlipTotalsStruct st;
    QSet<int> required;
    CalculateSlipTotals(st, required);

    // 5. Spouse information nobody can use.
    if (!CalcForms::T1CanClaimSpouse(t1) && !CalcForms::T1HasSpouse(t1))
        t1->SetAmount(T1::SpouseNetIncome, 0.0);

    // The worksheet for the social benefits repayment, by the OAS and EI
    // amounts of the previous calculation.
    if (FedAmount::IsPresent(t1->GetAmount(11300)) || FedAmount::IsPresent(t1->GetAmount(11900)))
        GetForm(FORM_WS_D1, 0, true);

    // 6. Reset of the slip-fed amounts.
    V::Clear(t1, kSlipFedLines);
    const bool age65 = CalcForms::T1AgeNotUnder65(t1);
    const bool quebec = province == 11;

    // 8/9. Transfers, in slip order.
    // RC62
    V::Set(t1, 11700, st.rc62Box10);
    V::Set(t1, 21300, st.rc62Box12);
    // T3: other income with the death benefit above the exclusion, pensions.
    V::Add(t1, 13000, st.t3OtherIncomeNet + st.t3Box22 + FederalTax::DeathBenefitExcess(st.t3Box35));
    V::Add(t1, 11500, st.t3Box31);
    // T4
    V::Set(t1, 10100, st.t4Box14);
    V::Set(t1, 10120, st.t4Box42);
    V::Add(t1, 13000, st.t4Box66 + st.t4Box67);
    V::Add(t1, 20600, st.t4Box52);
    V::Add(t1, 20700, st.t4Box20);
    V::Set(t1, 21200, st.t4Box44);
    V::Set(t1, 24400, st.t4AmountJ);
    V::Set(t1, 24900, st.t4Box91 + st.t4Box92 + st.t4AmountH + st.t4AmountI);
    V::Add(t1, 43700, st.t4Box22);

    // The pension-plan form the slips call for.
    const int kind = electionKind(st);
    t1->SetInt(T1::PensionElectionKind, kind);
    result += EnsureCppForm(kind);

    // PPIP premiums of Quebec residents, at most the year's maximum.
    V::Set(t1, 31205, quebec ? std::min(st.t4Box55, Tax2025::kPpipMax) : 0.0);

    // T90 when exempt employment income is reported.
    if (FedAmount::IsPositive(st.t4Box71) || st.hasIndianExemptIncome) {
        if (!HasForm(FORM_T90)) {
            GetForm(FORM_T90, 0, true);
            ++result;
        }
    }

    // Emergency volunteers: the exempt amount counts as employment income.
    if (t1->GetInt(PassIds::T1FirefighterClaim) != 0 || t1->GetInt(PassIds::T1SearchRescueClaim) != 0)
        V::Add(t1, 10100, st.t4Box87);

    // T5: pensions (annuities) and interest.
    V::Add(t1, 11500, st.t5Box19Pension);
    t1->SetAmount(PassIds::T1SlipInterest, st.t5Interest);
    // T4E
    V::Set(t1, 11900, st.t4eBox14Net);
    V::Set(t1, 11905, std::max(t1->GetAmount(11905), st.t4eBox37 + st.t4eAmountS));
    V::Add(t1, 43700, st.t4eBox22 + st.t4eBox26);
    // T4RSP: annuities count as pension income at 65.
    V::Add(t1, 11500, st.t4rspBox16Qualifying + (age65 ? st.t4rspBox16 : 0.0));
    V::Add(t1, 12900, st.t4rspBox18 + st.t4rspBox20 + st.t4rspBox22 + st.t4rspBox26 + st.t4rspBox28Income
                          + st.t4rspBox34 + (age65 ? 0.0 : st.t4rspBox16));
    V::Add(t1, 43700, st.t4rspBox30);
    // T4A(OAS) and T4A(P)
    V::Set(t1, 11300, st.t4aoasBox18);
    V::Set(t1, 14600, st.t4aoasBox21);
    V::Add(t1, 43700, st.t4aoasBox22 + st.t4aoasBox23 + st.t4apBox22);
    V::Set(t1, 11400, st.t4apBox20MinusBox18);
    V::Set(t1, 11410, st.t4apBox16);
    V::Add(t1, 13000, st.t4apBox18);
    // T4A
    V::Add(t1, 11500, st.t4aBox16 + st.t4aBox24Qualifying);
    V::Set(t1, 12500, st.t4aBox131);
    V::Add(t1, 13000, st.t4aBox18 + st.t4aBox28A + st.t4aNetResearchGrants + st.t4aBox118 + st.t4aBox119
                          + st.t4aBox127 + FederalTax::DeathBenefitExcess(st.t4aBox106) + st.t4aBox197
                          + st.t4aBox198 + st.t4aBox199 + st.t4aBox200 + st.t4aBox211);
    V::Set(t1, 13010, st.t4aTaxableScholarships);
    V::Add(t1, 43700, st.t4aBox22);
    V::Add(t1, 20600, st.t4aBox34);
    V::Add(t1, 20700, st.t4aAmountX);
    // T4FHSA
    V::Set(t1, 12905, st.t4fhsaBox22 + st.t4fhsaBox26);
    V::Set(t1, 12906, st.t4fhsaBox24 + st.t4fhsaBox28 + st.t4fhsaBox26Other);
    V::Add(t1, 43700, st.t4fhsaBox30);
    // T5007
    V::Set(t1, 14400, st.t5007Box10);
    V::Set(t1, 14500, st.t5007Box11);
    // T4RIF
    V::Add(t1, 11500, st.t4rifBox16Qualifying + st.t4rifBox20Qualifying
                          + (age65 ? st.t4rifBox16 + st.t4rifBox20 : 0.0));
    V::Add(t1, 13000, age65 ? 0.0 : st.t4rifBox16 + st.t4rifBox20);
    V::Add(t1, 43700, st.t4rifBox28);
    // Pension income that qualifies for the pension amount.
    const double eligiblePension = st.t4aBox16 + st.t4aBox24Qualifying + st.t4rspBox16Qualifying
        + st.t4rifBox16Qualifying + st.t4rifBox20Qualifying
        + (age65 ? st.t3Box31 + st.t5Box19Pension + st.t4rspBox16 + st.t4rifBox16 + st.t4rifBox20 : 0.0);
    t1->SetAmount(T1::EligiblePensionIncome, FedAmount::Round(eligiblePension));

    // 11. Changed wizard data.
    if (ctx.changedWizard) {
        for (TaxWizardEntry* w : wizardData)
            if (w->record)
                w->record->RecalcOwnAmounts();
        ApplyWizardData(ctx.changedType);
    }

    // 13. The income forms.
    PassIncomeForms::Calculate(*this, st);
    return result;
}
