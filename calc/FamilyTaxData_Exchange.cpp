/*
 * Copies data between the two returns of a coupled household, one pass at a time, after both
 * people have finished that pass in CalculateReturns. Each pass moves what the other return needs
 * next: identities and the pension-split roles in pass 0, incomes and T2205 amounts in pass 1, net
 * incomes and the T778 in pass 2, Schedule 2 transfers and the shared couple limits in pass 3,
 * then provincial data, Schedule 6 and T1032 tax in pass 4, and provincial data alone in pass 5.
 * The helpers at the top copy values between forms as lists of Link id pairs.
 */
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"

#include "CalcForms.h"
#include "CalcProvLinks.h"

#include <CTaxData_Form.h>
#include <FormTypes.h>
#include <TaxConstants2025.h>
#include <TaxData_T1New.h>

#include <algorithm>
#include <VelkorUtils.h>
#include <CTaxData_T2205.h>
#include <TaxData_Sch11.h>
#include <TaxData_Sch2.h>
#include <TaxData_Sch6.h>
#include <TaxData_T1032_New.h>
#include <TaxData_T778New.h>

namespace {

// A value of one form copied into another form under its own id.
struct Link
{
    int to;
    int from;
};

// Writes each link's from id of the source into its to id on the target, in list order.
void copyAmounts(CTaxData_Form* to, const CTaxData_Form* from, std::initializer_list<Link> links)
{
    for (const Link& l : links)
        to->SetAmount(l.to, from->GetAmount(l.from));
}

// The same pairs run both ways: a's to ids get b's from ids, then b's to ids get a's from ids,
// which the first copy has left untouched as long as each pair's two ids differ.
void copyAmountsBothWays(CTaxData_Form* a, CTaxData_Form* b, std::initializer_list<Link> links)
{
    copyAmounts(a, b, links);
    copyAmounts(b, a, links);
}

// Puts the source person's own name, SIN and dates into the target's spouse fields; pass 0 calls
// it both ways so each T1 names the other person.
void copyIdentity(CTaxData_Form* to, const CTaxData_Form* from)
{
    to->SetText(TaxData_T1New::SPOUSE_FIRST_NAME, from->GetText(TaxData_T1New::FIRST_NAME));
    to->SetText(TaxData_T1New::SPOUSE_LAST_NAME, from->GetText(TaxData_T1New::LAST_NAME));
    to->SetText(TaxData_T1New::SPOUSE_SIN, from->GetText(TaxData_T1New::SIN));
    to->SetDate(TaxData_T1New::SPOUSE_BIRTH_DATE, from->GetDate(TaxData_T1New::BIRTH_DATE));
    to->SetDate(TaxData_T1New::SPOUSE_ENTRY_DATE, from->GetDate(TaxData_T1New::ENTRY_DATE));
}

// Pass 0: identity both ways and the pension-split election.
void exchangePass0(IndividualTaxData* current, IndividualTaxData* other, CTaxData_Form* t1c, CTaxData_Form* t1o)
{
    copyIdentity(t1c, t1o);
    copyIdentity(t1o, t1c);
    CTaxData_Form* splitC = current->FindForm(FORM_T1032);
    CTaxData_Form* splitO = other->FindForm(FORM_T1032);
    if (!splitC || !splitO)
        return;
    // The other person always gets the opposite role, and in both cases T1032CopyElection receives
    // the role-1 form first; any other role leaves both roles and elections as they are.
    switch (splitC->GetInt(TaxData_T1032_New::ROLE)) {
    case 0:
        splitO->SetInt(TaxData_T1032_New::ROLE, 1);
        CalcForms::T1032CopyElection(splitO, splitC);
        break;
    case 1:
        splitO->SetInt(TaxData_T1032_New::ROLE, 0);
        CalcForms::T1032CopyElection(splitC, splitO);
        break;
    default:
        break;
    }
    // Once both forms exist, the flag and split amount always follow the current person's form,
    // whatever the role.
    splitO->SetInt(TaxData_T1032_New::FLAG, splitC->GetInt(TaxData_T1032_New::FLAG));
    splitO->SetAmount(TaxData_T1032_New::SPLIT_AMOUNT, splitC->GetAmount(TaxData_T1032_New::SPLIT_AMOUNT));
}

// The amounts a couple claims once between them (the home buyers' amount,
// each child's adoption expenses, the caregiver amount of each infirm child):
// the taxpayer's claim, held to the limit, comes first and the spouse may
// claim what it leaves.
void shareCoupleLimits(const CTaxData_Form* t1Self, CTaxData_Form* t1Spouse)
{
    using F = TaxData_T1New;
    // left returns what the limit leaves after the taxpayer's claim clamped to 0..limit: with a
    // limit of 5000, a claim of 3000 leaves 2000, 7000 leaves 0 and -100 leaves 5000.
    auto left = [](double limit, double claimed) { return std::max(0.0, limit - std::min(std::max(0.0, claimed), limit)); };
    t1Spouse->SetAmount(F::LIMIT_31270, left(Tax2025::kHomeBuyersMax, t1Self->GetAmount(F::OWN_31270)));
    for (int k = 0; k < 6; ++k)
        t1Spouse->SetAmount(F::LIMIT_ADOPTION_1 + k,
                            left(Tax2025::kAdoptionMax, t1Self->GetAmount(F::ADOPTION_CHILD_1 + k)));
    // An infirm child under 18 counts on one return only.
    const int children = t1Self->GetInt(F::LIMIT_30499);
    // With 3 children and 1 claimed by the taxpayer the spouse's count becomes 2; a claim above
    // the count gives 0, and a negative count leaves the spouse's field untouched.
    if (children >= 0)
        t1Spouse->SetInt(F::LIMIT_30499,
                         children - std::min(children, std::max(0, t1Self->GetInt(F::L_30499))));
}

// The T2205 of one person moves its attributed amount to the other person.
void applyT2205(IndividualTaxData* owner, CTaxData_Form* t1Owner, CTaxData_Form* t1Receiver)
{
    CTaxData_Form* t2205 = owner->FindForm(FORM_T2205);
    if (!t2205)
        return;
    t2205->SetText(CTaxData_T2205::SPOUSE_NAME, t1Receiver->GetText(TaxData_T1New::FIRST_NAME) + QLatin1Char(' ')
                       + t1Receiver->GetText(TaxData_T1New::LAST_NAME));
    // The attributed amount is added to the receiver's deduction and taken off the owner's, so the
    // couple's total is unchanged; the income amount goes to the receiver's 65-or-over or under-65
    // id according to the receiver's age.
    const double attributed = t2205->GetAmount(CTaxData_T2205::CONTRIBUTOR_AMOUNT);
    t1Receiver->SetAmount(TaxData_T1New::T2205_DEDUCTION, t1Receiver->GetAmount(TaxData_T1New::T2205_DEDUCTION) + attributed);
    t1Owner->SetAmount(TaxData_T1New::T2205_DEDUCTION, t1Owner->GetAmount(TaxData_T1New::T2205_DEDUCTION) - attributed);
    const int incomeId = CalcForms::T1Age(t1Receiver) >= 65 ? TaxData_T1New::T2205_INCOME_65 : TaxData_T1New::T2205_INCOME_UNDER_65;
    t1Receiver->SetAmount(incomeId, t1Receiver->GetAmount(incomeId) + t2205->GetAmount(CTaxData_T2205::INCOME_AMOUNT));
}

// Pass 1: incomes and the T2205.
void exchangePass1(IndividualTaxData* current, IndividualTaxData* other, CTaxData_Form* t1c, CTaxData_Form* t1o)
{
    copyAmountsBothWays(t1c, t1o,
                        {{TaxData_T1New::SPOUSE_UCCB, TaxData_T1New::L_11700},
                         {TaxData_T1New::SPOUSE_RDSP, TaxData_T1New::L_12500},
                         {TaxData_T1New::SPOUSE_UCCB_REPAY, TaxData_T1New::L_21300},
                         {TaxData_T1New::SPOUSE_RDSP_REPAY, TaxData_T1New::L_23200}});
    // Each T1 records whether the other person has self-employment forms.
    t1c->SetInt(TaxData_T1New::SPOUSE_SELF_EMPLOYED, other->HasSelfEmploymentForms() ? 1 : 0);
    t1o->SetInt(TaxData_T1New::SPOUSE_SELF_EMPLOYED, current->HasSelfEmploymentForms() ? 1 : 0);
    // Both deductions are zeroed before the two applyT2205 calls add and subtract, so each
    // exchange starts from zero instead of stacking on the previous sweep.
    t1c->SetAmount(TaxData_T1New::T2205_DEDUCTION, 0.0);
    t1o->SetAmount(TaxData_T1New::T2205_DEDUCTION, 0.0);
    applyT2205(current, t1c, t1o);
    applyT2205(other, t1o, t1c);
}

// Pass 2: net incomes, the T778 and the provincial step 2.
void exchangePass2(IndividualTaxData* current, IndividualTaxData* other, CTaxData_Form* t1c, CTaxData_Form* t1o)
{
    copyAmountsBothWays(t1c, t1o,
                        {{TaxData_T1New::SPOUSE_NET_INCOME, TaxData_T1New::L_23600},
                         {TaxData_T1New::SPOUSE_TAXABLE_INCOME, TaxData_T1New::L_26000},
                         {TaxData_T1New::SPOUSE_TOSI, TaxData_T1New::SPLIT_INCOME},
                         {TaxData_T1New::SPOUSE_SPLIT_TAX, TaxData_T1New::L_40424},
                         {TaxData_T1New::SPOUSE_CWB_ADJUSTMENT, TaxData_T1New::CWB_ADJUSTMENT}});
    CTaxData_Form* t778c = current->FindForm(FORM_T778);
    CTaxData_Form* t778o = other->FindForm(FORM_T778);
    // With both T778 forms present, only the one marked as higher income sends its person's T778
    // income to the other's spouse field; the current person's flag is checked first and nothing
    // moves when neither is set.
    if (t778c && t778o) {
        if (t778c->GetInt(TaxData_T778New::HIGHER_INCOME))
            t778o->SetAmount(TaxData_T778New::SPOUSE_INCOME, t1c->GetAmount(TaxData_T1New::INCOME_FOR_T778));
        else if (t778o->GetInt(TaxData_T778New::HIGHER_INCOME))
            t778c->SetAmount(TaxData_T778New::SPOUSE_INCOME, t1o->GetAmount(TaxData_T1New::INCOME_FOR_T778));
    }
    // Pass 2 makes one provincial call with the other person's manager first; passes 4 and 5 make
    // it in both orders.
    CalcProvLinks::ExchangeSpouseData(2, other->provMgr, current->provMgr);
}

// The transferable credit amounts of one person into the other's Schedule 2.
void fillSchedule2(IndividualTaxData* receiver, CTaxData_Form* t1Receiver, IndividualTaxData* giver,
                   CTaxData_Form* t1Giver)
{
    CTaxData_Form* sch2 = receiver->FindForm(FORM_SCH2);
    if (!sch2)
        return;
    // Prorating applies only when the receiver is prorated as an immigrant and the giver is not:
    // factor is resident days over days in the year, so 73 of 365 gives 0.2.
    double factor = 1.0;
    if (!CalcForms::T1ShouldProrateAsImmigrant(t1Giver) && CalcForms::T1ShouldProrateAsImmigrant(t1Receiver)) {
        factor = div(t1Receiver->GetAmount(TaxData_T1New::RESIDENT_DAYS), t1Receiver->GetAmount(TaxData_T1New::DAYS_IN_YEAR), 0.0);
    }
    // The spouse's age amount and pension income amount first (the two that are
    // prorated for an immigrant), then the disability, caregiver and further amounts.
    constexpr int transfers[][2] = {{TaxData_Sch2::L_35100, TaxData_T1New::L_30100},
                                    {TaxData_Sch2::L_35200, TaxData_T1New::L_31400},
                                    {TaxData_Sch2::L_35300, TaxData_T1New::L_31600},
                                    {TaxData_Sch2::L_35500, TaxData_T1New::L_30500},
                                    {TaxData_Sch2::TRANSFER_5, TaxData_T1New::L_31800},
                                    {TaxData_Sch2::TRANSFER_6, TaxData_T1New::L_31900}};
    for (int k = 0; k < 6; ++k)
        sch2->SetAmount(transfers[k][0], t1Giver->GetAmount(transfers[k][1]) * (k < 2 ? factor : 1.0));
    const CTaxData_Form* sch11 = giver->FindForm(FORM_SCH11);
    // Without a Schedule 11 on the giver, L_35400 is set to zero instead of keeping an earlier
    // value.
    sch2->SetAmount(TaxData_Sch2::L_35400, sch11 ? sch11->GetAmount(TaxData_Sch11::L_32700) : 0.0);
}

// Pass 4: the provincial step 4, Schedule 6 cross fields and the T1032 tax.
void exchangeSch6(IndividualTaxData* current, IndividualTaxData* other, CTaxData_Form* t1c, CTaxData_Form* t1o)
{
    CTaxData_Form* sch6c = current->FindForm(FORM_SCH6);
    CTaxData_Form* sch6o = other->FindForm(FORM_SCH6);
    // When both people have Schedule 6 they swap their own amounts and answers; when only one has
    // it, that schedule's SPOUSE_ANSWER is set to 1.
    if (sch6c && sch6o) {
        copyAmountsBothWays(sch6c, sch6o, {{TaxData_Sch6::SPOUSE_AMOUNT_1, TaxData_Sch6::OWN_AMOUNT_1}, {TaxData_Sch6::SPOUSE_AMOUNT_2, TaxData_Sch6::OWN_AMOUNT_2},
                                           {TaxData_Sch6::SPOUSE_AMOUNT_3, TaxData_Sch6::OWN_AMOUNT_3}, {TaxData_Sch6::SPOUSE_FURTHER, TaxData_Sch6::OWN_FURTHER}});
        sch6c->SetInt(TaxData_Sch6::SPOUSE_ANSWER, sch6o->GetInt(TaxData_Sch6::OWN_ANSWER));
        sch6o->SetInt(TaxData_Sch6::SPOUSE_ANSWER, sch6c->GetInt(TaxData_Sch6::OWN_ANSWER));
    } else if (sch6c) {
        sch6c->SetInt(TaxData_Sch6::SPOUSE_ANSWER, 1);
    } else if (sch6o) {
        sch6o->SetInt(TaxData_Sch6::SPOUSE_ANSWER, 1);
    }
    // Fills one Schedule 6 from the other person: working income as 10100 plus 10400, exempt
    // working income and non-loss self-employment income; an absent schedule is skipped.
    auto fromOther = [](CTaxData_Form* sch6, const CTaxData_Form* t1Other, const IndividualTaxData* otherPerson) {
        if (!sch6)
            return;
        sch6->SetAmount(TaxData_Sch6::SPOUSE_WORKING_INCOME,
                        t1Other->GetAmount(TaxData_T1New::L_10100) + t1Other->GetAmount(TaxData_T1New::L_10400));
        sch6->SetAmount(TaxData_Sch6::SPOUSE_FURTHER_INCOME, t1Other->GetAmount(TaxData_T1New::EXEMPT_WORKING_INCOME));
        sch6->SetAmount(TaxData_Sch6::SPOUSE_SELF_EMPLOYMENT, otherPerson->GetNonLossSelfEmploymentIncome());
    };
    fromOther(sch6c, t1o, other);
    fromOther(sch6o, t1c, current);
}

// Sums the other person's 43700, 43800 and pension tax deducted into the side of this T1032 that
// its role points to: transferee tax for role 0, pensioner tax for role 1, nothing for other
// roles.
void exchangeT1032Tax(IndividualTaxData* person, const CTaxData_Form* t1Other)
{
    CTaxData_Form* t1032 = person->FindForm(FORM_T1032);
    if (!t1032)
        return;
    const double tax = t1Other->GetAmount(TaxData_T1New::L_43700) + t1Other->GetAmount(TaxData_T1New::L_43800)
        + t1Other->GetAmount(TaxData_T1New::PENSION_TAX_DEDUCTED);
    switch (t1032->GetInt(TaxData_T1032_New::ROLE)) {
    case 0: t1032->SetAmount(TaxData_T1032_New::TRANSFEREE_TAX, tax); break;
    case 1: t1032->SetAmount(TaxData_T1032_New::PENSIONER_TAX, tax); break;
    default: break;
    }
}
}

