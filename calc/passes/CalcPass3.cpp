#include "IndividualTaxData.h"

#include "CalcPassContext.h"
#include "PassForms.h"

#include <Amounts.h>
#include <DependantInfoStruct.h>
#include <FormTypes.h>
#include <federal/FederalTax.h>
#include <TaxConstants2025.h>
#include <TaxData_Sch11.h>
#include <TaxData_Sch12_2016.h>
#include <TaxData_Sch2.h>
#include <TaxData_Sch5.h>
#include <TaxData_T1206New.h>
#include <STRUCT_TAX_STAIRS_JURISDICTION.h>
#include <TaxData_T1New.h>

#include <algorithm>

namespace {
using T1 = TaxData_T1New;
// The federal non-refundable credits that come before the tuition amount
// (T1 lines 77 to 100 and the student loan interest).
const int kCreditsBeforeTuition[] = {T1::L_30000, T1::L_30100, T1::L_30300, T1::L_30400, T1::L_30425,
                                     T1::L_30450, T1::L_30500, T1::L_30800, T1::L_31000, T1::L_31200,
                                     T1::L_31205, T1::L_31210, T1::L_31215, T1::L_31217, T1::L_31220, T1::L_31240,
                                     T1::L_31260, T1::L_31270, T1::L_31285, T1::L_31300, T1::L_31400,
                                     T1::L_31600};

// What the household's dependants can transfer: the disability amount of
// each dependant with the disability credit, less the part the dependant's
// taxable income (its net income here) uses beyond its basic personal amount
// (Federal Worksheet, line 31800); and 5,000 of tuition for each child or
// grandchild (Schedule 11). Without a dependant of the kind, the limit is the
// one of a single dependant.
void transferLimits(const DependantInfoStruct* deps, TaxData_T1New* t1)
{
    double disability = 0.0;
    int disabled = 0, children = 0;
    for (int i = 0; deps && i < deps->nCount; ++i) {
        const DependantInfo& d = deps->pData[i];
        if (!d.IsUsed())
            continue;
        if (d.IsChild())
            ++children;
        if (!(d.flag & DEP_FLAG_DISABILITY_CREDIT))
            continue;
        ++disabled;
        const int age = d.AgeAtYearEnd(DependantInfoStruct::TaxYear);
        const double line8 = FederalTax::DisabilityAmount(age >= 0 && age < 18, 0.0);
        const double line12 = std::max(0.0, line8 + FederalTax::BasicPersonalAmount(d.amount) - std::max(0.0, d.amount));
        disability += std::min(line8, line12);
    }
    t1->SetAmount(T1::LIMIT_31800, disabled ? Amounts::RoundCents(disability) : FederalTax::DisabilityAmount(true, 0.0));
    t1->SetAmount(T1::LIMIT_32400, Tax2025::kTuitionTransferMax * std::max(1, children));
    bool recorded = false;
    for (int i = 0; deps && i < deps->nCount; ++i)
        recorded = recorded || deps->pData[i].IsUsed();
    t1->SetInt(T1::LIMIT_30499, recorded ? deps->GetInfirmDependentNumberUnderAge18() : -1);
    // The amounts a couple shares start from the whole limit; the spouse data
    // exchange lowers the spouse's by the taxpayer's claim.
    t1->SetAmount(T1::LIMIT_31270, Tax2025::kHomeBuyersMax);
    for (int k = 0; k < 6; ++k)
        t1->SetAmount(T1::LIMIT_ADOPTION_1 + k, Tax2025::kAdoptionMax);
}
}

