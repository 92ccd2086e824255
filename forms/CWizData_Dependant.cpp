/*
 * Wizard record holding one table of dependants, nine columns per row, from names and birth date
 * to a code, amount, flag, two texts and a count; the constructor and RollForward pad it to twelve
 * rows.
 */
#include "CWizData_Dependant.h"

const FieldTable& CWizData_Dependant::Fields()
{
    // Column ids restart at 1 because they index depRows, not the record, so DEPENDANTS can also
    // be 1 without a clash.
    static const FieldTable depRows{
        QF_TEXT(D_FIRST_NAME, "First name"),
        QF_TEXT(D_LAST_NAME, "Last name"),
        QF_DATE(D_BIRTH_DATE, "Date of birth"),
        QF_INT(D_CODE, "Relationship code"),
        QF_AMT(D_AMOUNT, "Amount"),
        QF_INT(D_FLAG, "Flag"),
        QF_TEXT(D_TEXT_1, "Text 1"),
        QF_TEXT(D_TEXT_2, "Text 2"),
        QF_INT(D_COUNT, "Count"),
    };
    static const FieldTable table{
        FieldDef{DEPENDANTS, FieldKind::Table, quint8(FieldEntered), "Dependants", nullptr, &depRows, 0.0},
    };
    return table;
}

CWizData_Dependant::CWizData_Dependant() : CFieldForm(KindWizard, WIZ_DEPENDANT, Fields(), "Dependants")
{
    while (GetRowCount(DEPENDANTS) < 12)
        AddRow(DEPENDANTS);
}

void CWizData_Dependant::RollForward(bool keepData)
{
    CFieldForm::RollForward(keepData);
    if (keepData)
        return;
    while (GetRowCount(DEPENDANTS) < 12)
        AddRow(DEPENDANTS);
}
