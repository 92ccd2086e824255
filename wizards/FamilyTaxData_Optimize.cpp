// The couple optimisation search: FamilyTaxData members built by the wizards
// library, run on a working copy of the household.

#include "FamilyTaxData.h"

#include <QList>

#include <algorithm>
#include <cmath>

#include "Amounts.h"
#include "DataShareAmtDlg.h"
#include "IncomeSharePair.h"
#include "IncomeThresholdList.h"
#include "IndividualTaxData.h"
#include "SplitSearch.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1New.h"
#include "CReturnSettings.h"

namespace {

using T1032 = TaxData_T1032_New;

T1032* pensionForm(IndividualTaxData* p, bool create)
{
    // create decides whether GetForm may add a T1032. Step 4 passes false, so a missing form means
    // no pension split, while OptimizePensionSplit passes true.
    return dynamic_cast<T1032*>(p->GetForm(FORM_T1032, 0, create));
}

TaxData_Sch9* donationForm(IndividualTaxData* p)
{
    // Always passes true, so the donation steps also work for a person without a Schedule 9.
    return dynamic_cast<TaxData_Sch9*>(p->GetForm(FORM_SCH9, 0, true));
}

double taxableIncome(IndividualTaxData* p)
{
    const CTaxData_Form* t1 = p->GetForm(FORM_T1);
    return t1 ? t1->GetAmount(TaxData_T1New::L_26000) : 0.0;
}

// Of an unclaimed amount, the self's half and the spouse's.
double selfHalf(double x)
{
    return x * 0.5;
}
double spouseHalf(double x)
{
    // Written as the remainder after the self's half, so the two halves always add back to x.
    return x - x * 0.5;
}

void addTo(CTaxData_Form* f, int id, double amount)
{
    // A null form is skipped.
    if (f)
        f->SetAmount(id, f->GetAmount(id) + amount);
}

double combinedBalance(const FamilyTaxData& h)
{
    double self = 0, spouse = 0, total = 0;
    // Only the family total is used; the two per-person figures are discarded.
    h.GetRefundTotals(self, spouse, total);
    return total;
}

} // namespace