// Pass 3 of the person calculation: the day counts, the spouse and dependant
// amounts (Schedule 5), tuition (Schedule 11), home accessibility
// (Schedule 12) and the preparation of Schedule 2.
int IndividualTaxData::CalcPass3(const CalcPassContext& ctx)
{
    auto* t1 = dynamic_cast<T1*>(GetT1());
    if (!t1)
        return 0;

    // 1. Day counts.
    t1->SetAmount(T1::DAYS_IN_YEAR, ctx.daysInYear);
    t1->SetAmount(T1::BANKRUPT_DAYS, ctx.bankruptDays);
    t1->SetAmount(T1::RESIDENT_DAYS, ctx.residentDays);
    t1->SetAmount(T1::PRORATION_DAYS, std::min(ctx.residentDays, ctx.bankruptDays));
    transferLimits(dependants, t1);

    // 2. Schedule 5.
    if (auto* sch5 = PassForms::Find<TaxData_Sch5>(*this, FORM_SCH5)) {
        sch5->SetFlag(TaxData_Sch5::HAS_SPOUSE, t1->HasSpouse());
        sch5->SetFlag(TaxData_Sch5::CAN_CLAIM, t1->CanClaimSpouse());
        sch5->SetAmount(TaxData_Sch5::NET_INCOME, t1->GetAmount(T1::L_23600));
        sch5->SetAmount(TaxData_Sch5::SPOUSE_NET_INCOME, t1->getSpouseNetIncForSpouseCredit(true));
        sch5->Calculate01();
        t1->SetAmount(T1::L_30300, sch5->GetAmount(TaxData_Sch5::L_30300));
        t1->SetAmount(T1::L_30400, sch5->GetAmount(TaxData_Sch5::L_30400));
        t1->SetAmount(T1::L_30425, sch5->GetAmount(TaxData_Sch5::L_30425));
        t1->SetAmount(T1::L_30450, sch5->GetAmount(TaxData_Sch5::L_30450));
    } else {
        t1->SetAmount(T1::L_30300, 0.0);
        t1->SetAmount(T1::L_30400, 0.0);
        t1->SetAmount(T1::L_30425, 0.0);
        t1->SetAmount(T1::L_30450, 0.0);
    }

    // 3. Schedule 11: line 11 is the taxable income, or the tax on it over
    // 14.5% once the previous value was above the first bracket.
    if (auto* sch11 = PassForms::Find<TaxData_Sch11>(*this, FORM_SCH11)) {
        const double tax = t1->GetAmount(T1::TAX_ON_INCOME);
        sch11->SetAmount(TaxData_Sch11::TAX_AMOUNT, tax);
        double income = Amounts::Exceeds(sch11->GetAmount(TaxData_Sch11::INCOME_FIELD), Tax2025::kFirstBracketTop)
            ? Amounts::RoundCents(tax / Tax2025::kLowestRate)
            : t1->GetAmount(T1::L_26000);
        if (FindForm(FORM_T1206))
            income += t1->GetAmount(T1::T1206_AMOUNT);
        sch11->SetAmount(TaxData_Sch11::INCOME_FIELD, std::max(0.0, income));
        sch11->SetFlag(TaxData_Sch11::TRAINING_ALLOWED, t1->isClaimAllowed(0, T1::L_45350));
        double before = 0.0;
        for (int line : kCreditsBeforeTuition)
            before += t1->GetAmount(line);
        sch11->SetAmount(TaxData_Sch11::CREDITS_BEFORE, Amounts::RoundCents(before));
        sch11->Calculate01();
        t1->SetAmount(T1::L_32300, sch11->GetAmount(TaxData_Sch11::L_32300));
        t1->SetAmount(T1::L_45350, sch11->GetAmount(TaxData_Sch11::L_45350));
    } else {
        t1->SetAmount(T1::L_32300, 0.0);
        t1->SetAmount(T1::L_45350, 0.0);
    }

    // 4. Schedule 12, home accessibility expenses.
    if (auto* sch12 = PassForms::Find<TaxData_Sch12_2016>(*this, FORM_SCH12_2016)) {
        sch12->Calculate01();
        t1->SetAmount(T1::L_31285, sch12->GetAmount(TaxData_Sch12_2016::L_31285));
    } else {
        t1->SetAmount(T1::L_31285, 0.0);
    }

    // 5. Schedule 2: the spouse's income its transfers are weighed against.
    if (auto* sch2 = PassForms::Find<TaxData_Sch2>(*this, FORM_SCH2)) {
        double spouseTax = 0.0;
        sch2->SetAmount(TaxData_Sch2::SPOUSE_TAX,
                        T1::m_taxStairs.CalcAlgoForSpouseF260S2(t1->GetAmount(T1::SPOUSE_TAXABLE_INCOME), &spouseTax));
        sch2->SetAmount(TaxData_Sch2::SPOUSE_TAX_2, spouseTax);
        sch2->SetFlag(TaxData_Sch2::SPOUSE_65, t1->IsSpouseAgeNotUnder65());
        sch2->SetFlag(TaxData_Sch2::SPOUSE_18, t1->IsSpouseAgeNotUnder18());
        sch2->SetFlag(TaxData_Sch2::CAN_CLAIM, t1->canClaimSch2());
    }
    return 0;
}
