#include "CTaxData_T2222.h"

const FieldTable& CTaxData_T2222::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        FieldDef{ZONE, FieldKind::Int, quint8(FieldEntered), "Zone", "Northern zone|Intermediate zone", nullptr, 0.0},
        QF_INT(DAYS, "Days in the zone"),
        QF_AMT(DAYS_2, "Days in the intermediate zone"),
        QF_AMT(DAYS_3, "Days in the northern zone sharing the dwelling"),
        QF_AMT(DAYS_4, "Days in the intermediate zone sharing the dwelling"),
        QF_AMT(TRAVEL, "Travel benefits"),
        QF_AMT(AMOUNT_1, "Amount 1"),
        QF_AMT(AMOUNT_2, "Amount 2"),
        QF_AMTC(L_25500, "Northern residents deductions"),
    };
    return table;
}

CTaxData_T2222::CTaxData_T2222() : CFieldForm(KindForm, FORM_T2222, Fields(), "T2222 - Northern Residents Deductions")
{
}