void FamilyTaxData::OptimizeCoupleAmounts(const DataShareAmtDlg& d)
{
    // Only couples are optimised, and a single return is left as it is.
    if (!IsCoupled())
        return;
    // The wait cursor stays on for the whole search and is restored when the scope ends, including
    // on an early return.
    const CReturnSettings::WaitCursorScope waiting;
    IndividualTaxData* s = GetSelf();
    IndividualTaxData* p = GetSpouse();
    CTaxData_Form* t1s = s->GetForm(FORM_T1);
    CTaxData_Form* t1p = p->GetForm(FORM_T1);

    // 1. The self's income thresholds, built once.
    IncomeThresholdList thresholds;
    thresholds.Init();
    QList<double> list;
    // Only the self's thresholds are used, for both spouses.
    s->GetIncomeThresholds(list);
    for (double t : list)
        thresholds.InsertSorted(t);

    // 2. The unclaimed interest and capital gains, half each.
    const double b3 = d.fld_BankInterest_3.GetValue();
    const double c3 = d.fld_CapGain_3.GetValue();
    // These assignments replace any earlier adjustment, so the search starts from an even split of
    // the unclaimed amounts. A spouse without a T1 is skipped.
    for (auto [t1, interest, gains] : {std::make_tuple(t1s, selfHalf(b3), selfHalf(c3)),
                                       std::make_tuple(t1p, spouseHalf(b3), spouseHalf(c3))}) {
        if (t1) {
            t1->SetAmount(TaxData_T1New::SHARED_INTEREST_ADJ, interest);
            t1->SetAmount(TaxData_T1New::SHARED_CAPGAIN_ADJ, gains);
        }
    }

    // 3. What each spouse could move.
    const double is = d.fld_BankInterest_1.GetValue() + selfHalf(b3);
    const double ip = spouseHalf(b3) + d.fld_BankInterest_2.GetValue();
    const double cs = d.fld_CapGain_1.GetValue() + selfHalf(c3);
    const double cp = spouseHalf(c3) + d.fld_CapGain_2.GetValue();
    double ms = is + cs;
    double mp = ip + cp;

    // 4. The pension the transferer could split.
    T1032* ps1032 = pensionForm(s, false);
    T1032* pp1032 = pensionForm(p, false);
    const bool bothPension = ps1032 && pp1032;
    double ps = 0.0, pp = 0.0, maxSplit = 0.0;
    if (bothPension) {
        // ROLE 0 marks the transferer. The self is checked first, so if both forms say 0 only the
        // self's pension counts, and if neither does, maxSplit stays 0.
        if (ps1032->GetInt(T1032::ROLE) == 0) {
            ps = maxSplit = ps1032->GetAmount(T1032::MAX_SPLIT);
            ms += ps;
        } else if (pp1032->GetInt(T1032::ROLE) == 0) {
            pp = maxSplit = pp1032->GetAmount(T1032::MAX_SPLIT);
            mp += pp;
        }
        ps1032->SetInt(T1032::FLAG, 1);
        pp1032->SetInt(T1032::FLAG, 1);
    }

    // 5. The unclaimed donations, half each.
    const double d1 = d.fld_Donation_1.GetValue();
    const double d2 = d.fld_Donation_2.GetValue();
    const double d3 = d.fld_Donation_3.GetValue();
    TaxData_Sch9* sch9s = donationForm(s);
    TaxData_Sch9* sch9p = donationForm(p);
    if (sch9s)
        sch9s->SetAmount(TaxData_Sch9::SHARED_DONATIONS_ADJ, selfHalf(d3));
    if (sch9p)
        sch9p->SetAmount(TaxData_Sch9::SHARED_DONATIONS_ADJ, spouseHalf(d3));
    // dtot is the three record donations together.
    const double dtot = selfHalf(d3) + spouseHalf(d3) + d1 + d2;

    // 6-7. The move that brings the two incomes into one bracket: interest
    // first, then capital gains, then the pension.
    CalculateReturns();
    double upper = 0.0, lower = 0.0;
    thresholds.TransferableAmount(IncomeSharePair(taxableIncome(s), ms), IncomeSharePair(taxableIncome(p), mp), upper,
                                  lower);
    // lower is signed from the self's side: positive means the self gives and negative means the
    // spouse gives. For example, a lower of 5000 with is 3000, cs 1000 and ps 4000 moves 3000 of
    // interest, 1000 of gains and a pension split of 1000.
    const bool selfGives = lower > 0.0;
    double rest = std::fabs(lower);
    if (rest > 0.0) {
        CTaxData_Form* giver = selfGives ? t1s : t1p;
        CTaxData_Form* receiver = selfGives ? t1p : t1s;
        // The giver's share of each amount is capped at what that spouse could move as counted in
        // step 3.
        const double k = std::min(rest, selfGives ? is : ip);
        addTo(giver, TaxData_T1New::SHARED_INTEREST_ADJ, -k);
        addTo(receiver, TaxData_T1New::SHARED_INTEREST_ADJ, k);
        rest -= k;
        if (rest > 0.0) {
            const double g = std::min(rest, selfGives ? cs : cp);
            addTo(giver, TaxData_T1New::SHARED_CAPGAIN_ADJ, -g);
            addTo(receiver, TaxData_T1New::SHARED_CAPGAIN_ADJ, g);
            rest -= g;
        }
        if (rest > 0.0 && bothPension) {
            const double split = std::min(rest, selfGives ? ps : pp);
            // Both forms get the same split. If the giver is not the transferer, its ps or pp is
            // 0, so the split is 0.
            ps1032->SetAmount(T1032::SPLIT_AMOUNT, split);
            pp1032->SetAmount(T1032::SPLIT_AMOUNT, split);
        }
    }
    CalculateReturns();

    // 9. The pension search, over the transferer's maximum split; both forms
    // take the best split.
    if (bothPension) {
        // The search starts from the split currently on the self's form.
        double best = ps1032->GetAmount(T1032::SPLIT_AMOUNT);
        OptimizePensionSplit(maxSplit, best);
        ps1032->SetAmount(T1032::SPLIT_AMOUNT, best);
        pp1032->SetAmount(T1032::SPLIT_AMOUNT, best);
        CalculateReturns(0, ps1032);
    }

    // 10. The donations, to the spouse with the higher taxable income.
    if (Amounts::IsPresent(dtot) && sch9s && sch9p) {
        const double lead = taxableIncome(p) - taxableIncome(s);
        // A tie, or a lead that IsPresent rejects, gives the donations to the self.
        const bool spouseReceives = lead > 0.0 && Amounts::IsPresent(lead);
        if (spouseReceives) {
            // The giver's adjustment cancels its own record donation, and the receiver takes that
            // plus all the unclaimed donations, so the receiver claims the whole total. The two
            // adjustments still add up to d3.
            sch9s->SetAmount(TaxData_Sch9::SHARED_DONATIONS_ADJ, -d1);
            sch9p->SetAmount(TaxData_Sch9::SHARED_DONATIONS_ADJ, d1 + d3);
        } else {
            sch9p->SetAmount(TaxData_Sch9::SHARED_DONATIONS_ADJ, -d2);
            sch9s->SetAmount(TaxData_Sch9::SHARED_DONATIONS_ADJ, d2 + d3);
        }
        CalculateReturns();
        IndividualTaxData* receiver = spouseReceives ? p : s;
        // The finer search runs only when AreNonRefundableCreditsUsed is false for the receiver.
        if (!receiver->AreNonRefundableCreditsUsed()) {
            double best = sch9s->GetAmount(TaxData_Sch9::SHARED_DONATIONS_ADJ);
            // The self's adjustment ranges from -d1 (the self claims nothing) to d2 + d3 (the self
            // claims everything), and the spouse takes d3 less it.
            OptimizeDonationSplit(-d1, d2 + d3, d3, best);
            sch9s->SetAmount(TaxData_Sch9::SHARED_DONATIONS_ADJ, best);
            sch9p->SetAmount(TaxData_Sch9::SHARED_DONATIONS_ADJ, d3 - best);
            CalculateReturns(0, sch9s);
        }
    }

    thresholds.Clear();
}

