/*
 * Wizard record of the family's medical expenses: the filer's and spouse's names and birth dates
 * marked computed, ten entered amounts, and a table with one row per dependant holding identity,
 * expenses, net income, threshold, allowable amount and claim. The constructor and RollForward
 * keep twelve rows.
 */
#include "CWizData_MedExp.h"

const FieldTable& CWizData_MedExp::Fields()
{
    // Declared before the record's table so DEPENDANTS can point at it, and static so it lives as
    // long as the program. Its ids 1 to 9 repeat the record's own ids without clashing, since each
    // FieldTable indexes only its own fields.
    static const FieldTable medRows{
        QF_TEXT(M_FIRST_NAME, "First name"),
        QF_TEXT(M_LAST_NAME, "Last name"),
        QF_DATE(M_BIRTH_DATE, "Date of birth"),
        QF_INT(M_CODE, "Relationship code"),
        QF_AMT(M_AMOUNT_1, "Medical expenses for the dependant"),
        QF_AMT(M_AMOUNT_2, "Dependant's net income (line 23600)"),
        QF_AMT(M_AMOUNT_3, "3% of the dependant's net income or the maximum, whichever is less"),
        QF_AMT(M_AMOUNT_4, "Allowable medical expenses for the dependant"),
        QF_AMT(M_AMOUNT_5, "Amount claimed on line 33199"),
    };
    // The 17 ids span 1 to 30, so the dense index has 30 entries; the gaps 7 to 10 and 21 to 29
    // hold -1.
    static const FieldTable table{
        QF_FIELD(SELF_FIRST_NAME, Text, FieldComputed, "Your first name"),
        QF_FIELD(SELF_LAST_NAME, Text, FieldComputed, "Your last name"),
        QF_FIELD(SELF_BIRTH_DATE, Date, FieldComputed, "Your date of birth"),
        QF_FIELD(SPOUSE_FIRST_NAME, Text, FieldComputed, "Spouse's first name"),
        QF_FIELD(SPOUSE_LAST_NAME, Text, FieldComputed, "Spouse's last name"),
        QF_FIELD(SPOUSE_BIRTH_DATE, Date, FieldComputed, "Spouse's date of birth"),
        QF_AMT(MEDICAL_1, "Medical value 1"),
        QF_AMT(MEDICAL_2, "Medical value 2"),
        QF_AMT(MEDICAL_3, "Medical value 3"),
        QF_AMT(MEDICAL_4, "Medical value 4"),
        QF_AMT(MEDICAL_5, "Medical value 5"),
        QF_AMT(MEDICAL_6, "Medical value 6"),
        QF_AMT(MEDICAL_7, "Medical value 7"),
        QF_AMT(MEDICAL_8, "Medical value 8"),
        QF_AMT(MEDICAL_9, "Medical value 9"),
        QF_AMT(MEDICAL_10, "Medical value 10"),
        FieldDef{DEPENDANTS, FieldKind::Table, quint8(FieldEntered), "Dependants' medical expenses", nullptr, &medRows, 0.0},
    };
    return table;
}

CWizData_MedExp::CWizData_MedExp() : CFieldForm(KindWizard, WIZ_MEDEXP, Fields(), "Medical Expenses")
{
    while (GetRowCount(DEPENDANTS) < 12)
        AddRow(DEPENDANTS);
}

void CWizData_MedExp::RollForward(bool keepData)
{
    CFieldForm::RollForward(keepData);
    if (keepData)
        return;
    while (GetRowCount(DEPENDANTS) < 12)
        AddRow(DEPENDANTS);
}
