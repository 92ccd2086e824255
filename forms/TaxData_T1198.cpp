/*
 * Defines the T1198 retroactive lump-sum form: the payment, a table of year-and-amount rows under
 * YEARS, and two computed results, the total for earlier years and a flag.
 */
#include "TaxData_T1198.h"

const FieldTable& TaxData_T1198::Fields()
{
    // Row layout of YEARS; Y_YEAR and Y_AMOUNT are column ids within a row.
    static const FieldTable yearRows{
        QF_INT(Y_YEAR, "Year"),
        QF_AMT(Y_AMOUNT, "Amount"),
    };
    static const FieldTable table{
        QF_FIELD(FULL_NAME, Text, FieldComputed, "Name"),
        QF_FIELD(SIN, Text, FieldComputed, "Social insurance number"),
        QF_AMT(AMOUNT, "Lump-sum payment"),
        FieldDef{YEARS, FieldKind::Table, quint8(FieldEntered), "Years of the payment", nullptr, &yearRows, 0.0},
        QF_AMTC(PRIOR_TOTAL, "Total of the portions for earlier years"),
        QF_FIELD(QUALIFIES, Flag, FieldComputed, "The portions for earlier years total 3,000 or more"),
    };
    return table;
}

TaxData_T1198::TaxData_T1198() : CFieldForm(KindForm, FORM_T1198, Fields(), "T1198 - Statement of Qualifying Retroactive Lump-Sum Payment")
{
}
