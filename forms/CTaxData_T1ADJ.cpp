/*
 * Declares the adjustment request: identity and tax year marked computed, the date, RepID and
 * EFILE number entered, and a table whose rows hold a line with its previous and revised amounts.
 */
#include "CTaxData_T1ADJ.h"

const FieldTable& CTaxData_T1ADJ::Fields()
{
    // Declared first and static, so ADJUSTMENTS can point at it for the program's life; its column
    // ids 1 to 3 are separate from the form's own ids.
    static const FieldTable adjRows{
        QF_INT(ADJ_LINE, "Line"),
        QF_AMT(ADJ_OLD, "Previous amount"),
        QF_AMT(ADJ_NEW, "Revised amount"),
    };
    static const FieldTable table{
        QF_FIELD(FULL_NAME, Text, FieldComputed, "Name"),
        QF_FIELD(SIN, Text, FieldComputed, "Social insurance number"),
        QF_DATE(DATE, "Date"),
        QF_FIELD(TAX_YEAR, Text, FieldComputed, "Tax year"),
        QF_TEXT(REP_ID, "Representative identifier (RepID)"),
        QF_TEXT(EFILE_NUM, "EFILE number"),
        FieldDef{ADJUSTMENTS, FieldKind::Table, quint8(FieldEntered), "Adjustments", nullptr, &adjRows, 0.0},
    };
    return table;
}

CTaxData_T1ADJ::CTaxData_T1ADJ() : CFieldForm(KindForm, FORM_T1ADJ, Fields(), "T1-ADJ - T1 Adjustment Request")
{
}
