// Return-wide rules on slip identification, electronic filing, residency,
// a deceased person's beneficiary and the family and age conditions of credits.

#include "ValidationContext.h"

#include "CReturnSettings.h"
#include "IndividualTaxData.h"

#include <CString.h>
#include <DependantInfoStruct.h>
#include <FormTypes.h>
#include <TaxData_T1248SchD.h>

#include <cmath>
#include <TaxData_Sch5.h>
#include <TaxData_T1New.h>
#include <TaxData_Sch2.h>
#include <TaxData_Slip_T3.h>
#include <TaxData_Slip_T5.h>
#include <TaxData_Slip_T5013.h>
#include <TaxData_T778New.h>

namespace {
using namespace Check;

// The EFILER number or password of the user settings, as stored.
QString efilerSetting(bool password)
{
    // In debug mode the Dbg keys are read instead, so a debug setup keeps its own EFILER number
    // and password.
    const bool debug = CReturnSettings::debugMode();
    if (password)
        return CReturnSettings::value(debug ? QStringLiteral("BusinessEFilePasswordDbg")
                                            : QStringLiteral("BusinessEFilePassword"));
    return CReturnSettings::value(debug ? QStringLiteral("BusinessEFileNumDbg")
                                        : QStringLiteral("BusinessEFileNum"));
}

void rule1(ValidationContext& ctx)
{
    // These flags limit the T3 and T5 zero-share messages to one each however many slips have it,
    // while the T5013 message is added once per incomplete slip.
    bool t3Reported = false;
    bool t5Reported = false;
    for (const TaxFormEntry* e : ctx.person.slips) {
        const CTaxData_Form* slip = e->object;
        if (!slip)
            continue;
        if (e->type == SLIP_T3 && !t3Reported && Empty(slip->GetAmount(TaxData_Slip_T3::SHARE_PERCENT))) {
            ctx.add("There is a T3 slip which has sharing percentage set to 0. Please correct the sharing "
                    "percentage "
                    "or remove the T3 slip.");
            t3Reported = true;
        }
        if (e->type == SLIP_T5 && !t5Reported && Empty(slip->GetAmount(TaxData_Slip_T5::SHARE_PERCENT))) {
            ctx.add("There is a T5 slip which has sharing percentage set to 0. Please correct the sharing "
                    "percentage "
                    "or remove the T5 slip.");
            t5Reported = true;
        }
        // Both IDs must be short for the message: a partnership ID of 8 or fewer characters
        // together with a tax shelter ID of 5 or fewer; a 9-character partnership ID alone passes.
        if (e->type == SLIP_T5013 && slip->GetText(TaxData_Slip_T5013::PARTNERSHIP_ID).length() <= 8 &&
            slip->GetText(TaxData_Slip_T5013::TAX_SHELTER_ID).length() <= 5)
            ctx.add("Please complete partnership ID and/or tax shelter ID in T5013 slip.");
    }
}

void rule2(ValidationContext& ctx)
{
    // Only editions for which efileEdition holds need the T183.
    if (ctx.efileEdition() && !ctx.person.FindFormEntry(FORM_T183))
        ctx.add("Add form T183 - Information Return of Electronic Filing, to the tax return.");
}

void rule3(ValidationContext& ctx)
{
    // The stored EFILER number, trimmed of spaces, must have exactly 5 characters; 4 or 6 both
    // fail.
    if (ctx.efileEdition() && efilerSetting(false).trimmed().length() != 5)
        ctx.add("EFILER ID is missing or invalid in preference settings by menu Start | Preference.");
}

void rule4(ValidationContext& ctx)
{
    // The trimmed password must be at least 7 characters long.
    if (ctx.efileEdition() && efilerSetting(true).trimmed().length() <= 6)
        ctx.add("EFILER password is missing or invalid in preference settings by menu Start | Preference.");
}

void rule5(ValidationContext& ctx)
{
    const auto* schD = dynamic_cast<const TaxData_T1248SchD*>(ctx.form(FORM_T1248_SCHD));
    if (!schD)
        return;
    QString text;
    // Schedule D does the check itself from four T1 facts: foreign address, factual residence,
    // immigrant and emigrant status; a positive result adds the text it returns.
    const int result = schD->ValidateWithT1(ctx.edition, text, ctx.t1.GetInt(TaxData_T1New::FOREIGN_ADDRESS) != 0,
                                            ctx.t1.GetInt(TaxData_T1New::FACTUAL_RESIDENT) != 0, ctx.t1.IsImmigrant(),
                                            ctx.t1.IsEmmigrant());
    if (result > 0)
        ctx.add(QString::fromUtf8(text.toUtf8()));
}

void rule6(ValidationContext& ctx)
{
    // The message appears when the beneficiary flag is set and either no T3 slip is present or the
    // person is not marked deceased; a deceased person with the flag but no T3 fails, and so does
    // a living person with a T3.
    if (IntValue(&ctx.t1, TaxData_T1New::TAX_BENEFICIARY) != 0 &&
        (ctx.person.CountSlipsOfType(SLIP_T3) == 0 || IntValue(&ctx.t1, TaxData_T1New::DECEASED) == 0))
        ctx.add("Tax beneficiary for deceased person requires a T3 slip in the return.");
}

void rule7(ValidationContext& ctx)
{
    if (IntValue(&ctx.t1, TaxData_T1New::TAX_BENEFICIARY) != 0 && ShortOf(ctx.t1.GetAmount(TaxData_T1New::L_52080), 1.5))
        ctx.add("Tax beneficiary amount (Field 52080) must be more than $1.");
}

void rule10(ValidationContext& ctx)
{
    const CTaxData_Form* sch5 = ctx.form(FORM_SCH5);
    // The amount is cut to whole dollars, so a cents-only value such as 0.75 counts as no claim.
    const double spouseAmount = sch5 ? std::trunc(sch5->GetAmount(TaxData_Sch5::L_30300)) : 0.0;
    if (spouseAmount != 0.0 && !ctx.t1.CanClaimSpouse())
        ctx.add(
            "Spouse amount can be claimed if the marital status changed during the tax year. Marital status "
            "change is claimed on page 1 of form T1.");
}

void rule11(ValidationContext& ctx)
{
    const CTaxData_Form* sch5 = ctx.form(FORM_SCH5);
    // All four conditions must hold: an eligible dependant claim, the Schedule 5 top checkbox
    // clear, a spouse, and no marital status change.
    if (sch5 && IntValue(sch5, TaxData_Sch5::ELIGIBLE_DEP_CLAIM) > 0 &&
        IntValue(sch5, TaxData_Sch5::TOP_CHECKBOX) == 0 && ctx.t1.HasSpouse() &&
        IntValue(&ctx.t1, TaxData_T1New::MARITAL_CHANGED) == 0)
        ctx.add("Tax payer's was married or living with common-law partner, to claim eligible dependant "
                "amount on "
                "line 30400 on Schedule 5, either (1)Tax payer's marital status changed during the tax year. "
                "Claim "
                "marital status change on page 1 of T1; or (2) Read the checkbox condition on top of "
                "Schedule 5.");
}

void rule12(ValidationContext& ctx)
{
    const CTaxData_Form* sch5 = ctx.form(FORM_SCH5);
    if (!sch5)
        return;
    const QString sin = sch5->GetText(TaxData_Sch5::F_55295).trimmed();
    // A blank entry, or the zero string compared here, ends the check with no message.
    if (sin.isEmpty() || sin.compare(QLatin1String("000000000"), Qt::CaseInsensitive) == 0)
        return;
    // The comparison ignores case and checks both the taxpayer's and the spouse's SIN as stored on
    // the T1.
    if (sin.compare(ctx.t1.GetText(TaxData_T1New::SIN), Qt::CaseInsensitive) == 0 ||
        sin.compare(ctx.t1.GetText(TaxData_T1New::SPOUSE_SIN), Qt::CaseInsensitive) == 0)
        ctx.add(
            "S.I.N. entered in field 55295 of schedule 5 cannot be identical to tax payer's or the spouse's "
            "S.I.N.");
}

void rule13(ValidationContext& ctx)
{
    const DependantInfoStruct* deps = ctx.person.dependants;
    // Children aged 0 to 17 come from the dependant information, or 0 without it; the T1 count is
    // truncated, so 3 entered against 2 such children adds the message, while 2.9 against 2 does
    // not.
    const int children = deps ? deps->GetDepChildrenNumberBetweenAges(0, 17) : 0;
    if (children < int(std::trunc(Value(&ctx.t1, TaxData_T1New::L_30499))))
        ctx.add("According to dependant information, you entered more children for field 30500.");
}

void rule15(ValidationContext& ctx)
{
    if (ctx.form(FORM_SCH2) && !ctx.t1.canClaimSch2())
        ctx.add(
            "Please remove Schedule 2 because tax payer is not married or living with common-law partner or "
            "widowed in tax year. You may need to claim a marital status change on page 1 of T1.");
}

void rule16(ValidationContext& ctx)
{
    const CTaxData_Form* sch2 = ctx.form(FORM_SCH2);
    if (sch2 && Exceeds(sch2->GetAmount(TaxData_Sch2::L_36100), 59114.0))
        ctx.add("Field 36100 of Schedule 2 exceeds maximum amount allowed.");
}

void rule24(ValidationContext& ctx)
{
    const int age = ctx.t1.GetAge();
    // Any amount present with an age under 26 or over 65 fails; ages 26 and 65 themselves pass.
    if (IsPresent(ctx.t1.GetAmount(TaxData_T1New::L_45350)) && (age < 26 || age > 65))
        ctx.add("Canada traing credit (Field 45350) cannot be claimed if tax payer's age is not between 26 "
                "and 65.");
}

void rule25(ValidationContext& ctx)
{
    // A new immigrant is refused the credit whatever the age.
    if (IsPresent(ctx.t1.GetAmount(TaxData_T1New::L_45350)) && ctx.isNewImmigrant())
        ctx.add("Canada traing credit (Field 45350) cannot be claimed by a new immigrant tax payer.");
}

void rule26(ValidationContext& ctx)
{
    if (Empty(ctx.t1.GetAmount(TaxData_T1New::L_45355)) || ctx.t1.GetAge() >= 18)
        return;
    if (ctx.t1.HasSpouse()) {
        if (ctx.t1.GetSpouseAge() <= 17)
            ctx.add("Schedule 15 cannot be claimed if tax payer and spouse are both younger than 18.");
    } else {
        ctx.add(
            "Schedule 15 cannot be claimed if tax payer's age is younger than 18 and doesn't have a spouse.");
    }
}

void rule27(ValidationContext& ctx)
{
    if (IsPresent(ctx.t1.GetAmount(TaxData_T1New::L_45355)) && ctx.isNewImmigrant())
        ctx.add("Schedule 15 cannot be claimed by a new immigrant tax payer.");
}

void rule28(ValidationContext& ctx)
{
    const CTaxData_Form* t778 = ctx.form(FORM_T778);
    // The rule applies only with a T778, a spouse and INDICATOR_2 clear.
    if (!t778 || !ctx.t1.HasSpouse() || IntValue(t778, TaxData_T778New::INDICATOR_2) != 0)
        return;
    const double own = ctx.t1.getNetIncForCredit(ctx.t1.getMainTaxProvince());
    const double spouse = ctx.t1.getSpouseNetIncForSpouseCredit(false);
    const double added = t778->GetAmount(TaxData_T778New::ADDED_AMOUNT);
    const bool declaresHigher = IntValue(t778, TaxData_T778New::HIGHER_INCOME) != 0;
    // When the form declares the higher income, it is wrong if the spouse's income tops the
    // person's plus the added amount, e.g. own 40000, added 5000 and spouse 50000; otherwise it is
    // wrong if the person's income exceeds the spouse's.
    const bool wrong =
        declaresHigher ? spouse > own + added && IsPositive(added + spouse - own) : Exceeds(own, spouse);
    if (wrong)
        ctx.add("The chekbox selection for who has higher net income in form T778 is wrongfully selected.");
}

void rule53(ValidationContext& ctx)
{
    // Either the T1 flag or a positive exempt amount requires a T90 in the return.
    if ((IntValue(&ctx.t1, TaxData_T1New::TAX_EXEMPT_SLIP_INCOME) != 0 ||
         IsPositive(ctx.t1.GetAmount(TaxData_T1New::TAX_EXEMPT_SLIP_AMOUNT))) &&
        !ctx.person.FindFormEntry(FORM_T90))
        ctx.add(CString::sprintf2023("Please add form [%s] into return to %s.", "T90",
                                     "report tax-exempted income"));
}

void rule104(ValidationContext& ctx)
{
    // Any T929 needs the T1 disability claim flag set.
    if (ctx.form(FORM_T929) && IntValue(&ctx.t1, TaxData_T1New::DISABILITY_CLAIM) == 0)
        ctx.add(
            "Form T929 can be included in the tax return only when disability amount is claimed on field 316 "
            "of Schedule 1.");
}

} // namespace

// Each entry pairs a rule number with its function, in ascending order; several of the skipped
// numbers, such as 8 and 71, are in the business table.
const ValidationRule ValidationRules::IdentityRules[] = {
    {1, rule1},   {2, rule2},   {3, rule3},   {4, rule4},   {5, rule5},   {6, rule6},     {7, rule7},
    {10, rule10}, {11, rule11}, {12, rule12}, {13, rule13}, {15, rule15}, {16, rule16},   {24, rule24},
    {25, rule25}, {26, rule26}, {27, rule27}, {28, rule28}, {53, rule53}, {104, rule104},
};
// The count follows the array size, so a new entry needs no other edit.
const int ValidationRules::IdentityRuleCount = int(sizeof(IdentityRules) / sizeof(IdentityRules[0]));
