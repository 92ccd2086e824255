// Return-wide rules on self-employment, farming, fishing and rental forms,
// employment-expense forms and the limits of a bankruptcy in the tax year.

#include "ValidationContext.h"

#include "IndividualTaxData.h"
#include "SlipTotalsStruct.h"

#include <CPostCodeInfo.h>
#include <CString.h>
#include <FormTypes.h>

#include <cmath>
#include <TaxData_T1New.h>
#include <TaxData_T776New.h>
#include <CTaxData_T2222.h>
#include <TaxData_Sch11.h>
#include <TaxData_Sch7.h>
#include <TaxData_T1163New.h>
#include <TaxData_T2042New.h>
#include <TaxData_T2121New.h>
#include <TaxData_T2125_New.h>

namespace {
using namespace Check;
using L = TaxData_T1New;

// True for a return flagged as bankrupt or as post-bankrupt, so rules 72 and 73 cover both returns
// of a bankruptcy year, while rules 74 to 76 test IsBankrupt alone.
bool bankruptOrPost(const ValidationContext& ctx)
{
    return ctx.t1.IsBankrupt() || ctx.t1.IsPostBankrupt();
}

// Below -0.01 by 0.009 or more: a rental loss beyond a rounding cent.
bool rentalLoss(double amount)
{
    return IsPositive(-0.01 - amount);
}

void rule8(ValidationContext& ctx)
{
    // A province value of 0 counts as not entered, and it is only looked at when the person has
    // any self-employment form.
    if (ctx.person.HasSelfEmploymentForms() && IntValue(&ctx.t1, TaxData_T1New::PROV_SELF_EMPLOYED) == 0)
        ctx.add(
            "Self-employment activity is claimed, please enter the province for self-employment on page 1 of "
            "form T1.");
}

void rule71(ValidationContext& ctx)
{
    // Any T2043 without farming income in the return adds the message once, however many T2043
    // forms there are.
    if (ctx.anyForm(FORM_T2043) && !ctx.person.HasFarmingIncome())
        ctx.add("Form T2043 needs farming income in the return, otherwise, remove form T2043.");
}

void rule72(ValidationContext& ctx)
{
    const CTaxData_Form* sch11 = ctx.form(FORM_SCH11);
    if (!bankruptOrPost(ctx) || !sch11)
        return;
    const int months = ctx.t1.GetBankruptMonthsInTaxYear();
    // Both month fields are compared with the same limit, and the first one above it adds the
    // single message, then ends the rule; e.g. 4 pre-bankrupt months against 6 full-time months
    // fails.
    for (int id : {TaxData_Sch11::PART_TIME_MONTHS, TaxData_Sch11::FULL_TIME_MONTHS})
        if (Value(sch11, id) > months) {
            ctx.add("Number of months in form Schedule 11 can NOT be more than the pre-bankrupt months in "
                    "the tax "
                    "year.");
            return;
        }
}

void rule73(ValidationContext& ctx)
{
    const CTaxData_Form* t2222 = ctx.form(FORM_T2222);
    if (!bankruptOrPost(ctx) || !t2222)
        return;
    const int days = ctx.t1.GetBankruptDaysInTaxYear();
    // Each day field is truncated before the comparison, so 120.7 days against a limit of 120
    // passes while 121 fails; at most one message is added.
    for (int id : {CTaxData_T2222::DAYS, CTaxData_T2222::DAYS_2, CTaxData_T2222::DAYS_3, CTaxData_T2222::DAYS_4})
        if (int(std::trunc(Value(t2222, id))) > days) {
            ctx.add("Number of days in form T2222 can NOT be greater than the pre-bankrupt days in the tax "
                    "year.");
            return;
        }
}

void rule74(ValidationContext& ctx)
{
    // Only the pre-bankrupt return is checked; a post-bankrupt return passes this rule whatever
    // these amounts are.
    if (ctx.t1.IsBankrupt() &&
        (IsPositive(ctx.t1.GetAmount(TaxData_T1New::HBP_INCOME)) || IsPositive(ctx.t1.GetAmount(TaxData_T1New::LLP_INCOME))))
        ctx.add("Pre-bankrupt tax return cannot claim HBP repayment or LLP repayment amount at field 12900 "
                "on page 2 "
                "of T1.");
}

void rule75(ValidationContext& ctx)
{
    // Presence of a Schedule 6 on a pre-bankrupt return is enough, whatever its amounts.
    if (ctx.t1.IsBankrupt() && ctx.form(FORM_SCH6))
        ctx.add("Pre-bankrupt tax return cannot claim Working Income Tax Benefit. Please remove tax form "
                "Schedule 6.");
}

void rule76(ValidationContext& ctx)
{
    const CTaxData_Form* sch7 = ctx.form(FORM_SCH7);
    if (ctx.t1.IsBankrupt() && sch7 &&
        (IsPositive(sch7->GetAmount(TaxData_Sch7::L_24600)) ||
         IsPositive(sch7->GetAmount(TaxData_Sch7::L_24620))))
        ctx.add("Pre-bankrupt tax return cannot claim HBP repayment at field 24600 or LLP repayment at field "
                "24620 in "
                "Schedule 7.");
}

void rule101(ValidationContext& ctx)
{
    // The T776 forms are only searched when the T1 amount read here is itself a loss beyond a
    // cent.
    if (!rentalLoss(ctx.t1.GetAmount(L::L_12600)))
        return;
    QList<TaxFormEntry*> rentals;
    ctx.person.GetFormEntriesOfType(FORM_T776, rentals);
    // The first T776 whose own share is a loss and which claims CCA adds the message and ends the
    // rule; a T776 with income, even with CCA, is not flagged.
    for (const TaxFormEntry* e : rentals) {
        const CTaxData_Form* t776 = e->object;
        if (t776 && rentalLoss(t776->GetAmount(TaxData_T776New::YOUR_SHARE)) &&
            IsPositive(t776->GetAmount(TaxData_T776New::L_9936))) {
            ctx.add("Please lower CCA claim amount (Field 9936) in Rental form T776, CCA claim cannot "
                    "create/increase "
                    "a rental loss.");
            return;
        }
    }
}

void rule102(ValidationContext& ctx)
{
    QList<TaxFormEntry*> fishing;
    ctx.person.GetFormEntriesOfType(FORM_T2121, fishing);
    // The rule applies only with at least one T2121 and a positive box 14 with-tax total in the
    // slip totals.
    if (fishing.isEmpty() || !(ctx.totals.t4Box14SpecialWithTax > 0))
        return;
    double withheld = 0.0;
    // Field 5345 is summed over every T2120 object present, so an entry on any one T2121 satisfies
    // the rule; the message needs the whole total to be empty.
    for (const TaxFormEntry* e : fishing)
        if (e->object)
            withheld += e->object->GetAmount(TaxData_T2121New::L_5345);
    if (Empty(withheld))
        ctx.add("You reported income tax deducted in T4F tax slip, however, you didn't enter box 14 of the "
                "T4F slip "
                "as supporting field 5345 income with tax withheld at the bottom on page 1 of form T2121.");
}

void rule103(ValidationContext& ctx)
{
    if (IntValue(&ctx.t1, TaxData_T1New::FISHING_T4) != 0 && IntValue(&ctx.t1, TaxData_T1New::FISHING_ACTIVITIES) == 0)
        ctx.add(
            "You added fishing related T4 slip in tax return, you also need to add form T2121 to report the "
            "details of fishing activity.");
}

void rule105(ValidationContext& ctx)
{
    const bool expenseForms =
        ctx.countForms(FORM_T777) > 0 || ctx.countForms(FORM_T777S) > 0 || ctx.countForms(FORM_TL2) > 0;
    if (expenseForms && Empty(ctx.t1.GetAmount(L::L_22900)))
        ctx.add("Please remove form T777/T777S or TL2 from the tax return, because there is no work expense "
                "claimed "
                "on line 22900 of T1.");
}

// The form's postal code belongs to the person's province.
bool postcodeInProvince(const ValidationContext& ctx, const CTaxData_Form& form, int postcodeId)
{
    // Only the first three characters of the stored postal code are sent, as UTF-8, to the postal
    // code lookup for the person's province.
    const QByteArray prefix = form.GetText(postcodeId).left(3).toUtf8();
    return CPostCodeInfo::GetInstance().IsPostCodeFromProv(prefix, ctx.person.province);
}

void rule106(ValidationContext& ctx)
{
    // The counter is reset and rebuilt from the forms list because rule107 reads it; rule107
    // therefore depends on this rule running first on the same context.
    ctx.placementAgencyForms = 0;
    for (const TaxFormEntry* e : ctx.person.forms) {
        const CTaxData_Form* form = e->object;
        if (!form)
            continue;
        switch (e->type) {
        case FORM_T1163:
            // A T1163 is checked against the main tax province as well as by its postcode, so one
            // form can add two messages.
            if (IntValue(form, TaxData_T1163New::FARMSTEAD_PROVINCE) != ctx.t1.getMainTaxProvince())
                ctx.add("The province of main farmstead is not same as residence province on Dec. 31.");
            if (!postcodeInProvince(ctx, *form, TaxData_T1163New::POSTCODE))
                ctx.add(
                    "Postcode in form T1163 indicates you are NOT doing business in the tax province. Please "
                    "correct the postcode or the tax return is NOT eligible for NETFILE/EFILE service.");
            break;
        case FORM_T2042:
            if (!postcodeInProvince(ctx, *form, TaxData_T2042New::POSTCODE))
                ctx.add(
                    "Postcode in form T2042 indicates you are NOT doing business in the tax province. Please "
                    "correct the postcode or the tax return is NOT eligible for NETFILE/EFILE service.");
            break;
        case FORM_T2125:
        // Business and commission forms are read through the same field ids; only the message text
        // differs by type.
        case FORM_T2125_COMMISSION:
            if (IntValue(form, TaxData_T2125_New::PLACEMENT_AGENCY) != 0)
                ++ctx.placementAgencyForms;
            // Each failing form adds its own message, so two T2125 forms with out-of-province
            // postcodes add it twice.
            if (!postcodeInProvince(ctx, *form, TaxData_T2125_New::POSTCODE))
                ctx.add(
                    e->type == FORM_T2125
                        ? "Postcode in form T2125 indicates you are NOT doing business in the tax province. "
                          "Please correct the postcode or the tax return is NOT eligible for NETFILE/EFILE "
                          "service."
                        : "Postcode in Commission form indicates you are NOT doing business in the tax "
                          "province. "
                          "Please correct the postcode or the tax return is NOT eligible for NETFILE/EFILE "
                          "service.");
            break;
        default:
            break;
        }
    }
}

void rule107(ValidationContext& ctx)
{
    // With a placement-agency business form a T4 slip is required; without one, a flagged T4 in
    // the slip totals is reported instead, so the two branches never both fire.
    if (ctx.placementAgencyForms > 0) {
        if (ctx.person.CountSlipsOfType(SLIP_T4) == 0)
            ctx.addFormatted("There is no [%s] tax slip in the return.", "T4");
    } else if (ctx.totals.t4Choice0Present) {
        ctx.add(
            "You claimed placement agency income in T4 slip; however, you didn't report the income in any "
            "self-employment business form.");
    }
}

void rule108(ValidationContext& ctx)
{
    // The province decides the single farming form it allows; T1163 and T1273 are each flagged
    // when present but not that form, so both can be flagged at once.
    const int farmForm = GetCAISFormTypeFromProv(ctx.person.province);
    if (ctx.countForms(FORM_T1163) > 0 && farmForm != FORM_T1163)
        ctx.add("Remove form T1163 since it's not allowed in this tax province.");
    if (ctx.countForms(FORM_T1273) > 0 && farmForm != FORM_T1273)
        ctx.add("Remove form T1273 since it's not allowed in this tax province.");
}

void rule109(ValidationContext& ctx)
{
    // Any T1204 slip counted in the totals needs at least one T2125 in the return.
    if (ctx.countForms(FORM_T2125) == 0 && ctx.totals.t1204SlipCount > 0)
        ctx.add(CString::sprintf2023("Tax form %s is needed because %s.", "T2125",
                                     "tax slip T1204 is entered into tax return"));
}

} // namespace

// Each entry pairs the rule's number with its function, in ascending order with 106 before 107;
// the numbers skip values.
const ValidationRule ValidationRules::BusinessRules[] = {
    {8, rule8},     {71, rule71},   {72, rule72},   {73, rule73},   {74, rule74},
    {75, rule75},   {76, rule76},   {101, rule101}, {102, rule102}, {103, rule103},
    {105, rule105}, {106, rule106}, {107, rule107}, {108, rule108}, {109, rule109},
};
// The count follows the array size, so an entry added to the table is counted without other edits.
const int ValidationRules::BusinessRuleCount = int(sizeof(BusinessRules) / sizeof(BusinessRules[0]));
