#include "FamilyTaxData.h"
#include "IndividualTaxData.h"

#include "CalcFieldIds.h"
#include "CalcForms.h"
#include "CalcProvLinks.h"

#include <CTaxData_Form.h>
#include <FormTypes.h>
#include <TaxConstants2025.h>
#include <TaxData_T1New.h>

#include <algorithm>
#include <VelkorUtils.h>

namespace {
namespace T1 = FormIds::T1;

// A value of one form copied into another form under its own id.
struct Link
{
    int to;
    int from;
};

void copyAmounts(CTaxData_Form* to, const CTaxData_Form* from, std::initializer_list<Link> links)
{
    for (const Link& l : links)
        to->SetAmount(l.to, from->GetAmount(l.from));
}

void copyAmountsBothWays(CTaxData_Form* a, CTaxData_Form* b, std::initializer_list<Link> links)
{
    copyAmounts(a, b, links);
    copyAmounts(b, a, links);
}

void copyIdentity(CTaxData_Form* to, const CTaxData_Form* from)
{
    to->SetText(T1::SpouseFirstName, from->GetText(T1::FirstName));
    to->SetText(T1::SpouseLastName, from->GetText(T1::LastName));
    to->SetText(T1::SpouseSin, from->GetText(T1::Sin));
    to->SetDate(T1::SpouseBirthDate, from->GetDate(T1::BirthDate));
    to->SetDate(T1::SpouseDateOfEntry, from->GetDate(T1::DateOfEntry));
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
    namespace F = FormIds::T1032;
    switch (splitC->GetInt(F::Role)) {
    case 0:
        splitO->SetInt(F::Role, 1);
        CalcForms::T1032CopyElection(splitO, splitC);
        break;
    case 1:
        splitO->SetInt(F::Role, 0);
        CalcForms::T1032CopyElection(splitC, splitO);
        break;
    default:
        break;
    }
    splitO->SetInt(F::ElectionChoice, splitC->GetInt(F::ElectionChoice));
    splitO->SetAmount(F::ElectedAmount, splitC->GetAmount(F::ElectedAmount));
}

// The amounts a couple claims once between them (the home buyers' amount,
// each child's adoption expenses, the caregiver amount of each infirm child):
// the taxpayer's claim, held to the limit, comes first and the spouse may
// claim what it leaves.
void shareCoupleLimits(const CTaxData_Form* t1Self, CTaxData_Form* t1Spouse)
{
    using F = TaxData_T1New;
    auto left = [](double limit, double claimed) { return std::max(0.0, limit - std::min(std::max(0.0, claimed), limit)); };
    t1Spouse->SetAmount(F::LIMIT_31270, left(Tax2025::kHomeBuyersMax, t1Self->GetAmount(F::OWN_31270)));
    for (int k = 0; k < 6; ++k)
        t1Spouse->SetAmount(F::LIMIT_ADOPTION_1 + k,
                            left(Tax2025::kAdoptionMax, t1Self->GetAmount(F::ADOPTION_CHILD_1 + k)));
    // An infirm child under 18 counts on one return only.
    const int children = t1Self->GetInt(F::LIMIT_30499);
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
    namespace F = FormIds::T2205;
    t2205->SetText(F::SpouseName, t1Receiver->GetText(T1::FirstName) + QLatin1Char(' ')
                       + t1Receiver->GetText(T1::LastName));
    const double attributed = t2205->GetAmount(F::AttributedAmount);
    t1Receiver->SetAmount(T1::T2205Deduction, t1Receiver->GetAmount(T1::T2205Deduction) + attributed);
    t1Owner->SetAmount(T1::T2205Deduction, t1Owner->GetAmount(T1::T2205Deduction) - attributed);
    const int incomeId = CalcForms::T1Age(t1Receiver) >= 65 ? T1::T2205Income65 : T1::T2205IncomeUnder65;
    t1Receiver->SetAmount(incomeId, t1Receiver->GetAmount(incomeId) + t2205->GetAmount(F::IncomeAmount));
}

// Pass 1: incomes and the T2205.
void exchangePass1(IndividualTaxData* current, IndividualTaxData* other, CTaxData_Form* t1c, CTaxData_Form* t1o)
{
    copyAmountsBothWays(t1c, t1o,
                        {{T1::SpouseUccbIncome, T1::UccbIncome},
                         {T1::SpouseRdspIncome, T1::RdspIncome},
                         {T1::SpouseUccbRepayment, T1::UccbRepayment},
                         {T1::SpouseRdspRepayment, T1::RdspRepayment}});
    t1c->SetInt(T1::SpouseSelfEmployed, other->HasSelfEmploymentForms() ? 1 : 0);
    t1o->SetInt(T1::SpouseSelfEmployed, current->HasSelfEmploymentForms() ? 1 : 0);
    t1c->SetAmount(T1::T2205Deduction, 0.0);
    t1o->SetAmount(T1::T2205Deduction, 0.0);
    applyT2205(current, t1c, t1o);
    applyT2205(other, t1o, t1c);
}

// Pass 2: net incomes, the T778 and the provincial step 2.
void exchangePass2(IndividualTaxData* current, IndividualTaxData* other, CTaxData_Form* t1c, CTaxData_Form* t1o)
{
    copyAmountsBothWays(t1c, t1o,
                        {{T1::SpouseNetIncome, T1::NetIncome},
                         {T1::SpouseTaxableIncome, T1::TaxableIncome},
                         {T1::SpouseSplitIncome, T1::SplitIncome},
                         {T1::SpouseSplitTax, T1::SplitTaxOwn},
                         {T1::SpouseCwbAdjustment, T1::CwbAdjustment}});
    CTaxData_Form* t778c = current->FindForm(FORM_T778);
    CTaxData_Form* t778o = other->FindForm(FORM_T778);
    if (t778c && t778o) {
        namespace F = FormIds::T778;
        if (t778c->GetInt(F::HigherIncomeChoice))
            t778o->SetAmount(F::SpouseIncome, t1c->GetAmount(T1::IncomeForT778));
        else if (t778o->GetInt(F::HigherIncomeChoice))
            t778c->SetAmount(F::SpouseIncome, t1o->GetAmount(T1::IncomeForT778));
    }
    CalcProvLinks::ExchangeSpouseData(2, other->provMgr, current->provMgr);
}

// The transferable credit amounts of one person into the other's Schedule 2.
void fillSchedule2(IndividualTaxData* receiver, CTaxData_Form* t1Receiver, IndividualTaxData* giver,
                   CTaxData_Form* t1Giver)
{
    CTaxData_Form* sch2 = receiver->FindForm(FORM_SCH2);
    if (!sch2)
        return;
    namespace F = FormIds::Sch2;
    double factor = 1.0;
    if (!CalcForms::T1ShouldProrateAsImmigrant(t1Giver) && CalcForms::T1ShouldProrateAsImmigrant(t1Receiver)) {
        factor = div(t1Receiver->GetAmount(T1::ResidentDays), t1Receiver->GetAmount(T1::DaysInYear), 0.0);
    }
    for (int k = 0; k < F::TransferCount; ++k)
        sch2->SetAmount(F::Transfer[k], t1Giver->GetAmount(T1::Sch2Transferable[k]) * (k < 2 ? factor : 1.0));
    const CTaxData_Form* sch11 = giver->FindForm(FORM_SCH11);
    sch2->SetAmount(F::TuitionTransfer, sch11 ? sch11->GetAmount(FormIds::Sch11::TransferAmount) : 0.0);
}

// Pass 4: the provincial step 4, Schedule 6 cross fields and the T1032 tax.
void exchangeSch6(IndividualTaxData* current, IndividualTaxData* other, CTaxData_Form* t1c, CTaxData_Form* t1o)
{
    namespace F = FormIds::Sch6;
    CTaxData_Form* sch6c = current->FindForm(FORM_SCH6);
    CTaxData_Form* sch6o = other->FindForm(FORM_SCH6);
    if (sch6c && sch6o) {
        copyAmountsBothWays(sch6c, sch6o, {{F::SpouseAmount1, F::OwnAmount1}, {F::SpouseAmount2, F::OwnAmount2},
                                           {F::SpouseAmount3, F::OwnAmount3}, {F::SpouseFurther, F::OwnFurther}});
        sch6c->SetInt(F::SpouseAnswer, sch6o->GetInt(F::OwnAnswer));
        sch6o->SetInt(F::SpouseAnswer, sch6c->GetInt(F::OwnAnswer));
    } else if (sch6c) {
        sch6c->SetInt(F::SpouseAnswer, 1);
    } else if (sch6o) {
        sch6o->SetInt(F::SpouseAnswer, 1);
    }
    auto fromOther = [](CTaxData_Form* sch6, const CTaxData_Form* t1Other, const IndividualTaxData* otherPerson) {
        if (!sch6)
            return;
        sch6->SetAmount(F::SpouseWorkingIncome,
                        t1Other->GetAmount(T1::EmploymentIncome) + t1Other->GetAmount(T1::OtherEmploymentIncome));
        sch6->SetAmount(F::SpouseFurtherIncome, t1Other->GetAmount(T1::OtherWorkingIncome));
        sch6->SetAmount(F::SpouseSelfEmployment, otherPerson->GetNonLossSelfEmploymentIncome());
    };
    fromOther(sch6c, t1o, other);
    fromOther(sch6o, t1c, current);
}

void exchangeT1032Tax(IndividualTaxData* person, const CTaxData_Form* t1Other)
{
    CTaxData_Form* t1032 = person->FindForm(FORM_T1032);
    if (!t1032)
        return;
    namespace F = FormIds::T1032;
    const double tax = t1Other->GetAmount(T1::TaxDeducted1) + t1Other->GetAmount(T1::TaxDeducted2)
        + t1Other->GetAmount(T1::TaxDeducted3);
    switch (t1032->GetInt(F::Role)) {
    case 0: t1032->SetAmount(F::TransfereeTax, tax); break;
    case 1: t1032->SetAmount(F::PensionerTax, tax); break;
    default: break;
    }
}
}

int FamilyTaxData::ExchangeSpouseData(int pass)
{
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
