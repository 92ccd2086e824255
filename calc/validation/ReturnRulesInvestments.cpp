// Return-wide rules tying the investment, capital-gain and minimum-tax forms
// to the T1 and to each other, with the supporting amounts the T1 keeps.

#include "ValidationContext.h"

#include "IndividualTaxData.h"

#include <FormTypes.h>

#include <initializer_list>
#include <TaxData_Sch3.h>
#include <TaxData_Sch9.h>
#include <TaxData_T1172New.h>
#include <TaxData_T1206New.h>
#include <TaxData_T1212New.h>
#include <TaxData_T2017New.h>
#include <TaxData_T5004.h>
#include <TaxData_T691New.h>
#include <TaxData_T936New.h>
#include <TaxData_T1New.h>

namespace {
using namespace Check;
using L = TaxData_T1New;

// Reads a T1 amount by line id from the context's T1 form. Every T1 check in this file goes
// through it.
double line(const ValidationContext& ctx, int id)
{
    return ctx.t1.GetAmount(id);
}

// Returns true when none of the listed T1 lines passes IsPresent, and also for an empty list. It
// stops at the first present line.
bool allEmpty(const ValidationContext& ctx, std::initializer_list<int> lines)
{
    for (int id : lines)
        if (IsPresent(line(ctx, id)))
            return false;
    return true;
}

// These texts are shared. kRule35, kRule36 and kRule37 are added by the T936-only rules 35 to 37
// and again by rules 50 to 52, which also accept the T1 supporting amount. kT2091Answer serves
// rules 46 and 49.
const char* const kRule35 =
    "Field 68080, in form T936 or reported as supporting field, requires an entry at field "
    "14100, 14300 or 23200 of form T1.";
const char* const kRule36 =
    "Field 68100 in form T936 requires an entry of field 11400, 11500, 13000, 14100, 14300 or "
    "25100 of form T1.";
const char* const kRule37 = "Field 68110 in form T936 requires an amount at field 13000 of T1.";
const char* const kT2091Answer =
    "Form T2091 is in the return, make sure field 17900 of Schedule 3 is properly "
    "answered.";

// Lists the T1 income lines that can back a T936 field 68080 amount. It returns true when all
// three are empty, which is the failing case for rules 35 and 50.
bool no68080Income(const ValidationContext& ctx)
{
    return allEmpty(ctx, {L::L_14100, L::L_14300, L::L_23200});
}

// Applies the same test to field 68100 over six T1 lines. Rules 36 and 51 fail when it returns
// true.
bool no68100Income(const ValidationContext& ctx)
{
    return allEmpty(ctx, {L::L_11400, L::L_11500, L::L_13000, L::L_14100, L::L_14300, L::L_25100});
}

bool no68110Income(const ValidationContext& ctx)
{
    return Empty(line(ctx, L::L_13000));
}

// Counts the T2091 worksheet and the T2091 form together. One of each gives 2, which rule 46
// treats as the two-or-more case.
int t2091Count(const ValidationContext& ctx)
{
    return ctx.countForms(FORM_T2091_WS) + ctx.countForms(FORM_T2091);
}

void rule30(ValidationContext& ctx)
{
    // Only the presence of any T1170 is tested, not its amounts. It needs Schedule 3 in the
    // return.
    if (ctx.anyForm(FORM_T1170) && !ctx.form(FORM_SCH3))
        ctx.add(
            "Please add form federal Schedule 3 to your tax return when you have form T1170 in tax return "
            "already.");
}

// Returns true when Schedule 3 is absent or none of its eight listed amounts passes IsPresent. An
// entry in any one of them returns false. Rules 31 and 32 use it.
bool noGiftedProperty(const ValidationContext& ctx)
{
    const CTaxData_Form* sch3 = ctx.form(FORM_SCH3);
    if (!sch3)
        return true;
    for (int id : {TaxData_Sch3::L_13199, TaxData_Sch3::L_13200, TaxData_Sch3::L_13800, TaxData_Sch3::L_15300,
                   TaxData_Sch3::L_15800, TaxData_Sch3::L_16100, TaxData_Sch3::GIFT_1, TaxData_Sch3::GIFT_2})
        if (IsPresent(sch3->GetAmount(id)))
            return false;
    return true;
}

void rule31(ValidationContext& ctx)
{
    const CTaxData_Form* sch9 = ctx.form(FORM_SCH9);
    if (sch9 && IsPresent(sch9->GetAmount(TaxData_Sch9::L_33700)) && noGiftedProperty(ctx))
        ctx.add("You entered an amount in line 33700 of Schedule 9, please enter the related entry in "
                "schedule 3.");
}

void rule32(ValidationContext& ctx)
{
    const CTaxData_Form* sch9 = ctx.form(FORM_SCH9);
    if (sch9 && IsPresent(sch9->GetAmount(TaxData_Sch9::L_33900)) && noGiftedProperty(ctx))
        ctx.add("You entered an amount in line 33900 of Schedule 9, please enter the related fields in "
                "schedule 3.");
}

void rule34(ValidationContext& ctx)
{
    // Only a T1212 with field 65210 is checked. The message fires when Schedule 3 is missing, or
    // when both 13199 and 13200 are empty, so either Schedule 3 field satisfies the rule.
    const CTaxData_Form* t1212 = ctx.form(FORM_T1212);
    if (!t1212 || Empty(t1212->GetAmount(TaxData_T1212New::L_65210)))
        return;
    const CTaxData_Form* sch3 = ctx.form(FORM_SCH3);
    if (!sch3 ||
        (Empty(sch3->GetAmount(TaxData_Sch3::L_13199)) && Empty(sch3->GetAmount(TaxData_Sch3::L_13200))))
        ctx.add("Field 65210 in form T1212 requires an entry at field 13200 of Schedule 3.");
}

void rule35(ValidationContext& ctx)
{
    // Rules 35 to 37 run only with a T936 in the return. Rules 50 to 52 below apply the same
    // income tests to the supporting T1 amounts as well.
    const CTaxData_Form* t936 = ctx.form(FORM_T936);
    if (!t936)
        return;
    if (IsPresent(t936->GetAmount(TaxData_T936New::L_68080)) && no68080Income(ctx))
        ctx.add(kRule35);
}

void rule36(ValidationContext& ctx)
{
    // Same pattern as rule 35, for field 68100 tested against no68100Income.
    const CTaxData_Form* t936 = ctx.form(FORM_T936);
    if (!t936)
        return;
    if (IsPresent(t936->GetAmount(TaxData_T936New::L_68100)) && no68100Income(ctx))
        ctx.add(kRule36);
}

void rule37(ValidationContext& ctx)
{
    const CTaxData_Form* t936 = ctx.form(FORM_T936);
    if (!t936)
        return;
    if (IsPresent(t936->GetAmount(TaxData_T936New::L_68110)) && no68110Income(ctx))
        ctx.add(kRule37);
}

void rule38(ValidationContext& ctx)
{
    const CTaxData_Form* t936 = ctx.form(FORM_T936);
    if (!t936)
        return;
    const CTaxData_Form* sch3 = ctx.form(FORM_SCH3);
    // With a T936 present, field 68150 needs Schedule 3 with field 17600. A missing Schedule 3
    // counts the same as an empty field.
    if (IsPresent(t936->GetAmount(TaxData_T936New::L_68150)) &&
        (!sch3 || Empty(sch3->GetAmount(TaxData_Sch3::L_17600))))
        ctx.add("Field 68150 in Chart A of form T936 can only be claimed if there is an entry at field "
                "17599/17600 "
                "of Schedule 3.");
}

void rule39(ValidationContext& ctx)
{
    const CTaxData_Form* t936 = ctx.form(FORM_T936);
    if (!t936)
        return;
    // The supporting amount kept on the T1 is passed to Exceeds as (support, full) against the
    // T936 amount. Example: a support of 300 with a T936 field 68080 of 200 gives Exceeds(300,
    // 200) and the message.
    if (Exceeds(line(ctx, L::SUPPORT_68080), t936->GetAmount(TaxData_T936New::L_68080)))
        ctx.add("The supporting field 68080 is claimed for field 23200 of T1, or in form T5013, T1163, and "
                "T2042. "
                "Please also enter the full amount of field 6808 in form T936.");
}

void rule40(ValidationContext& ctx)
{
    const CTaxData_Form* t936 = ctx.form(FORM_T936);
    if (!t936)
        return;
    // Same support-versus-full comparison as rule 39, for field 68100.
    if (Exceeds(line(ctx, L::SUPPORT_68100), t936->GetAmount(TaxData_T936New::L_68100)))
        ctx.add(
            "The supporting field 68100 is claimed for line 13000, 25100 of form T1, or for box 26 of T3 tax "
            "slip, or box 24, 28 of T4A tax slip, or in form T5013, T1163, and T2042. Please also enter the "
            "full "
            "amount of field 68100 in form T936.");
}

void rule41(ValidationContext& ctx)
{
    const CTaxData_Form* t936 = ctx.form(FORM_T936);
    if (!t936)
        return;
    // Same support-versus-full comparison as rule 39, for field 68110.
    if (Exceeds(line(ctx, L::SUPPORT_68110), t936->GetAmount(TaxData_T936New::L_68110)))
        ctx.add("The supporting field 68110 is claimed for line 13000 of form T1, or for box 28 of T4A slip. "
                "Please "
                "also enter the full amount of field 68110 in form T936.");
}

void rule42(ValidationContext& ctx)
{
    const CTaxData_Form* t936 = ctx.form(FORM_T936);
    if (!t936)
        return;
    // Without Schedule 3, a positive field 68140 on the T936 fails. With Schedule 3 present this
    // rule adds nothing, and rule 45 compares the two amounts instead.
    if (!ctx.form(FORM_SCH3) && IsPositive(t936->GetAmount(TaxData_T936New::L_68140)))
        ctx.add("Field 68140 of form T936 needs an amount in field 17600 of Schedule 3.");
}

void rule43(ValidationContext& ctx)
{
    const CTaxData_Form* t936 = ctx.form(FORM_T936);
    if (!t936)
        return;
    const double full = t936->GetAmount(TaxData_T936New::L_68150);
    // Unlike rules 39 to 41, the comparison runs only when the T936 field 68150 is positive. A
    // support amount paired with a non-positive full amount is therefore not flagged here.
    if (IsPositive(full) && Exceeds(line(ctx, L::SUPPORT_68150), full))
        ctx.add("The supporting field 68150 is claimed for box 21 of T3 tax slip. Please also enter the full "
                "amount "
                "of field 68150 in form T936.");
}

void rule44(ValidationContext& ctx)
{
    // Covers the return without a T936: any supporting 68100 or 68110 amount on the T1 requires
    // the form. The 68080 and 68150 supports are not tested here.
    if (!ctx.form(FORM_T936) &&
        (IsPresent(line(ctx, L::SUPPORT_68100)) || IsPresent(line(ctx, L::SUPPORT_68110))))
        ctx.add("Please include form T936 in the tax return since supporting field 68100/68110 is claimed "
                "for line "
                "13000 of T1.");
}

void rule45(ValidationContext& ctx)
{
    const CTaxData_Form* sch3 = ctx.form(FORM_SCH3);
    if (!sch3)
        return;
    const double gains = sch3->GetAmount(TaxData_Sch3::L_17600);
    const CTaxData_Form* t936 = ctx.form(FORM_T936);
    // Example: a Schedule 3 field 17600 of 1000 and a T936 field 68140 of 800 give Exceeds(1000,
    // 800) and the message. Without a T936, any positive gain triggers it.
    if (IsPositive(gains) && (!t936 || Exceeds(gains, t936->GetAmount(TaxData_T936New::L_68140))))
        ctx.add("Field 17599/17600 of Schedule 3 requires a greater amount in field 68140 of Form T936.");
}

void rule46(ValidationContext& ctx)
{
    const CTaxData_Form* sch3 = ctx.form(FORM_SCH3);
    if (!sch3)
        return;
    // The Schedule 3 answer in field 17900 is matched against t2091Count. Answers 0 or 1 need
    // exactly one T2091, and answer 2 needs two or more. Any other answer is reported only when at
    // least one T2091 exists.
    const int n = t2091Count(ctx);
    const int answer = IntValue(sch3, TaxData_Sch3::L_17900);
    if (answer == 0 || answer == 1) {
        if (n != 1)
            ctx.add(
                "There should be only one form T2091 in tax return according to Field 17900 of Schedule 3.");
    } else if (answer == 2) {
        if (n <= 1)
            ctx.add("There should be two or more form T2091 in tax return according to Field 17900 of "
                    "Schedule 3.");
    } else if (n > 0) {
        ctx.add(kT2091Answer);
    }
}

// A flipped property was disposed of, without a life event and without a
// business form to report it.
bool unreportedFlipping(const ValidationContext& ctx)
{
    // The dynamic_cast gives null both when Schedule 3 is absent and when the form is not a
    // TaxData_Sch3. Either case returns false, and so does any nonzero answer in field 17905.
    const auto* sch3 = dynamic_cast<const TaxData_Sch3*>(ctx.form(FORM_SCH3));
    if (!sch3 || IntValue(sch3, TaxData_Sch3::L_17905) != 0)
        return false;
    // getF17906LifeEvents fills this text, which is then discarded. Only its boolean result is
    // used, and a true result ends the check.
    QString events;
    return !sch3->getF17906LifeEvents(events) && ctx.countForms(FORM_T2125) == 0;
}

void rule47(ValidationContext& ctx)
{
    if (unreportedFlipping(ctx))
        ctx.add("Answer to field 17905 of Schedule 3 requires a form T2125 to report property-flipping "
                "activities.");
}

void rule48(ValidationContext& ctx)
{
    if (unreportedFlipping(ctx) && ctx.netfileEdition() && ShortOf(line(ctx, L::L_13500), 0.0))
        ctx.add("A paper return is required by CRA since there is a net loss of property-flipping activity "
                "reported.");
}

void rule49(ValidationContext& ctx)
{
    // Covers T2091 forms without Schedule 3. Rule 46 cannot reach this case because it returns as
    // soon as Schedule 3 is missing.
    if (!ctx.form(FORM_SCH3) && t2091Count(ctx) > 0)
        ctx.add(kT2091Answer);
}

// The T936 amount, or the supporting amount when the form has none.
double t936OrSupport(const ValidationContext& ctx, int t936Id, int supportId)
{
    const CTaxData_Form* t936 = ctx.form(FORM_T936);
    const double full = t936 ? t936->GetAmount(t936Id) : 0.0;
    // Example: with no T936, full is 0.0, so a T1 supporting amount of 500 is returned. With a
    // T936 field of 700, the result is 700 whatever the support holds.
    return Empty(full) ? line(ctx, supportId) : full;
}

void rule50(ValidationContext& ctx)
{
    // Rule 35's income test is applied to the T936 amount or, when that is empty, to the T1
    // support. This rule therefore also runs when no T936 exists.
    if (IsPresent(t936OrSupport(ctx, TaxData_T936New::L_68080, L::SUPPORT_68080)) && no68080Income(ctx))
        ctx.add(kRule35);
}

void rule51(ValidationContext& ctx)
{
    // Same fallback as rule 50, for field 68100 with no68100Income.
    if (IsPresent(t936OrSupport(ctx, TaxData_T936New::L_68100, L::SUPPORT_68100)) && no68100Income(ctx))
        ctx.add(kRule36);
}

void rule52(ValidationContext& ctx)
{
    if (IsPresent(t936OrSupport(ctx, TaxData_T936New::L_68110, L::SUPPORT_68110)) && no68110Income(ctx))
        ctx.add(kRule37);
}

// Used with ctx.addFormatted, whose single %s receives the field description passed by rules 68 to
// 70.
const char* const kAmountIn = "There should be an amount in %s.";

void rule68(ValidationContext& ctx)
{
    const CTaxData_Form* t2017 = ctx.form(FORM_T2017);
    // The rule runs only when T2017 field 66844 Exceeds field 66843. The return then needs
    // Schedule 3 with field 11000.
    if (!t2017 ||
        !Exceeds(t2017->GetAmount(TaxData_T2017New::L_66844), t2017->GetAmount(TaxData_T2017New::L_66843)))
        return;
    const CTaxData_Form* sch3 = ctx.form(FORM_SCH3);
    if (!sch3 || Empty(sch3->GetAmount(TaxData_Sch3::L_11000)))
        ctx.addFormatted(kAmountIn,
                         "field 11000 of schedule 3 since field 66844 is greater than field 66843 in form "
                         "T2017");
}

bool otherReserveGrows(const CTaxData_Form* t2017)
{
    // Returns false for a missing T2017. Rule 70 relies on this before it reads from the same
    // pointer.
    return t2017 &&
           Exceeds(t2017->GetAmount(TaxData_T2017New::L_66850), t2017->GetAmount(TaxData_T2017New::L_66883));
}

void rule69(ValidationContext& ctx)
{
    // Same shape as rule 68, for fields 66850 and 66883, and it requires Schedule 3 field 10700.
    if (!otherReserveGrows(ctx.form(FORM_T2017)))
        return;
    const CTaxData_Form* sch3 = ctx.form(FORM_SCH3);
    if (!sch3 || Empty(sch3->GetAmount(TaxData_Sch3::L_10700)))
        ctx.addFormatted(kAmountIn,
                         "field 10700 of schedule 3 since field 66850 is greater than field 66883 in form "
                         "T2017");
}

void rule70(ValidationContext& ctx)
{
    const CTaxData_Form* t2017 = ctx.form(FORM_T2017);
    // otherReserveGrows is evaluated first, so the t2017 reads after it happen only when the form
    // exists. Moving it later in the && chain would read through a null pointer.
    if (otherReserveGrows(t2017) && IsPresent(t2017->GetAmount(TaxData_T2017New::L_66883)) &&
        Empty(t2017->GetAmount(TaxData_T2017New::L_66905)))
        ctx.addFormatted(kAmountIn, "field 66905 of form T2017");
}

void rule81(ValidationContext& ctx)
{
    const CTaxData_Form* t1206 = ctx.form(FORM_T1206);
    const double v = t1206 ? t1206->GetAmount(TaxData_T1206New::L_68330) : 0.0;
    if (IsPresent(v) && Exceeds(v, line(ctx, L::L_12000)))
        ctx.add("Field 68330 in form T1206 can NOT be greater than field 12000 of T1.");
}

void rule82(ValidationContext& ctx)
{
    const CTaxData_Form* t1206 = ctx.form(FORM_T1206);
    const double v = t1206 ? t1206->GetAmount(TaxData_T1206New::L_68340) : 0.0;
    if (IsPresent(v) && Exceeds(v, line(ctx, L::L_12010)))
        ctx.add("Field 68340 in form T1206 can NOT be greater than field 12010 of T1.");
}

void rule83(ValidationContext& ctx)
{
    const CTaxData_Form* t1206 = ctx.form(FORM_T1206);
    if (t1206 && Exceeds(t1206->GetAmount(TaxData_T1206New::L_68360), line(ctx, L::L_23200)))
        ctx.add("Field 68360 of form T1206 cannot be greater than field 23200 of T1.");
}

// Rules 84 to 94 read the T691: its amount by id, false without the form.
bool t691Amount(const ValidationContext& ctx, int id, double& value)
{
    const CTaxData_Form* t691 = ctx.form(FORM_T691);
    // value is always written, and it is 0.0 without a T691. The returned flag, not the value,
    // tells callers whether the form exists.
    value = t691 ? t691->GetAmount(id) : 0.0;
    return t691 != nullptr;
}

void rule84(ValidationContext& ctx)
{
    double v = 0.0;
    // Rules 84 to 89 require T1 lines whenever a T691 amount is present. The && order means the T1
    // lines are read only when the form exists and the amount is present.
    if (t691Amount(ctx, TaxData_T691New::L_67820, v) && IsPresent(v) && allEmpty(ctx, {L::L_22100, L::L_23200}))
        ctx.add("Field 67820 of form T691 requires an entry at field 22100 or 23200 of T1.");
}

void rule85(ValidationContext& ctx)
{
    double v = 0.0;
    if (t691Amount(ctx, TaxData_T691New::L_6783, v) && IsPresent(v) && !ctx.person.HasRentalIncome())
        ctx.add("You cannot enter an amount at line 6783 in T691 while there is no amount claimed at line "
                "12600 in "
                "T1.");
}

void rule86(ValidationContext& ctx)
{
    double v = 0.0;
    if (t691Amount(ctx, TaxData_T691New::L_6784, v) && IsPresent(v) &&
        allEmpty(ctx, {L::L_12200, L::L_22100, L::L_23200}))
        ctx.add("You cannot enter an amount at line 6784 in T691 while there is no amount claimed at field "
                "12200, "
                "22100 or 23200 in T1.");
}

void rule87(ValidationContext& ctx)
{
    double v = 0.0;
    if (t691Amount(ctx, TaxData_T691New::L_6786, v) && IsPresent(v) &&
        allEmpty(ctx, {L::L_22100, L::L_22400, L::L_23200}))
        ctx.add(
            "You cannot enter an amount at line 6786 in T691 while there is no amount claimed at line 22100, "
            "22400 or 23200 in T1.");
}

void rule88(ValidationContext& ctx)
{
    double v = 0.0;
    if (t691Amount(ctx, TaxData_T691New::L_67924, v) && IsPresent(v) && Empty(line(ctx, L::L_22100)))
        ctx.add("Field 67924 of form T691 requires an amount at field 22100 of T1 return.");
}

void rule89(ValidationContext& ctx)
{
    double v = 0.0;
    if (t691Amount(ctx, TaxData_T691New::L_67926, v) && IsPresent(v) && Empty(line(ctx, L::L_22900)))
        ctx.add("Field 67926 of form T691 requires an amount at field 22900 of T1 return.");
}

void rule90(ValidationContext& ctx)
{
    double v = 0.0;
    if (t691Amount(ctx, TaxData_T691New::L_67922, v) && IsPresent(v) && Exceeds(v, line(ctx, L::L_25300)))
        ctx.add("Field 67922 of form T691 cannot be greater than field 25300 of T1 return.");
}

void rule91(ValidationContext& ctx)
{
    double v = 0.0;
    // Rules 91 to 94 compare the T1 supporting amount with the full T691 amount. Example: a
    // support of 300 with a T691 field 67820 of 200 gives Exceeds(300, 200) and the message.
    if (t691Amount(ctx, TaxData_T691New::L_67820, v) && Exceeds(line(ctx, L::SUPPORT_67820), v))
        ctx.add("Supporting field 67820 for field 22100 or 23200 of T1 is entered, however the full amount "
                "of field "
                "6782 is NOT entered in Alternative Minimum Tax form T691.");
}

void rule92(ValidationContext& ctx)
{
    double v = 0.0;
    if (t691Amount(ctx, TaxData_T691New::L_6783, v) && Exceeds(line(ctx, L::SUPPORT_67830), v))
        ctx.add("Supporting field 67830 for field 12600 of T1 is entered, however the full amount of field "
                "6783 is "
                "NOT entered in Alternative Minimum Tax form T691.");
}

void rule93(ValidationContext& ctx)
{
    double v = 0.0;
    if (t691Amount(ctx, TaxData_T691New::L_6784, v) && Exceeds(line(ctx, L::SUPPORT_67840), v))
        ctx.add("Supporting field 67840 for field 12200, 22100 or 23200 of T1 is entered, however the full "
                "amount of "
                "field 6784 is NOT entered in Alternative Minimum Tax form T691.");
}

void rule94(ValidationContext& ctx)
{
    double v = 0.0;
    if (t691Amount(ctx, TaxData_T691New::L_6786, v) && Exceeds(line(ctx, L::SUPPORT_67860), v))
        ctx.add("Supporting field 6786 for field 221, 224 or 232 is entered in T1 return, however the full "
                "amount of "
                "field 6786 is NOT entered in Alternative Minimum Tax form T691.");
}

void rule95(ValidationContext& ctx)
{
    // Rules 95 to 98 cover the return without a T691. The supporting amount alone must be backed
    // by the same T1 lines that rules 84 to 87 require.
    if (!ctx.form(FORM_T691) && IsPresent(line(ctx, L::SUPPORT_67820)) &&
        allEmpty(ctx, {L::L_22100, L::L_23200}))
        ctx.add("Claiming supporting field 67820 requires an amount at field 22100 or 23200 of form T1.");
}

void rule96(ValidationContext& ctx)
{
    if (!ctx.form(FORM_T691) && IsPresent(line(ctx, L::SUPPORT_67830)) && !ctx.person.HasRentalIncome())
        ctx.add("Claiming supporting field 67830 requires an amount at line 12600 of T1.");
}

void rule97(ValidationContext& ctx)
{
    if (!ctx.form(FORM_T691) && IsPresent(line(ctx, L::SUPPORT_67840)) &&
        allEmpty(ctx, {L::L_12200, L::L_22100, L::L_23200}))
        ctx.add("Claiming supporting field 67840 requires an amount at line 12200, 22100 or 23200 of T1.");
}

void rule98(ValidationContext& ctx)
{
    if (!ctx.form(FORM_T691) && IsPresent(line(ctx, L::SUPPORT_67860)) &&
        allEmpty(ctx, {L::L_22100, L::L_22400, L::L_23200}))
        ctx.add("Claiming supporting field 67860 requires an amount at line 22100, 22400 or 23200 of T1.");
}

void rule99(ValidationContext& ctx)
{
    const CTaxData_Form* t1172 = ctx.form(FORM_T1172);
    if (t1172 &&
        Exceeds(t1172->GetAmount(TaxData_T1172New::L_68270) + t1172->GetAmount(TaxData_T1172New::L_68280),
                line(ctx, L::L_13000)))
        ctx.add("Field 68270 and field 68280 in form T1172 cannot be greater than field 13000 of T1.");
}

void rule100(ValidationContext& ctx)
{
    const CTaxData_Form* t5004 = ctx.form(FORM_T5004);
    // Same support-versus-full pattern as rules 39 to 41. It is checked only when a T5004 exists,
    // comparing against its field F6765.
    if (t5004 && Exceeds(line(ctx, L::SUPPORT_67650), t5004->GetAmount(TaxData_T5004::F6765)))
        ctx.add("The supporting field 67650 is claimed for box 11 of T5003 slip, or for field 22400, 23200 "
                "of form "
                "T1, or in form T5013, T776, T1163, T2042, T2124, T2121. Please also enter the full amount "
                "of field "
                "6765 in form T5004.");
}

} // namespace

