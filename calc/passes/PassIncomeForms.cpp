#include "PassIncomeForms.h"

#include "CalcFieldIds.h"
#include "IndividualTaxData.h"
#include "PassFieldIds.h"
#include "PassValues.h"
#include "SlipTotalsStruct.h"

#include <CTaxData_Form.h>
#include <FormTypes.h>
#include <federal/FedAmount.h>
#include <federal/FederalTax.h>
#include <federal/ScheduleCalc.h>

namespace {
using V = PassValues;

// Gross and net lines of the T1 by self-employment kind.
struct LinePair {
    int gross;
    int net;
};
const LinePair kBusiness{13499, 13500};
const LinePair kProfessional{13699, 13700};
const LinePair kCommission{13899, 13900};
const LinePair kFarming{14099, 14100};
const LinePair kFishing{14299, 14300};
const LinePair kRental{12599, 12600};

// Adds every form of the type into the line pair; returns the sum of the nets.
double addForms(IndividualTaxData& p, int type, CTaxData_Form* t1, const LinePair& lines, bool addNet = true)
{
    QList<TaxFormEntry*> entries;
    p.GetFormEntriesOfType(type, entries);
    double net = 0.0;
    for (TaxFormEntry* e : entries) {
        if (!e->object)
            continue;
        e->object->setMainTaxProvince(p.province);
        V::Add(t1, lines.gross, e->object->GetAmount(PassIds::SeGross));
        net += e->object->GetAmount(PassIds::SeNet);
    }
    if (addNet)
        V::Add(t1, lines.net, net);
    return net;
}
}

void PassIncomeForms::Calculate(IndividualTaxData& p, const SlipTotalsStruct& st)
{
    CTaxData_Form* t1 = p.GetT1();

    // 1. Reset: business lines start from the T3 foreign business income.
    for (const LinePair& l : {kRental, kProfessional, kCommission, kFarming, kFishing}) {
        t1->SetAmount(l.gross, 0.0);
        t1->SetAmount(l.net, 0.0);
    }
    t1->SetAmount(kBusiness.gross, st.t3Box24Unflagged);
    t1->SetAmount(kBusiness.net, st.t3Box24Unflagged);

    // 5. Rental (T776).
    addForms(p, FORM_T776, t1, kRental);

    // 6-8. Farming (T2042, T1163) and the restricted farm loss.
    double farmLoss = addForms(p, FORM_T2042, t1, kFarming, false);
    farmLoss += addForms(p, FORM_T1163, t1, kFarming, false);
    bool keepChoice = false;
    const bool choice = t1->GetInt(PassIds::T1FarmLossClaim) != 0;
    t1->SetAmount(kFarming.net, FederalTax::RestrictedFarmLoss(FedAmount::Round(farmLoss), choice, &keepChoice));
    if (choice && !keepChoice)
        t1->SetInt(PassIds::T1FarmLossClaim, 0);

    // 9. Fishing (T2121).
    addForms(p, FORM_T2121, t1, kFishing);

    // 10. Commissions (T2125 of type 131).
    addForms(p, FORM_T2125_COMMISSION, t1, kCommission);

    // 11. Business and professional income (T2125 of type 125), by income kind.
    QList<TaxFormEntry*> entries;
    p.GetFormEntriesOfType(FORM_T2125, entries);
    for (TaxFormEntry* e : entries) {
        if (!e->object)
            continue;
        const int kind = e->object->GetInt(PassIds::SeIncomeKind);
        if (kind != 0 && kind != 1)
            continue;
        const LinePair& l = kind == 0 ? kBusiness : kProfessional;
        V::Add(t1, l.gross, e->object->GetAmount(PassIds::SeGross));
        V::Add(t1, l.net, e->object->GetAmount(PassIds::SeNet));
    }

    // 15. Schedule 3 and line 12700.
    CTaxData_Form* sch3 = p.FindForm(FORM_SCH3);
    const double other = t1->GetAmount(PassIds::T1OtherCapitalGains);
    if (sch3) {
        const double taxable = ScheduleCalc::TaxableCapitalGains(sch3->GetAmount(PassIds::Sch3NetGain));
        sch3->SetAmount(PassIds::Sch3TaxableGain, taxable);
        const double sum = FedAmount::Round(taxable + other);
        const bool deceased = t1->GetInt(PassIds::T1Deceased) != 0;
        t1->SetAmount(12700, FedAmount::IsPositive(sum) || deceased ? sum : 0.0);
    } else {
        t1->SetAmount(12700, other);
    }

    // 17. Dividends, interest and carrying charges.
    const double slipInterest = t1->GetAmount(PassIds::T1SlipInterest);
    CTaxData_Form* wsD1 = p.FindForm(FORM_WS_D1);
    if (wsD1) {
        // Taxable dividends: other than eligible (T3 box 32, T5 box 11), then
        // all of them with the eligible ones (T3 box 50, T5 box 25).
        const double taxableOther = FedAmount::Round(st.t3Box32 + st.t5Box11);
        t1->SetAmount(12010, taxableOther);
        t1->SetAmount(12000, FedAmount::Round(taxableOther + st.t3Box50 + st.t5Box25));
        t1->SetAmount(12100, FedAmount::Round(slipInterest));
        t1->SetAmount(22100, wsD1->GetAmount(PassIds::WsCarryingCharges));
    } else {
        t1->SetAmount(12000, 0.0);
        t1->SetAmount(12010, 0.0);
        t1->SetAmount(12100, slipInterest);
        t1->SetAmount(12200, 0.0);
        t1->SetAmount(22100, 0.0);
    }

    // 19. Self-employment province.
    t1->SetInt(TaxData_T1New::PROV_SELF_EMPLOYED, p.HasSelfEmploymentForms() ? t1->getMainTaxProvince() : 0);
}