void FamilyTaxData::OptimizePensionSplit(double maxSplit, double& best)
{
    // start is the combined balance before any trial, which gives the search a figure for the
    // split it starts from.
    const double start = combinedBalance(*this);
    // The forms are created here if missing. The setter writes only when both exist, but it
    // recalculates on every trial.
    T1032* selfForm = pensionForm(GetSelf(), true);
    T1032* spouseForm = pensionForm(GetSpouse(), true);
    // SplitSearch::run gets the range, best as both its starting split and its result, the
    // starting balance, a setter that applies a trial split and recalculates, and a measure that
    // reads the combined balance back.
    SplitSearch::run(
        0.0, maxSplit, best, start,
        [&](double v) {
            if (selfForm && spouseForm) {
                selfForm->SetAmount(T1032::SPLIT_AMOUNT, v);
                spouseForm->SetAmount(T1032::SPLIT_AMOUNT, v);
            }
            CalculateReturns(0, selfForm);
        },
        [this] { return combinedBalance(*this); });
}

void FamilyTaxData::OptimizeDonationSplit(double lowest, double highest, double unclaimed, double& best)
{
    TaxData_Sch9* selfForm = donationForm(GetSelf());
    TaxData_Sch9* spouseForm = donationForm(GetSpouse());
    // Without both forms the search is skipped and best stays as it was given.
    if (!selfForm || !spouseForm)
        return;
    // The starting split is written and measured first, so start matches best.
    selfForm->SetAmount(TaxData_Sch9::SHARED_DONATIONS_ADJ, best);
    spouseForm->SetAmount(TaxData_Sch9::SHARED_DONATIONS_ADJ, unclaimed - best);
    const double start = combinedBalance(*this);
    SplitSearch::run(
        lowest, highest, best, start,
        [&](double v) {
            selfForm->SetAmount(TaxData_Sch9::SHARED_DONATIONS_ADJ, v);
            spouseForm->SetAmount(TaxData_Sch9::SHARED_DONATIONS_ADJ, unclaimed - v);
            CalculateReturns(0, selfForm);
        },
        [this] { return combinedBalance(*this); });
}