// Maps each rule number to its function. The numbers are not contiguous, and the entries are
// listed in ascending order.
const ValidationRule ValidationRules::InvestmentRules[] = {
    {30, rule30}, {31, rule31}, {32, rule32},   {34, rule34}, {35, rule35}, {36, rule36}, {37, rule37},
    {38, rule38}, {39, rule39}, {40, rule40},   {41, rule41}, {42, rule42}, {43, rule43}, {44, rule44},
    {45, rule45}, {46, rule46}, {47, rule47},   {48, rule48}, {49, rule49}, {50, rule50}, {51, rule51},
    {52, rule52}, {68, rule68}, {69, rule69},   {70, rule70}, {81, rule81}, {82, rule82}, {83, rule83},
    {84, rule84}, {85, rule85}, {86, rule86},   {87, rule87}, {88, rule88}, {89, rule89}, {90, rule90},
    {91, rule91}, {92, rule92}, {93, rule93},   {94, rule94}, {95, rule95}, {96, rule96}, {97, rule97},
    {98, rule98}, {99, rule99}, {100, rule100},
};
// The count is derived from the array size, so adding or removing an entry keeps it correct
// without editing this line.
const int ValidationRules::InvestmentRuleCount = int(sizeof(InvestmentRules) / sizeof(InvestmentRules[0]));
