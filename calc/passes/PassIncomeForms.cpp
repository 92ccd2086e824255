#include "PassIncomeForms.h"

#include "IndividualTaxData.h"
#include "PassForms.h"
#include "PassValues.h"
#include "SlipTotalsStruct.h"

#include <Amounts.h>
#include <federal/FederalTax.h>
#include <CString.h>
#include <CTaxData_T5013.h>
#include <FormTypes.h>
#include <TaxConstants2025.h>
#include <TaxData_Sch3.h>
#include <TaxData_T1163New.h>
#include <TaxData_T1170.h>
#include <TaxData_T1212New.h>
#include <TaxData_T1New.h>
#include <TaxData_T2017New.h>
#include <TaxData_T2042New.h>
#include <TaxData_T2043.h>
#include <TaxData_T2091.h>
#include <TaxData_T2121New.h>
#include <TaxData_T2125_New.h>
#include <TaxData_T776New.h>
#include <TaxData_WS_D1.h>
#include <CTaxData_T2205.h>

namespace {
using V = PassValues;
using T1 = TaxData_T1New;
using Amounts::IsPositive;
using Amounts::IsPresent;

// Gross and net lines of the T1 by kind of income.
struct LinePair {
    int gross;
    int net;
};
const LinePair kRental{T1::L_12599, T1::L_12600};
const LinePair kBusiness{T1::L_13499, T1::L_13500};
const LinePair kProfessional{T1::L_13699, T1::L_13700};
const LinePair kCommission{T1::L_13899, T1::L_13900};
const LinePair kFishing{T1::L_14299, T1::L_14300};
// T5013 section kinds (the section's marker) and the lines they feed.
const LinePair kSectionLines[7] = {{0, 0}, kBusiness, kProfessional, kCommission, {T1::L_14099, 0}, kFishing, kRental};
const int kFarmSection = 4;

void addPair(T1* t1, const LinePair& l, double gross, double net)
{
    V::Add(t1, l.gross, gross);
    if (l.net)
        V::Add(t1, l.net, net);
}

QString personName(const IndividualTaxData& p)
{
    return (p.GetFirstName() + QLatin1Char(' ') + QString(p.GetLastName())).trimmed();
}

// Net farming income (line 14100) from the farm-loss accumulator L: with the
// restricted-farm-loss choice a loss beyond 2,500 is deductible as 2,500 plus
// half of the excess, at most 17,500.
void netFarmingIncome(T1* t1, double loss)
{
    bool choiceKept = false;
    const double line14100 = FederalTax::RestrictedFarmLoss(loss, t1->GetInt(T1::FARM_LOSS_CLAIM) != 0, &choiceKept);
    if (!choiceKept)
        t1->SetInt(T1::FARM_LOSS_CLAIM, 0);
    t1->SetAmount(T1::L_14100, Amounts::RoundCents(line14100));
}
}

