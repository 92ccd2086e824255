#include "IndividualTaxData.h"

#include "CalcFieldIds.h"
#include "CalcForms.h"
#include "CalcProvLinks.h"
#include "CalcPassContext.h"
#include "CReturnSettings.h"

#include <CTaxData_Form.h>
#include <FormTypes.h>

namespace {
namespace T1 = FormIds::T1;

// The software code the application puts into the settings at start.
QString softwareCode()
{
    return CReturnSettings::value(QStringLiteral("SoftwareCode"));
}

// The preparer's business name, EFILER number and password and the software
// code, as the T183 and the T185 carry them.
void copyPreparerSettings(CTaxData_Form* form, int nameId, int efileNumId, int passwordId, int softwareId,
                          bool keepNumberWhenUnset)
{
    form->SetText(nameId, CReturnSettings::value(QStringLiteral("BusinessName")));
    const QString number = CReturnSettings::value(QStringLiteral("BusinessEFileNum"));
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
    const int result = SyncProvincialCounterparts();
    CopySch5MaritalChangeDate(ctx.changedWizard, ctx.changedType);

    CTaxData_Form* sch5 = FindForm(FORM_SCH5);
    CalcProvLinks::SetTaxFormInfo(provMgr, t1, sch5);
    CalcProvLinks::PrepareProvCalc(provMgr, ctx.changedWizard, ctx.changedType, t1);

    const CTaxData_Form* schD = FindForm(FORM_T1248_SCHD);
    t1->SetInt(T1::FactualResident, schD && CalcForms::T1248IsFactualResident(schD) ? 1 : 0);

    t1->SetAmount(T1::T2205Deduction, 0.0);
    t1->SetAmount(T1::T2205IncomeUnder65, 0.0);
    t1->SetAmount(T1::T2205Income65, 0.0);
    if (t1->GetInt(T1::Choice49000) != 1)
        t1->SetInt(T1::Choice49000, 0);
    t1->SetInt(T1::CalculationMarker, 1);

    if (t1->GetInt(T1::PreparerOverride) == 0)
        UpdatePreparerInfo();

    if (CTaxData_Form* t183 = FindForm(FORM_T183)) {
        namespace F = FormIds::T183;
        t183->SetInt(F::Refiling, t1->GetInt(T1::RefileFlag) != 0 ? 1 : 0);
        t183->SetText(F::TaxpayerEmail, t1->GetText(T1::Email));
        copyPreparerSettings(t183, F::BusinessName, F::EfilerNumber, F::EfilerPassword, F::SoftwareCode, true);
        const QString repId = CReturnSettings::value(QStringLiteral("T1013RepID"));
        if (!repId.isEmpty() && t183->GetText(F::RepresentativeId).trimmed().isEmpty())
            t183->SetText(F::RepresentativeId, repId);
    }

    if (CTaxData_Form* t185 = FindForm(FORM_T185)) {
        namespace F = FormIds::T185;
        copyPreparerSettings(t185, F::BusinessName, F::EfilerNumber, F::EfilerPassword, F::SoftwareCode, false);
    }

    if (CTaxData_Form* t1013 = FindForm(FORM_T1013)) {
        namespace F = FormIds::T1013;
        t1013->SetText(F::SoftwareCode, softwareCode() + QLatin1Char('H'));
        t1013->SetText(F::FirstName, t1->GetText(T1::FirstName));
        t1013->SetText(F::LastName, t1->GetText(T1::LastName));
        t1013->SetText(F::Sin, t1->GetText(T1::Sin));
        t1013->SetText(F::Phone, t1->GetText(T1::Phone));
        t1013->Update();
    }

    const CTaxData_Form* t1dd = FindForm(FORM_T1DD);
    for (int k = 0; k < 3; ++k)
        t1->SetText(T1::DirectDeposit[k], t1dd ? t1dd->GetText(FormIds::T1DD::Number[k]) : QString());

    if (CTaxData_Form* t1198 = FindForm(FORM_T1198)) {
        t1198->SetText(FormIds::T1198::TaxpayerName, CalcForms::T1ConstructFullName(t1));
        t1198->SetText(FormIds::T1198::Sin, t1->GetText(T1::Sin));
        CalcForms::T1198Calculate01(t1198);
    }
    return result;
}
