// A newly added form filled from the person's T1 and the preparer settings.
#include "IndividualTaxData.h"

#include "CReturnSettings.h"

#include <CClock.h>
#include <CTaxData_Form.h>

#include <CTaxData_RC71.h>
#include <CTaxData_T1153.h>
#include <CTaxData_T1ADJ.h>
#include <TaxData_Sch11.h>
#include <TaxData_Sch5.h>
#include <TaxData_Sch6.h>
#include <TaxData_Sch7.h>
#include <TaxData_T1013New.h>
#include <TaxData_T1135New.h>
#include <TaxData_T1163New.h>
#include <TaxData_T1212New.h>
#include <TaxData_T183New.h>
#include <TaxData_T2042New.h>
#include <TaxData_T2121New.h>
#include <TaxData_T2125_New.h>
#include <TaxData_T776New.h>
#include <TaxData_TL2_New.h>
#include <TaxData_T1New.h>

namespace {

// Every preparer value below goes through this one lookup, so a form gets whatever text
// CReturnSettings holds for the key, unchanged.
QString setting(const char* key)
{
    return CReturnSettings::value(QString::fromLatin1(key));
}

// The choice a preparer setting holds: 0 or 1, -1 when none was chosen.
int choiceSetting(const char* key)
{
    bool ok = false;
    const int v = setting(key).toInt(&ok);
    // Text that is not a number, or a number other than 0 or 1 (say "2"), gives -1, and the caller
    // then leaves the form's own value in place.
    return ok && (v == 0 || v == 1) ? v : -1;
}

// The owner's name and SIN of a statement whose name is one field.
template <typename Form>
bool fillOwner(CTaxData_Form* form, const QString& fullName, const QString& sin)
{
    // Form's field numbers only mean those fields on a Form object, so nothing is written unless
    // the cast succeeds; the result tells the caller whether the fill happened, which case 131
    // relies on.
    if (!dynamic_cast<Form*>(form))
        return false;
    form->SetText(Form::FULL_NAME, fullName);
    form->SetText(Form::SIN, sin);
    return true;
}

// The same for a statement that keeps first and last name apart.
template <typename Form>
bool fillOwnerParts(CTaxData_Form* form, const CTaxData_Form* t1)
{
    // Each part comes straight from the T1 rather than from the joined full name, so the statement
    // gets first and last name as entered.
    if (!dynamic_cast<Form*>(form))
        return false;
    form->SetText(Form::FIRST_NAME, t1->GetText(TaxData_T1New::FIRST_NAME));
    form->SetText(Form::LAST_NAME, t1->GetText(TaxData_T1New::LAST_NAME));
    form->SetText(Form::SIN, t1->GetText(TaxData_T1New::SIN));
    return true;
}

}