void PassIncomeForms::Calculate(IndividualTaxData& p, const SlipTotalsStruct& st)
{
    auto* t1 = dynamic_cast<T1*>(p.GetT1());
    if (!t1)
        return;

    // 1. Reset of the income lines; the running rental total starts from the
    // net rental income of the previous calculation.
    t1->SetAmount(kRental.gross, 0.0);
    double runningRental = t1->GetAmount(kRental.net);
    t1->SetAmount(T1::NET_RENTAL, runningRental);
    t1->SetAmount(kRental.net, 0.0);
    t1->SetAmount(kBusiness.gross, st.t3Box24Unflagged);
    t1->SetAmount(kBusiness.net, st.t3Box24Unflagged);
    for (const LinePair& l : {kProfessional, kCommission, kFishing}) {
        t1->SetAmount(l.gross, 0.0);
        t1->SetAmount(l.net, 0.0);
    }
    t1->SetAmount(T1::L_14099, 0.0);
    t1->SetAmount(T1::L_14100, 0.0);
    double farmLoss = 0.0;
    t1->CalculateLine213ByWorkSheet();

    // 2. Partnership forms (T5013): each filled section feeds its lines. The
    // fishing activities are counted for the checks (T5013 forms with
    // fishing income and T2121 forms).
    int fishingActivities = 0;
    for (CTaxData_T5013* f : PassForms::All<CTaxData_T5013>(p, FORM_T5013)) {
        f->SetInt(CTaxData_T5013::PROVINCE, p.province);
        f->SetText(CTaxData_T5013::SIN, t1->GetText(T1::SIN));
        f->Calculate01();
        fishingActivities += f->HaveFishIncome();
        for (int i = 0; i < f->GetRowCount(CTaxData_T5013::SECTIONS); ++i) {
            const FieldValues* row = f->GetRow(CTaxData_T5013::SECTIONS, i);
            const int kind = row ? row->intValue(CTaxData_T5013::SEC_MARKER) : 0;
            if (kind <= 0 || kind > 6)
                continue;
            const double gross = row->amount(CTaxData_T5013::SEC_GROSS);
            const double net = row->amount(CTaxData_T5013::SEC_NET);
            addPair(t1, kSectionLines[kind], gross, net);
            if (kind == kFarmSection)
                farmLoss += net;
        }
    }

    // 3-4. T1212 and T2043.
    if (auto* f = PassForms::Find<TaxData_T1212New>(p, FORM_T1212)) {
        f->Calculate01();
        t1->SetAmount(T1::T1212_RESULT, f->getF67910());
    }
    if (auto* f = PassForms::Find<TaxData_T2043>(p, FORM_T2043)) {
        f->Calculate01();
        t1->SetAmount(T1::L_47556, f->GetAmount(TaxData_T2043::L_47556));
    } else {
        t1->SetAmount(T1::L_47556, 0.0);
    }

    // 5. Rental (T776): each form sees the rental income of the return so far.
    for (TaxData_T776New* f : PassForms::All<TaxData_T776New>(p, FORM_T776)) {
        f->SetText(TaxData_T776New::FULL_NAME, personName(p));
        f->SetText(TaxData_T776New::SIN, t1->GetText(T1::SIN));
        f->SetAmount(TaxData_T776New::TOTAL_RENTAL, runningRental);
        const double before = f->GetAmount(TaxData_T776New::YOUR_SHARE);
        f->Calculate01();
        const double net = f->GetAmount(TaxData_T776New::YOUR_SHARE);
        addPair(t1, kRental, f->GetAmount(TaxData_T776New::GROSS_INCOME), net);
        runningRental += net - before;
    }

    // 6-7. Farming (T1163, then T2042): the nets go to the farm-loss accumulator.
    for (TaxData_T1163New* f : PassForms::All<TaxData_T1163New>(p, FORM_T1163)) {
        f->SetText(TaxData_T1163New::FIRST_NAME, p.GetFirstName());
        f->SetText(TaxData_T1163New::LAST_NAME, QString(p.GetLastName()));
        f->SetText(TaxData_T1163New::SIN, t1->GetText(T1::SIN));
        f->Calculate01();
        V::Add(t1, T1::L_14099, f->GetAmount(TaxData_T1163New::GROSS_INCOME));
        farmLoss += f->GetAmount(TaxData_T1163New::YOUR_SHARE);
    }
    for (TaxData_T2042New* f : PassForms::All<TaxData_T2042New>(p, FORM_T2042)) {
        f->SetText(TaxData_T2042New::FIRST_NAME, p.GetFirstName());
        f->SetText(TaxData_T2042New::LAST_NAME, QString(p.GetLastName()));
        f->SetText(TaxData_T2042New::SIN, t1->GetText(T1::SIN));
        f->SetText(TaxData_T2042New::POSTCODE, t1->GetText(T1::MAIL_POSTCODE));
        f->Calculate01();
        V::Add(t1, T1::L_14099, f->GetAmount(TaxData_T2042New::GROSS_INCOME));
        farmLoss += f->GetAmount(TaxData_T2042New::YOUR_SHARE);
    }
    // 8. Net farming income and the restricted farm loss.
    t1->SetAmount(T1::NET_FARMING_INCOME, Amounts::RoundCents(farmLoss));
    netFarmingIncome(t1, Amounts::RoundCents(farmLoss));

    // 9. Fishing (T2121).
    for (TaxData_T2121New* f : PassForms::All<TaxData_T2121New>(p, FORM_T2121)) {
        f->SetText(TaxData_T2121New::FIRST_NAME, p.GetFirstName());
        f->SetText(TaxData_T2121New::LAST_NAME, QString(p.GetLastName()));
        f->Calculate01();
        addPair(t1, kFishing, f->GetAmount(TaxData_T2121New::GROSS_INCOME), f->GetAmount(TaxData_T2121New::YOUR_SHARE));
        ++fishingActivities;
    }
    t1->SetInt(T1::FISHING_ACTIVITIES, fishingActivities);

    // 10-11. T2125: commission forms first, then business and professional
    // forms by their kind of income (another kind feeds no line).
    for (int type : {int(FORM_T2125_COMMISSION), int(FORM_T2125)}) {
        for (TaxData_T2125_New* f : PassForms::All<TaxData_T2125_New>(p, type)) {
            f->SetText(TaxData_T2125_New::FULL_NAME, QString(t1->ConstructFullName()));
            f->SetText(TaxData_T2125_New::SIN, t1->GetText(T1::SIN));
            f->SetText(TaxData_T2125_New::POSTCODE, t1->GetText(T1::MAIL_POSTCODE));
            f->Calculate01();
            const int kind = type == FORM_T2125_COMMISSION ? 2 : f->GetInt(TaxData_T2125_New::BUSINESS_OR_PROFESSIONAL);
            const LinePair* lines = kind == 0 ? &kBusiness : kind == 1 ? &kProfessional : nullptr;
            if (type == FORM_T2125_COMMISSION)
                lines = &kCommission;
            if (lines)
                addPair(t1, *lines, f->GetAmount(TaxData_T2125_New::GROSS_SALES), f->GetAmount(TaxData_T2125_New::YOUR_SHARE));
        }
    }

    // 12. Principal residence (T2091): the gains left after the exemption, by
    // whether the exemption covers the whole gain.
    double gainsExempt = 0.0, gainsOther = 0.0;
    for (int type : {int(FORM_T2091_WS), int(FORM_T2091)}) {
        for (TaxData_T2091* f : PassForms::All<TaxData_T2091>(p, type)) {
            f->SetText(TaxData_T2091::FULL_NAME, QString(t1->ConstructFullName()));
            f->SetText(TaxData_T2091::SIN, t1->GetText(T1::SIN));
            f->Calculate01();
            (f->GetInt(TaxData_T2091::FULLY_EXEMPT) != 0 ? gainsExempt : gainsOther) += f->GetAmount(TaxData_T2091::GAIN);
        }
    }
    if (IsPresent(gainsExempt + gainsOther))
        p.GetForm(FORM_SCH3, 0, true);

    // 13-14. T2017 and T1170.
    auto* t2017 = PassForms::Find<TaxData_T2017New>(p, FORM_T2017);
    if (t2017) {
        t2017->Calculate01();
        if (IsPresent(t2017->GetAmount(TaxData_T2017New::RESULT)))
            p.GetForm(FORM_SCH3, 0, true);
    }
    auto* t1170 = PassForms::Find<TaxData_T1170>(p, FORM_T1170);
    if (t1170)
        t1170->Calculate01();
    t1->SetAmount(T1::T1170_AMOUNT, t1170 ? t1170->getF67890() : 0.0);

    // 15. Schedule 3 and the taxable capital gains (line 12700).
    const double otherGains = t1->GetAmount(T1::OTHER_CAPITAL_GAINS);
    if (auto* sch3 = PassForms::Find<TaxData_Sch3>(p, FORM_SCH3)) {
        sch3->SetInt(TaxData_Sch3::DECEASED, t1->IsDeceased() ? 1 : 0);
        sch3->SetAmount(TaxData_Sch3::T2091_SUM_1, gainsExempt);
        sch3->SetAmount(TaxData_Sch3::T2091_SUM_2, gainsOther);
        const int t1170Pairs[3][2] = {{TaxData_T1170::LISTED_TAXABLE_GAIN, TaxData_T1170::LISTED_PROCEEDS},
                                      {TaxData_T1170::ECO_LAND_TAXABLE_GAIN, TaxData_T1170::ECO_LAND_PROCEEDS},
                                      {TaxData_T1170::OTHER_TAXABLE_GAIN, TaxData_T1170::OTHER_PROCEEDS}};
        const int sch3T1170[6] = {TaxData_Sch3::T1170_1, TaxData_Sch3::T1170_2, TaxData_Sch3::T1170_3,
                                  TaxData_Sch3::T1170_4, TaxData_Sch3::T1170_5, TaxData_Sch3::T1170_6};
        for (int i = 0; i < 3; ++i) {
            const bool companion = t1170 && IsPositive(t1170->GetAmount(t1170Pairs[i][1]));
            sch3->SetAmount(sch3T1170[i], companion ? t1170->GetAmount(t1170Pairs[i][0]) : 0.0);
        }
        const int more[3] = {TaxData_T1170::TOTAL_GIFT_GAINS, TaxData_T1170::GAINS_NOT_TAXED, TaxData_T1170::L_67890};
        for (int i = 0; i < 3; ++i)
            sch3->SetAmount(sch3T1170[3 + i], t1170 ? t1170->GetAmount(more[i]) : 0.0);
        sch3->SetAmount(TaxData_Sch3::T2017_AMOUNT, t2017 ? t2017->GetAmount(TaxData_T2017New::RESULT) : 0.0);
        sch3->CalculateBeforeLine193();
        sch3->CalculateTaxableCapGain();
        t1->SetAmount(T1::MORTGAGE_FORECLOSURE, sch3->getMortgageForClosureAndConditionSale());
        const double sum = Amounts::RoundCents(sch3->GetAmount(TaxData_Sch3::TAXABLE_GAIN) + otherGains);
        t1->SetAmount(T1::L_12700, IsPositive(sum) || t1->IsDeceased() ? sum : 0.0);
    } else {
        t1->SetAmount(T1::MORTGAGE_FORECLOSURE, 0.0);
        t1->SetAmount(T1::L_12700, otherGains);
    }

    // 16. The supporting entries of investment income and expenses made
    // under the T1's lines.
    V::Add(t1, T1::SUPPORT_68080, t1->GetAmount(T1::OWN_SUPPORT_68080));
    V::Add(t1, T1::SUPPORT_68100, t1->GetAmount(T1::OWN_SUPPORT_68100));
    V::Add(t1, T1::SUPPORT_68110, t1->GetAmount(T1::OWN_SUPPORT_68110));

    // 17. Dividends, interest and carrying charges. Line 12200 keeps what
    // the filer entered and the T5013 slips brought.
    const double slipInterest = t1->GetAmount(T1::SLIP_INTEREST);
    if (auto* ws = PassForms::Find<TaxData_WS_D1>(p, FORM_WS_D1)) {
        ws->Calculate01();
        t1->SetAmount(T1::L_12010, ws->getF12010());
        t1->SetAmount(T1::L_12000, ws->getF12000());
        t1->SetAmount(T1::L_12100, Amounts::RoundCents(ws->GetAmount(TaxData_WS_D1::INTEREST) + slipInterest));
        t1->SetAmount(T1::L_22100, ws->GetAmount(TaxData_WS_D1::L_22100));
    } else {
        t1->SetAmount(T1::L_12000, 0.0);
        t1->SetAmount(T1::L_12010, 0.0);
        t1->SetAmount(T1::L_12100, slipInterest);
        t1->SetAmount(T1::L_22100, 0.0);
    }

    // 18. Spousal RRSP income (T2205) of this person, the annuitant: the
    // amount attributed to the contributor comes out of this return (pass 2
    // moves it out of lines 12900, 11500 and 13000), its RRIF part by this
    // person's age group. The spouse data exchange adds the same amounts to
    // the contributor's working amounts.
    if (auto* f = PassForms::Find<CTaxData_T2205>(p, FORM_T2205)) {
        f->SetText(CTaxData_T2205::TAX_YEAR, QStringLiteral("2025"));
        f->SetText(CTaxData_T2205::FULL_NAME, QString(t1->ConstructFullName()));
        f->SetText(CTaxData_T2205::SIN, t1->GetText(T1::SIN));
        f->SetText(CTaxData_T2205::SPOUSE_SIN, t1->GetText(T1::SPOUSE_SIN));
        f->Calculate01();
        t1->SetAmount(TaxData_T1New::T2205_DEDUCTION, -f->GetAmount(CTaxData_T2205::CONTRIBUTOR_AMOUNT));
        V::Add(t1, t1->GetAge() >= 65 ? TaxData_T1New::T2205_INCOME_65 : TaxData_T1New::T2205_INCOME_UNDER_65,
               -f->GetAmount(CTaxData_T2205::INCOME_AMOUNT));
    }

    // 19. The province of self-employment.
    t1->SetInt(T1::PROV_SELF_EMPLOYED, p.HasSelfEmploymentForms() ? t1->getMainTaxProvince() : 0);

    // 20. What a couple's optimisation moved to this return (what-if values,
    // never saved): interest joins line 12100, capital gains join the gains
    // at the inclusion rate.
    const double sharedInterest = t1->GetAmount(T1::SHARED_INTEREST_ADJ);
    if (sharedInterest != 0.0)
        t1->SetAmount(T1::L_12100, Amounts::RoundCents(t1->GetAmount(T1::L_12100) + sharedInterest));
    const double sharedGains = t1->GetAmount(T1::SHARED_CAPGAIN_ADJ);
    if (sharedGains != 0.0)
        t1->SetAmount(T1::L_12700, Amounts::RoundCents(t1->GetAmount(T1::L_12700)
                                                       + Amounts::RoundCents(sharedGains * Tax2025::kCapitalGainsInclusion)));
}
