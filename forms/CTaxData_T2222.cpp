#include "CTaxData_T2222.h"

const FieldTable& CTaxData_T2222::Fields()
{
    // ZONE is a choice stored as an integer, 0 for the northern zone and 1 for the intermediate;
    // its initial value 0.0 makes a new form start at northern. L_25500 stretches the id index
    // from 3 to 25500.
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        FieldDef{ZONE, FieldKind::Int, quint8(FieldEntered), "Zone of the travel benefits not on slips", "Northern zone|Intermediate zone", nullptr, 0.0},
        QF_INT(DAYS, "Days in the northern zone"),
        QF_AMT(DAYS_2, "Days in the intermediate zone"),
        QF_AMT(DAYS_3, "Days in the northern zone sharing the dwelling"),
        QF_AMT(DAYS_4, "Days in the intermediate zone sharing the dwelling"),
        QF_AMT(TRAVEL, "Travel benefits not on slips"),
        QF_AMTC(SLIP_TRAVEL_NORTHERN, "Travel benefits from slips, northern zone"),
        QF_AMTC(SLIP_TRAVEL_INTERMEDIATE, "Travel benefits from slips, intermediate zone"),
        QF_AMT(TRAVEL_COST, "Travel costs of the eligible trips"),
        QF_INT(TRIPS, "Number of eligible trips"),
        QF_AMTC(NET_INCOME, "Net income (line 23600)"),
        QF_AMTC(RESIDENCY, "Residency deduction"),
        QF_AMTC(TRAVEL_DEDUCTION, "Travel deduction"),
        QF_AMTC(L_25500, "Northern residents deductions"),
    };
    return table;
}

CTaxData_T2222::CTaxData_T2222() : CFieldForm(KindForm, FORM_T2222, Fields(), "T2222 - Northern Residents Deductions")
{
}