int FamilyTaxData::ExchangeSpouseData(int pass)
{
    // Pass 6 and above, a return that is not coupled and a missing T1 all do nothing; 0 is
    // returned in every case.
    if (pass > 5 || !IsCoupled())
        return 0;
    IndividualTaxData* current = currentPerson == SpouseIndex ? spouse : self;
    IndividualTaxData* other = current == spouse ? self : spouse;
    CTaxData_Form* t1c = current->GetT1();
    CTaxData_Form* t1o = other->GetT1();
    if (!t1c || !t1o)
        return 0;

    switch (pass) {
    case 0: exchangePass0(current, other, t1c, t1o); break;
    case 1: exchangePass1(current, other, t1c, t1o); break;
    case 2: exchangePass2(current, other, t1c, t1o); break;
    case 3:
        // Each Schedule 2 receives the other person's amounts, while shareCoupleLimits always runs
        // from taxpayer to spouse, whichever person is current.
        fillSchedule2(other, t1o, current, t1c);
        fillSchedule2(current, t1c, other, t1o);
        shareCoupleLimits(self->GetT1(), spouse->GetT1());
        break;
    case 4:
        CalcProvLinks::ExchangeSpouseData(4, other->provMgr, current->provMgr);
        CalcProvLinks::ExchangeSpouseData(4, current->provMgr, other->provMgr);
        exchangeSch6(current, other, t1c, t1o);
        exchangeT1032Tax(current, t1o);
        exchangeT1032Tax(other, t1c);
        break;
    case 5:
        CalcProvLinks::ExchangeSpouseData(5, other->provMgr, current->provMgr);
        CalcProvLinks::ExchangeSpouseData(5, current->provMgr, other->provMgr);
        break;
    default: break;
    }
    return 0;
}