// Returns without change when there is no T1 to copy from; each case checks the object's class
// before writing, so an object of an unexpected class for its type number is left as it is. Values
// come from the T1 (names, SIN, mailing address, phone) or from the preparer settings (business
// name, address, efiler number).
void IndividualTaxData::PrefillNewForm(CTaxData_Form* form)
{
    const CTaxData_Form* t1 = GetT1();
    if (!form || !t1)
        return;
    // First name, one space, last name: an empty first name and "Smith" give " Smith", with the
    // leading space kept.
    const QString fullName = t1->GetText(TaxData_T1New::FIRST_NAME) + QLatin1Char(' ') + t1->GetText(TaxData_T1New::LAST_NAME);
    const QString sin = t1->GetText(TaxData_T1New::SIN);

    switch (form->getFormType()) {
    case 1:
        // Only the person's own T1 gets the preparer information; any other type 1 object passed
        // in is left untouched.
        if (form == t1)
            UpdatePreparerInfo();
        return;
    case 6:
        // The spouse claim is set to 1 only when the T1 form allows a spouse claim; otherwise the
        // field keeps the value it was made with.
        if (dynamic_cast<TaxData_Sch5*>(form) && (GetT1Form() && GetT1Form()->CanClaimSpouse()))
            form->SetInt(TaxData_Sch5::SPOUSE_CLAIM, 1);
        return;
    case 119:
        if (dynamic_cast<TaxData_Sch6*>(form))
            form->SetInt(TaxData_Sch6::CLAIM_SPOUSE_NO, (GetT1Form() && GetT1Form()->CanClaimSpouse()) ? 0 : 1);
        return;
    case 7:
    case 11:
    case 18:
        // Each type is paired with its own class, so ApplyWizardData(2) runs only for a matching
        // object and a mismatched one is not filled.
        if ((form->getFormType() == 7 && dynamic_cast<TaxData_Sch7*>(form))
            || (form->getFormType() == 11 && dynamic_cast<TaxData_Sch11*>(form))
            || (form->getFormType() == 18 && dynamic_cast<TaxData_T1212New*>(form)))
            ApplyWizardData(2);
        return;
    case 12:
        fillOwner<TaxData_T776New>(form, fullName, sin);
        return;
    case 125:
        fillOwner<TaxData_T2125_New>(form, fullName, sin);
        return;
    case 131:
        // Type 131 uses the T2125 class too; once the owner is filled it is marked business (0),
        // the value isBusinessT2125 tests for.
        if (fillOwner<TaxData_T2125_New>(form, fullName, sin))
            form->SetInt(TaxData_T2125_New::BUSINESS_OR_PROFESSIONAL, 0);
        return;
    case 21:
        fillOwnerParts<TaxData_T2042New>(form, t1);
        return;
    case 51:
        fillOwnerParts<TaxData_T2121New>(form, t1);
        return;
    case 15:
        fillOwnerParts<TaxData_T1163New>(form, t1);
        return;
    case 92:
        if (dynamic_cast<TaxData_TL2_New*>(form))
            form->SetText(TaxData_TL2_New::SIN, sin);
        return;
    case 53:
        if (!dynamic_cast<CTaxData_RC71*>(form))
            return;
        form->SetText(CTaxData_RC71::BUSINESS_NAME, setting("BusinessName"));
        form->SetText(CTaxData_RC71::DISCOUNTER_CODE, setting("DiscounterCode"));
        // The four parts are joined with ", " whatever they hold, so empty settings still leave
        // their separators: only a city "Ottawa" gives ", Ottawa, , ".
        form->SetText(CTaxData_RC71::BUSINESS_ADDRESS, setting("BusinessAddr") + QStringLiteral(", ")
                                                          + setting("BusinessCity") + QStringLiteral(", ")
                                                          + setting("BusinessProv") + QStringLiteral(", ")
                                                          + setting("BusinessPostcode"));
        form->SetText(CTaxData_RC71::BUSINESS_PHONE, setting("BusinessPhone"));
        return;
    case 96: {
        if (!dynamic_cast<TaxData_T183New*>(form))
            return;
        form->SetText(TaxData_T183New::BUSINESS_NAME, setting("BusinessName"));
        const QString efileNum = CReturnSettings::efilerNumber();
        // An empty efiler number leaves the field as the form has it, unlike the T1153 below,
        // which always takes the number.
        if (!efileNum.isEmpty())
            form->SetText(TaxData_T183New::EFILE_NUM, efileNum);
        const int pre = choiceSetting("PreAssessment");
        const int post = choiceSetting("PostAssessment");
        // Each assessment choice is written only when its setting holds 0 or 1; -1 leaves the
        // form's value.
        if (pre >= 0)
            form->SetInt(TaxData_T183New::PRE_ASSESSMENT, pre);
        if (post >= 0)
            form->SetInt(TaxData_T183New::POST_ASSESSMENT, post);
        // The sign date gets a null QDate rather than today, unlike the T1ADJ and T1013 below.
        form->SetDate(TaxData_T183New::SIGN_DATE, QDate());
        return;
    }
    case 97:
        if (!dynamic_cast<CTaxData_T1153*>(form))
            return;
        form->SetText(CTaxData_T1153::BUSINESS_NAME, setting("BusinessName"));
        form->SetText(CTaxData_T1153::DISCOUNTER_CODE, setting("DiscounterCode"));
        form->SetText(CTaxData_T1153::STREET, setting("BusinessAddr"));
        form->SetText(CTaxData_T1153::EFILE_NUM, CReturnSettings::efilerNumber());
        form->SetText(CTaxData_T1153::BUSINESS_CITY, setting("BusinessCity"));
        form->SetText(CTaxData_T1153::BUSINESS_PROVINCE, setting("BusinessProv"));
        form->SetText(CTaxData_T1153::BUSINESS_POSTCODE, setting("BusinessPostcode"));
        return;
    case 101: {
        if (!dynamic_cast<TaxData_T1135New*>(form))
            return;
        using F = TaxData_T1135New;
        QString first;
        CString rest;
        // SplitFirstName fills both parts, which go to the first-name and initial fields.
        SplitFirstName(first, rest);
        form->SetText(F::FIRST_NAME, first);
        form->SetText(F::INITIAL, rest);
        form->SetText(F::LAST_NAME, t1->GetText(TaxData_T1New::LAST_NAME));
        form->SetText(F::SIN, sin);
        form->SetText(F::STREET, t1->GetText(TaxData_T1New::MAIL_STREET));
        form->SetText(F::CITY, t1->GetText(TaxData_T1New::MAIL_CITY));
        // The province code is copied only for a home address; for a foreign one the field keeps
        // its value, while the country is still set to CAN.
        if (!t1->GetInt(TaxData_T1New::FOREIGN_ADDRESS))
            form->SetInt(F::PROVINCE, t1->GetInt(TaxData_T1New::MAIL_PROVINCE));
        form->SetText(F::POSTCODE, t1->GetText(TaxData_T1New::MAIL_POSTCODE));
        form->SetText(F::PHONE, t1->GetText(TaxData_T1New::PHONE));
        form->SetText(F::COUNTRY, QStringLiteral("CAN"));
        // Dated the first of January of CurrentTaxYear, not the day the form is added.
        form->SetDate(F::DATE, QDate(CurrentTaxYear, 1, 1));
        return;
    }
    case 116:
        // The form being added is dated, not whichever T1ADJ a lookup finds.
        if (dynamic_cast<CTaxData_T1ADJ*>(form))
            form->SetDate(CTaxData_T1ADJ::DATE, gToday());
        return;
    case 117:
        if (!dynamic_cast<TaxData_T1013New*>(form))
            return;
        form->SetDate(TaxData_T1013New::DATE, gToday());
        form->SetText(TaxData_T1013New::PHONE, t1->GetText(TaxData_T1New::PHONE));
        return;
    default:
        return;
    }
}
