/*
 * Runs the first calculation pass for one person. It syncs the provincial counterpart forms, links
 * and prepares the provincial manager from the T1 and Schedule 5, and resets T1 amounts and flags
 * that later steps fill. It then copies preparer settings and taxpayer details into the T183,
 * T185, T1013 and T1198, but only for those forms that already exist. The direct-deposit fields of
 * the T1 mirror the T1DD form. The pass returns the count from SyncProvincialCounterparts.
 */
#include "IndividualTaxData.h"

#include "CalcForms.h"
#include "CalcProvLinks.h"
#include "CalcPassContext.h"
#include "CReturnSettings.h"

#include <CTaxData_Form.h>
#include <FormTypes.h>
#include <TaxData_T1013New.h>
#include <TaxData_T1198.h>
#include <TaxData_T183New.h>
#include <TaxData_T185.h>
#include <TaxData_T1New.h>
#include <CTaxData_T1DD.h>

namespace {

// The software code the application puts into the settings at start.
QString softwareCode()
{
    // The value is read from the settings on every call; the T1013 gets this same code with 'H'
    // appended.
    return CReturnSettings::value(QStringLiteral("SoftwareCode"));
}

// The preparer's business name, EFILER number and password and the software
// code, as the T183 and the T185 carry them.
void copyPreparerSettings(CTaxData_Form* form, int nameId, int efileNumId, int passwordId, int softwareId,
                          bool keepNumberWhenUnset)
{
    form->SetText(nameId, CReturnSettings::value(QStringLiteral("BusinessName")));
    const QString number = CReturnSettings::value(QStringLiteral("BusinessEFileNum"));
    // When keepNumberWhenUnset is true, an empty setting leaves the form's existing number in
    // place. The T183 passes true; the T185 passes false, so its number is overwritten even by an
    // empty value.
    if (!keepNumberWhenUnset || !number.isEmpty())
        form->SetText(efileNumId, number);
    form->SetText(passwordId, CReturnSettings::value(QStringLiteral("BusinessEFilePassword")));
    form->SetText(softwareId, softwareCode());
}
}

// Pass 0: provincial counterpart forms, provincial managers, preparer and
// transmitter data, direct deposit and the T1198. The result is the number of
// provincial counterpart forms added.
int IndividualTaxData::CalcPass0(const CalcPassContext& ctx)
{
    CTaxData_Form* t1 = GetT1();
    // Its count becomes the result of the whole pass.
    const int result = SyncProvincialCounterparts();
    CopySch5MaritalChangeDate(ctx.changedWizard, ctx.changedType);

    CTaxData_Form* sch5 = FindForm(FORM_SCH5);
    CalcProvLinks::SetTaxFormInfo(provMgr, t1, sch5);
    CalcProvLinks::PrepareProvCalc(provMgr, ctx.changedWizard, ctx.changedType, t1);

    const CTaxData_Form* schD = FindForm(FORM_T1248_SCHD);
    // This is 1 only when a Schedule D exists and reports a factual resident; otherwise it is 0,
    // so removing the Schedule D also clears the flag.
    t1->SetInt(TaxData_T1New::FACTUAL_RESIDENT, schD && CalcForms::T1248IsFactualResident(schD) ? 1 : 0);

    // These three T2205 amounts restart at 0 on every pass, so values from an earlier calculation
    // do not carry over.
    t1->SetAmount(TaxData_T1New::T2205_DEDUCTION, 0.0);
    t1->SetAmount(TaxData_T1New::T2205_INCOME_UNDER_65, 0.0);
    t1->SetAmount(TaxData_T1New::T2205_INCOME_65, 0.0);
    // Any value other than 1 becomes 0, so after this line the field holds only 0 or 1.
    if (t1->GetInt(TaxData_T1New::L_49000) != 1)
        t1->SetInt(TaxData_T1New::L_49000, 0);
    t1->SetInt(TaxData_T1New::CALC_MARKER, 1);

    // Preparer information is refreshed only while PREP_OVERRIDE is 0; with the override set, the
    // entries already on the return stay.
    if (t1->GetInt(TaxData_T1New::PREP_OVERRIDE) == 0)
        UpdatePreparerInfo();

    if (CTaxData_Form* t183 = FindForm(FORM_T183)) {
        t183->SetInt(TaxData_T183New::REFILING, t1->GetInt(TaxData_T1New::REFILE) != 0 ? 1 : 0);
        t183->SetText(TaxData_T183New::TAXPAYER_EMAIL, t1->GetText(TaxData_T1New::EMAIL));
        copyPreparerSettings(t183, TaxData_T183New::BUSINESS_NAME, TaxData_T183New::EFILE_NUM, TaxData_T183New::EFILER_PASSWORD, TaxData_T183New::SOFTWARE_CODE, true);
        const QString repId = CReturnSettings::value(QStringLiteral("T1013RepID"));
        // The representative id from the settings fills REP_ID only when the form's entry is blank
        // or whitespace; an id typed on the form is kept.
        if (!repId.isEmpty() && t183->GetText(TaxData_T183New::REP_ID).trimmed().isEmpty())
            t183->SetText(TaxData_T183New::REP_ID, repId);
    }

    if (CTaxData_Form* t185 = FindForm(FORM_T185)) {
        copyPreparerSettings(t185, TaxData_T185::BUSINESS_NAME, TaxData_T185::EFILE_NUM, TaxData_T185::EFILER_PASSWORD, TaxData_T185::SOFTWARE_CODE, false);
    }

    if (CTaxData_Form* t1013 = FindForm(FORM_T1013)) {
        t1013->SetText(TaxData_T1013New::SOFTWARE_CODE, softwareCode() + QLatin1Char('H'));
        t1013->SetText(TaxData_T1013New::FIRST_NAME, t1->GetText(TaxData_T1New::FIRST_NAME));
        t1013->SetText(TaxData_T1013New::LAST_NAME, t1->GetText(TaxData_T1New::LAST_NAME));
        t1013->SetText(TaxData_T1013New::SIN, t1->GetText(TaxData_T1New::SIN));
        t1013->SetText(TaxData_T1013New::PHONE, t1->GetText(TaxData_T1New::PHONE));
        // Update runs after all five fields are written, so it works from the new values.
        t1013->Update();
    }

    const CTaxData_Form* t1dd = FindForm(FORM_T1DD);
    constexpr int deposit[][2] = {{TaxData_T1New::DEPOSIT_BRANCH, CTaxData_T1DD::BRANCH},
                                  {TaxData_T1New::DEPOSIT_INSTITUTION, CTaxData_T1DD::INSTITUTION},
                                  {TaxData_T1New::DEPOSIT_ACCOUNT, CTaxData_T1DD::ACCOUNT}};
    // Each pair is a T1 id followed by its T1DD id; without a T1DD all three T1 fields are set to
    // an empty string.
    for (const auto& ids : deposit)
        t1->SetText(ids[0], t1dd ? t1dd->GetText(ids[1]) : QString());

    if (CTaxData_Form* t1198 = FindForm(FORM_T1198)) {
        t1198->SetText(TaxData_T1198::FULL_NAME, CalcForms::T1ConstructFullName(t1));
        t1198->SetText(TaxData_T1198::SIN, t1->GetText(TaxData_T1New::SIN));
        // This runs only after the full name and SIN have been written to the T1198.
        CalcForms::T1198Calculate01(t1198);
    }
    return result;
}
