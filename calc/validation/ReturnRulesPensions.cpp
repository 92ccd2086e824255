// Return-wide rules on pension income and splitting, RRSP contributions and
// the HBP and LLP, CPP/QPP contribution forms, EI on self-employment, PPIP,
// line 438 of a Quebec resident and the Canada workers benefit.

#include "ValidationContext.h"

#include "IndividualTaxData.h"
#include "SlipTotalsStruct.h"

#include <CString.h>
#include <FormTypes.h>
#include <TypeTables.h>

#include <algorithm>
#include <TaxData_RC383.h>
#include <TaxData_Sch6.h>
#include <TaxData_T1032_New.h>
#include <TaxData_T1New.h>
#include <TaxData_T90.h>
#include <TaxData_RC381.h>
#include <TaxData_Sch13.h>
#include <TaxData_Sch7.h>
#include <TaxData_Sch8_14.h>
#include <TaxData_T2204_New.h>
#include <TaxData_CPT20_New.h>

namespace {
using namespace Check;
using L = TaxData_T1New;

// Reads a T1 amount by line id from the context's T1 form.
double line(const ValidationContext& ctx, int id)
{
    return ctx.t1.GetAmount(id);
}

// Returns the T1 PENSION_ELECTION_KIND as an integer. Rules 9, 33 and 66 tie value 1 to Schedule 8
// and value 2 to form RC381.
int contributionForm(const ValidationContext& ctx)
{
    return IntValue(&ctx.t1, TaxData_T1New::PENSION_ELECTION_KIND);
}

void rule9(ValidationContext& ctx)
{
    const bool sch8 = ctx.form(FORM_SCH8) != nullptr;
    const bool rc381 = ctx.form(FORM_RC381) != nullptr;
    // Value 0 wants neither form, 1 wants Schedule 8 without RC381, and 2 wants RC381 without
    // Schedule 8. Any other value adds nothing. Each misplaced or missing form adds its own
    // message, so one return can get two.
    switch (contributionForm(ctx)) {
    case 0:
        if (sch8)
            ctx.add("Schedule 8 is not needed, please remove it.");
        if (rc381)
            ctx.add("Please remove form RC381, it's not needed.");
        break;
    case 1:
        if (!sch8)
            ctx.add("Please add schedule 8 into tax return to calculate CPP contribution.");
        if (rc381)
            ctx.add("Please remove form RC381, it's not needed.");
        break;
    case 2:
        if (sch8)
            ctx.add("Schedule 8 is not needed, please remove it.");
        if (!rc381)
            ctx.add("Please add form RC381 to tax return to calculate CPP/QPP contribution.");
        break;
    default:
        break;
    }
}

void rule14(ValidationContext& ctx)
{
    const CTaxData_Form* t1032 = ctx.form(FORM_T1032);
    // The split amount is subtracted only when the T1032 ROLE is 0. Otherwise it is 0.0.
    const double split = t1032 && IntValue(t1032, TaxData_T1032_New::ROLE) == 0
                             ? t1032->GetAmount(TaxData_T1032_New::SPLIT_AMOUNT)
                             : 0.0;
    const double ceiling = line(ctx, L::L_11500) + line(ctx, L::L_11600) + line(ctx, L::L_12900) - split -
                           line(ctx, TaxData_T1New::FURTHER_PENSION_DEDUCTION) - line(ctx, TaxData_T1New::HBP_INCOME) -
                           line(ctx, TaxData_T1New::LLP_INCOME);
    const double claimed = line(ctx, L::L_31400);
    if (IsPositive(claimed) && Exceeds(claimed, ceiling))
        ctx.add("Field 31400 of T1 is too much according to other entries in tax return.");
}

void rule17(ValidationContext& ctx)
{
    const CTaxData_Form* sch8 = ctx.form(FORM_SCH8);
    // Schedule 8 fields 50372 or 50374, when positive, need a CPP_RETIREMENT value on the T1. That
    // value is read through Value rather than GetAmount.
    if (sch8 &&
        (IsPositive(sch8->GetAmount(TaxData_Sch8_14::L_50372)) ||
         IsPositive(sch8->GetAmount(TaxData_Sch8_14::L_50374))) &&
        Empty(Value(&ctx.t1, TaxData_T1New::CPP_RETIREMENT)))
        ctx.add("Remove field 50372 or 50374 in schedule 8 since there is no CPP/QPP retirement benefit "
                "reported in "
                "T4A(P) slip.");
}

void rule18(ValidationContext& ctx)
{
    if (!IsPositive(line(ctx, L::L_31217)))
        return;
    const CTaxData_Form* sch13 = ctx.form(FORM_SCH13);
    if (!sch13 || (Empty(sch13->GetAmount(TaxData_Sch13::L_54493)) &&
                   Empty(sch13->GetAmount(TaxData_Sch13::L_54494)) && !ctx.t1.HasSelfEmploymentIncome()))
        ctx.add("Field 31217 requires an amount in Field 54493, or 54494 of Schedule 13 or a self-employment "
                "income.");
}

void rule19(ValidationContext& ctx)
{
    const CTaxData_Form* sch13 = ctx.form(FORM_SCH13);
    if (sch13 && Exceeds(sch13->GetAmount(TaxData_Sch13::L_54493), line(ctx, L::L_10100)))
        ctx.add("Field 54493 of Schedule 13 cannot be greater than field 10100 of T1.");
}

void rule20(ValidationContext& ctx)
{
    const CTaxData_Form* sch13 = ctx.form(FORM_SCH13);
    if (!sch13)
        return;
    const double exempt = sch13->GetAmount(TaxData_Sch13::L_54494);
    const CTaxData_Form* t90 = ctx.form(FORM_T90);
    // A present field 54494 needs a T90 whose EMPLOYMENT amount it does not exceed. A missing T90
    // fails.
    if (IsPresent(exempt) && (!t90 || Exceeds(exempt, t90->GetAmount(TaxData_T90::EMPLOYMENT))))
        ctx.add("Field 54494 of Schedule 13 cannot be greater than field 10000 of form T90.");
}

void rule21(ValidationContext& ctx)
{
    const CTaxData_Form* sch13 = ctx.form(FORM_SCH13);
    if (!sch13 || Empty(sch13->GetAmount(TaxData_Sch13::L_53550)))
        return;
    const CTaxData_Form* t2204 = ctx.form(FORM_T2204);
    // The rule runs only with Schedule 13 field 53550. It fails when the T2204 is missing, when
    // its insurable earnings are ShortOf 1.0, or when HasSelfEmploymentIncome2(0) is false.
    if (!t2204 || ShortOf(t2204->GetAmount(TaxData_T2204_New::INSURABLE_EARNINGS), 1.0) ||
        !ctx.t1.HasSelfEmploymentIncome2(0))
        ctx.add("Field 53550 in Schedule 13 requires at least one self-employment form and a T4 tax slip "
                "showing EI "
                "insurable earning.");
}

void rule22(ValidationContext& ctx)
{
    const CTaxData_Form* sch13 = ctx.form(FORM_SCH13);
    // The slip total is read from ctx.totals rather than from a form. A missing Schedule 13 fails
    // the same way as an empty 54493.
    if (IsPresent(ctx.totals.t4Box55EIExempt) && (!sch13 || Empty(sch13->GetAmount(TaxData_Sch13::L_54493))))
        ctx.add("PPIP amount in box 55 of T4 slip requires an amount in field 54493 of Schedule 13.");
}

void rule23(ValidationContext& ctx)
{
    if (ctx.person.province == 11 && Exceeds(line(ctx, TaxData_T1New::L_43800), 0.45 * ctx.totals.t4Box22))
        ctx.add(
            "Line 438 on page 4 of T1 cannot exceed 40 percent of the income tax deducted on Non-Quebec T4 "
            "slips.");
}

void rule33(ValidationContext& ctx)
{
    // Bankrupt returns are skipped before any amount is read.
    if (ctx.t1.IsBankrupt())
        return;
    double selfEmployment = 0.0;
    // The six lines are summed with their signs, so a loss on one line offsets income on another
    // before Empty is asked.
    for (int id : {L::L_12200, L::L_13500, L::L_13700, L::L_13900, L::L_14100, L::L_14300})
        selfEmployment += line(ctx, id);
    if (Empty(selfEmployment) || Value(&ctx.t1, TaxData_T1New::CPP_MONTHS) <= 0)
        return;
    // Only kinds 1 and 2 are checked, each requiring its own form. Unlike rule 9, the presence of
    // the other form is not examined.
    const int kind = contributionForm(ctx);
    if (kind == 1 && !ctx.form(FORM_SCH8))
        ctx.add("Schedule 8 should be included in the tax return if field 122, 135, 137, 139, 141 or 143 of "
                "T1 is "
                "claimed.");
    else if (kind == 2 && !ctx.form(FORM_RC381))
        ctx.add(
            "Form RC381 is needed since field 12200, 13500, 13700, 13900, 14100 or 14300 of T1 is claimed.");
}

void rule54(ValidationContext& ctx)
{
    const CTaxData_Form* sch6 = ctx.form(FORM_SCH6);
    // Fires only when age is at most 18 and both under-19 answers on Schedule 6 are nonzero.
    if (sch6 && ctx.t1.GetAge() <= 18 && IntValue(sch6, TaxData_Sch6::U19_NO_SPOUSE) != 0 &&
        IntValue(sch6, TaxData_Sch6::U19_NO_DEPENDANT) != 0)
        ctx.add("Schedule 6 can not be claimed because you were under age 19 in the tax year.");
}

const TaxData_Sch6* schedule6(const ValidationContext& ctx)
{
    // The dynamic_cast returns null both when Schedule 6 is absent and when it is not a
    // TaxData_Sch6. Rules 55 and 56 skip in either case.
    return dynamic_cast<const TaxData_Sch6*>(ctx.form(FORM_SCH6));
}

void rule55(ValidationContext& ctx)
{
    const TaxData_Sch6* sch6 = schedule6(ctx);
    // Applies only when isFirstPartInNetfile holds on Schedule 6.
    if (sch6 && sch6->isFirstPartInNetfile() && ctx.isNewImmigrant())
        ctx.add("Please remove Schedule 6 for CWB because the tax payer is an immigrant in tax year.");
}

void rule56(ValidationContext& ctx)
{
    const TaxData_Sch6* sch6 = schedule6(ctx);
    if (sch6 && sch6->isFirstPartInNetfile() && ctx.t1.IsEmmigrant())
        ctx.add("Please remove Schedule 6 for CWB because the tax payer is an emigrant in tax year.");
}

void rule57(ValidationContext& ctx)
{
    const CTaxData_Form* sch6 = ctx.form(FORM_SCH6);
    if (!sch6)
        return;
    // nothingExempt needs all four sources empty or zero. Once any of them holds something, the
    // answer in 38105 must be 0 or 1.
    const bool nothingExempt =
        Empty(line(ctx, L::L_10105)) && IntValue(&ctx.t1, TaxData_T1New::TAX_EXEMPT_SLIP_INCOME) == 0 &&
        Empty(sch6->GetAmount(TaxData_Sch6::L_38107)) && Empty(sch6->GetAmount(TaxData_Sch6::L_38109));
    const int answer = IntValue(sch6, TaxData_Sch6::L_38105);
    if (!nothingExempt && answer != 0 && answer != 1)
        ctx.add(
            "Please answer, in field 38105 of Schedule 6, whether you want to include tax-exempt income into "
            "calculation.");
}

void rule58(ValidationContext& ctx)
{
    const CTaxData_Form* sch6 = ctx.form(FORM_SCH6);
    if (!sch6 || IntValue(sch6, TaxData_Sch6::L_38105) != 0 || IsPresent(line(ctx, L::L_10105)))
        return;
    const CTaxData_Form* t90 = ctx.form(FORM_T90);
    if (t90 && (IsPresent(t90->GetAmount(TaxData_T90::EMPLOYMENT)) || IsPresent(t90->GetAmount(TaxData_T90::OTHER))))
        return;
    if (Empty(sch6->GetAmount(TaxData_Sch6::L_38107)) && Empty(sch6->GetAmount(TaxData_Sch6::L_38109)))
        ctx.add(
            "Field 38105 in schedule 6 requires at least an amount in field 10105/10000/10026/38107/38109.");
}

void rule59(ValidationContext& ctx)
{
    if (!ctx.form(FORM_SCH6) || !ctx.t1.IsDeceased())
        return;
    const QDate death = ctx.t1.GetDate(TaxData_T1New::DEATH_DATE);
    // A death in an earlier year fails, and so does a death in TaxYear through the end of June,
    // since month <= 6. A death on July 1 of TaxYear or later passes.
    if (death.year() < TaxData_T1New::TaxYear ||
        (death.year() == TaxData_T1New::TaxYear && death.month() <= 6))
        ctx.add(
            "Working Income Tax Benefit cannot be claimed because tax payer died before July 1st in the tax "
            "year. Remove form Schedule 6.");
}

void rule60(ValidationContext& ctx)
{
    const CTaxData_Form* sch7 = ctx.form(FORM_SCH7);
    if (!sch7)
        return;
    const double transfers = sch7->GetAmount(TaxData_Sch7::L_24640);
    const double limit = line(ctx, L::L_11500) + line(ctx, L::L_12900) + std::max(0.0, line(ctx, L::L_13000));
    if (IsPositive(transfers) && Exceeds(transfers, limit))
        ctx.add(
            "Field 24640 in Schedule 7 cannot be greater than the total of fields 11500, 12900 and 13000 of "
            "T1.");
}

// Takes exactly two ids and reads form without a null check. Rules 61 to 63 test the pointer first
// through the && before the call.
bool anyPositive(const CTaxData_Form* form, const int (&ids)[2])
{
    return IsPositive(form->GetAmount(ids[0])) || IsPositive(form->GetAmount(ids[1]));
}

void rule61(ValidationContext& ctx)
{
    const CTaxData_Form* sch7 = ctx.form(FORM_SCH7);
    // Checks the taxpayer's own prior and current contributions against an age above 71.
    if (sch7 && ctx.t1.GetAge() > 71 && anyPositive(sch7, {TaxData_Sch7::OWN_PRIOR, TaxData_Sch7::OWN_CURRENT}))
        ctx.add("Tax payer who aged over 71 in the tax year can NOT have a RRSP contribution.");
}

void rule62(ValidationContext& ctx)
{
    const CTaxData_Form* sch7 = ctx.form(FORM_SCH7);
    if (sch7 && !ctx.t1.CanClaimSpouse() && anyPositive(sch7, {TaxData_Sch7::SPOUSAL_PRIOR, TaxData_Sch7::SPOUSAL_CURRENT}))
        ctx.add("You entered spouse RRSP amount, however, your marital status is not married or common-law.");
}

void rule63(ValidationContext& ctx)
{
    const CTaxData_Form* sch7 = ctx.form(FORM_SCH7);
    // Same age test as rule 61, applied to the spouse's age for the spousal amounts.
    if (sch7 && ctx.t1.GetSpouseAge() > 71 && anyPositive(sch7, {TaxData_Sch7::SPOUSAL_PRIOR, TaxData_Sch7::SPOUSAL_CURRENT}))
        ctx.add("Tax payer who aged over 71 in the tax year can NOT have a RRSP contribution.");
}

// The repayment made against last year's minimum: the amount included on
// line 12900 and the Schedule 7 repayment.
bool repaymentShort(const ValidationContext& ctx, int includedId, int sch7Id, int minimumId)
{
    const CTaxData_Form* sch7 = ctx.form(FORM_SCH7);
    // Example: a minimum of 1000, with 400 included on the T1 and 500 on Schedule 7, gives 900
    // made, and Exceeds(1000, 900) reports a shortfall. A minimum that is not IsPositive is not
    // checked.
    const double made = line(ctx, includedId) + (sch7 ? sch7->GetAmount(sch7Id) : 0.0);
    const double minimum = line(ctx, minimumId);
    return IsPositive(minimum) && Exceeds(minimum, made);
}

void rule64(ValidationContext& ctx)
{
    if (repaymentShort(ctx, TaxData_T1New::HBP_INCOME, TaxData_Sch7::L_24600, TaxData_T1New::HBP_REPAYMENT))
        ctx.add("RRSP HBP repayment doesn't meet the minimum requirement according to last year assessment.");
}

void rule65(ValidationContext& ctx)
{
    if (repaymentShort(ctx, TaxData_T1New::LLP_INCOME, TaxData_Sch7::L_24620, TaxData_T1New::LLP_REPAYMENT))
        ctx.add("RRSP LLP repayment doesn't meet the minimum requirement according to last year assessment.");
}

void rule66(ValidationContext& ctx)
{
    // Only kinds 1 and 2 are examined, and the kind then selects both the form and its field ids.
    const int kind = contributionForm(ctx);
    if (kind != 1 && kind != 2)
        return;
    // Needs a CPT20 of the exact TaxData_CPT20_New type that reports the election. Otherwise
    // nothing is added.
    const auto* cpt20 = dynamic_cast<const TaxData_CPT20_New*>(ctx.form(FORM_CPT20));
    if (!cpt20 || !cpt20->hadElectedF399IncomeToPayCPP())
        return;
    const CTaxData_Form* plan = ctx.form(kind == 1 ? FORM_SCH8 : FORM_RC381);
    if (!plan)
        return;
    // The int() casts give both branches of each conditional one type, since the two sides come
    // from different classes.
    const int flagId = kind == 1 ? int(TaxData_Sch8_14::CPT20_ELECTION) : int(TaxData_RC381::CPT20_ELECTION);
    const int answerId =
        kind == 1 ? int(TaxData_Sch8_14::ELECTION_ANSWER) : int(TaxData_RC381::ELECTION_ANSWER);
    const int amountId =
        kind == 1 ? int(TaxData_Sch8_14::ELECTED_AMOUNT) : int(TaxData_RC381::ELECTED_AMOUNT);
    if (IntValue(plan, flagId) == 0)
        return;
    const int answer = IntValue(plan, answerId);
    // Answers 0 and 3 are reported outright. Answer 1 is reported only when the elected amount is
    // empty.
    if (answer == 0 || answer == 3 || (answer == 1 && Empty(plan->GetAmount(amountId))))
        ctx.addFormatted("Please remove %s.", "form CPT20");
}

void rule67(ValidationContext& ctx)
{
    const CTaxData_Form* rc383 = ctx.form(FORM_RC383);
    if (!rc383)
        return;
    // The two exempt contribution fields are summed. A positive total needs a T90 whose employment
    // amount it does not exceed.
    const double total = rc383->GetAmount(TaxData_RC383::EXEMPT_CONTRIB_1) + rc383->GetAmount(TaxData_RC383::EXEMPT_CONTRIB_2);
    const CTaxData_Form* t90 = ctx.form(FORM_T90);
    if (IsPositive(total) && (!t90 || Exceeds(total, t90->GetAmount(TaxData_T90::EMPLOYMENT))))
        ctx.add("The total of Field 58750 and 58810 from RC383 cannot be greater than the field 10000 of "
                "form T90.");
}

void rule77(ValidationContext& ctx)
{
    // Eligibility comes solely from canClaimT1032 on the T1.
    if (ctx.form(FORM_T1032) && !ctx.t1.canClaimT1032())
        ctx.addFormatted(
            "Please remove %s.",
            "T1032 of Split Pension Income, or confirm a separation with spouse for less than 90 days "
            "in the tax year on page 1 of T1");
}

void rule78(ValidationContext& ctx)
{
    if (!ctx.form(FORM_T1032))
        return;
    const QString sin = ctx.t1.GetText(TaxData_T1New::SPOUSE_SIN);
    // Rejects a text that is blank after trimming, one equal to nine zeros, or one that fails
    // CheckSIN.
    if (sin.trimmed().isEmpty() || sin.compare(QLatin1String("000000000"), Qt::CaseInsensitive) == 0 ||
        !CheckSIN(sin))
        ctx.add("Please enter spouse social insurance number on page 1 of T1 as required by form T1032.");
}

void rule79(ValidationContext& ctx)
{
    const CTaxData_Form* t1032 = ctx.form(FORM_T1032);
    if (t1032 && IntValue(t1032, TaxData_T1032_New::ROLE) == 0 &&
        Empty(t1032->GetAmount(TaxData_T1032_New::FURTHER_AMOUNT)) &&
        Exceeds(t1032->GetAmount(TaxData_T1032_New::L_68026), line(ctx, L::L_13000)))
        ctx.add("Field 68026 of form T1032 cannot be greater than field 13000 of T1.");
}

void rule80(ValidationContext& ctx)
{
    const CTaxData_Form* t1032 = ctx.form(FORM_T1032);
    if (t1032 && IntValue(t1032, TaxData_T1032_New::ROLE) == 0 &&
        Exceeds(t1032->GetAmount(TaxData_T1032_New::L_68040) - t1032->GetAmount(TaxData_T1032_New::L_68050),
                line(ctx, L::L_43700)))
        ctx.add("Field 43700 of T1 cannot be less than Field 68040 minus Field 68050 of form T1032.");
}

} // namespace

// Maps each rule number to its function, listed in ascending order.
const ValidationRule ValidationRules::PensionRules[] = {
    {9, rule9},   {14, rule14}, {17, rule17}, {18, rule18}, {19, rule19}, {20, rule20}, {21, rule21},
    {22, rule22}, {23, rule23}, {33, rule33}, {54, rule54}, {55, rule55}, {56, rule56}, {57, rule57},
    {58, rule58}, {59, rule59}, {60, rule60}, {61, rule61}, {62, rule62}, {63, rule63}, {64, rule64},
    {65, rule65}, {66, rule66}, {67, rule67}, {77, rule77}, {78, rule78}, {79, rule79}, {80, rule80},
};
// The count is derived from the array size, so it follows any added or removed entry.
const int ValidationRules::PensionRuleCount = int(sizeof(PensionRules) / sizeof(PensionRules[0]));
