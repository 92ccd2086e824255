// The couple cross-checks: the validated person's return against the other
// spouse's ("you" is the validated person).

#include "IndividualTaxData.h"

#include "ValidationContext.h"

#include "CMultiProvsTaxMgr.h"

#include <CString.h>
#include <FormTypes.h>
#include <TaxData_Sch6.h>
#include <TaxData_T1New.h>
#include <TaxData_Sch11.h>
#include <TaxData_Sch2.h>
#include <TaxData_T778New.h>

namespace {
using namespace Check;
using L = TaxData_T1New;

// Limits for the two returns together.
constexpr double kAdoptionLimitPerChild = 19580.0;
constexpr double kHomeBuyersLimit = 10000.0;

// Net income corrected for the UCCB received and repaid.
double adjustedNetIncome(const TaxData_T1New& t1)
{
    return t1.GetAmount(L::L_23600) - t1.GetAmount(L::L_11700) + t1.GetAmount(L::L_21300);
}

bool widowedWithoutYearAnswer(const TaxData_T1New& t1)
{
    return IntValue(&t1, TaxData_T1New::MARITAL_STATUS) == 2 && !t1.IsWidowedInTaxYear();
}

void checkT1s(const TaxData_T1New& own, const TaxData_T1New& other, QStringList& texts)
{
    // 1. Widowed without saying the status changed in the year.
    if (widowedWithoutYearAnswer(own) || widowedWithoutYearAnswer(other))
        texts.append(
            QStringLiteral("If you are widowed in the tax year, please check the box under marital status to "
                           "indicate marital status changed in the tax year, so spouse related amount can "
                           "be filed."));

    // 2. The UCCB goes to the spouse with the lower net income.
    if (own.HasSpouse()) {
        const double ownIncome = adjustedNetIncome(own);
        const double otherIncome = adjustedNetIncome(other);
        const double uccb = own.GetAmount(L::L_11700);
        if (IsPositive(uccb)) {
            if (Exceeds(ownIncome - otherIncome, uccb))
                texts.append(
                    QStringLiteral("UCCB must be claimed by your spouse because your spouse has lower net "
                                   "income."));
        } else {
            const double spouseUccb = own.GetAmount(TaxData_T1New::SPOUSE_UCCB);
            if (IsPositive(spouseUccb) && Exceeds(otherIncome - ownIncome, spouseUccb))
                texts.append(
                    QStringLiteral("UCCB must be claimed by you because you have lower net income."));
        }
    }

    // 3, 4. Amounts only one spouse may claim.
    if (IsPositive(own.GetAmount(L::L_30300)) && IsPositive(other.GetAmount(L::L_30300)))
        texts.append(
            QStringLiteral("Both spouses claimed spouse amount in schedule 5, only one should claim it."));
    if (IsPositive(own.GetAmount(L::L_30500)) && IsPositive(other.GetAmount(L::L_30500)))
        texts.append(
            QStringLiteral("You and your spouse can NOT claim the amount at field 30500 at the same time."));

    // 5. Adoption expenses per child for the two returns together.
    constexpr int adoption[] = {TaxData_T1New::ADOPTION_CHILD_1, TaxData_T1New::ADOPTION_CHILD_2, TaxData_T1New::ADOPTION_CHILD_3, TaxData_T1New::ADOPTION_CHILD_4, TaxData_T1New::ADOPTION_CHILD_5, TaxData_T1New::ADOPTION_CHILD_6};
    for (int k = 1; k <= 6; ++k) {
        const int id = adoption[k - 1];
        if (!Exceeds(own.GetAmount(id) + other.GetAmount(id), kAdoptionLimitPerChild))
            continue;
        const CString limit = CString::sprintf2023("$%.2f", kAdoptionLimitPerChild);
        const CString what = CString::sprintf2023("field 31300 (adoption) for child %d", k);
        texts.append(CString::sprintf2023("The total of %s in both returns is more than %s.",
                                          what.toUtf8().constData(), limit.toUtf8().constData()));
    }

    // 6. The home buyers' amount of the two returns together.
    if (Exceeds(own.GetAmount(L::L_31270) + other.GetAmount(L::L_31270), kHomeBuyersLimit))
        texts.append(
            QStringLiteral("The total of Home Buyer's Amount in field 31270 in both returns is more than "
                           "$5,000."));
}

} // namespace

int IndividualTaxData::CrossCheckSpouse(unsigned char edition, QStringList& texts, IndividualTaxData* other)
{
    Q_UNUSED(edition);
    if (!other)
        return texts.size();
    const auto* ownT1 = dynamic_cast<const TaxData_T1New*>(GetT1());
    const auto* otherT1 = dynamic_cast<const TaxData_T1New*>(other->GetT1());
    if (ownT1 && otherT1)
        checkT1s(*ownT1, *otherT1, texts);

    // 7. A transfer on Schedule 2 needs the spouse's tuition transfer.
    const CTaxData_Form* sch2 = FindForm(FORM_SCH2);
    if (sch2 && IsPresent(sch2->GetAmount(TaxData_Sch2::L_36000))) {
        const CTaxData_Form* otherSch11 = other->FindForm(FORM_SCH11);
        if (!otherSch11 ||
            Exceeds(sch2->GetAmount(TaxData_Sch2::L_36000), otherSch11->GetAmount(TaxData_Sch11::L_32700)))
            texts.append(
                QStringLiteral("To claim an amount in field 36000 of Schedule 2, there has to be an even "
                               "larger amount in field 32700 of spouse Schedule 11."));
    }

    // 8. The basic Canada workers benefit of a couple.
    const CTaxData_Form* sch6 = FindForm(FORM_SCH6);
    const CTaxData_Form* otherSch6 = other->FindForm(FORM_SCH6);
    if (sch6 && otherSch6 && IntValue(sch6, TaxData_Sch6::SPOUSE_CLAIMS_BASIC) == 0 &&
        IntValue(otherSch6, TaxData_Sch6::SPOUSE_CLAIMS_BASIC) == 0)
        texts.append(
            QStringLiteral("Only one person between Married or Common-law couple can claim basic CWB benefit "
                           "in schedule 6."));

    // 9. Exactly one spouse declares the higher net income on the T778.
    const CTaxData_Form* t778 = FindForm(FORM_T778);
    const CTaxData_Form* otherT778 = other->FindForm(FORM_T778);
    if (t778 && otherT778 &&
        (IntValue(t778, TaxData_T778New::HIGHER_INCOME) == 0) ==
            (IntValue(otherT778, TaxData_T778New::HIGHER_INCOME) == 0))
        texts.append(
            QStringLiteral("One tax return should claim it has higher net income in form T778 for child care "
                           "expenses."));

    // 10. The pension split election is made in both returns.
    if ((FindForm(FORM_T1032) != nullptr) != (other->FindForm(FORM_T1032) != nullptr))
        texts.append(
            QStringLiteral("Please make sure form T1032 (Election to Split Pension) is presented in both "
                           "coupled returns."));

    // 11. The provincial libraries' own couple checks.
    if (provMgr && other->provMgr)
        provMgr->CrossCheckProvCouple(texts, other->provMgr);
    return texts.size();
}
