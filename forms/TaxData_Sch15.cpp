#include "TaxData_Sch15.h"

const FieldTable& TaxData_Sch15::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_INT(AGE, "Age"),
        FieldDef{UNDEDUCTED, FieldKind::Amount, quint8(FieldCarried), "Undeducted FHSA contributions from last year", nullptr, nullptr, 0.0},
        QF_AMT(CONTRIBUTIONS, "FHSA contributions"),
        FieldDef{PARTICIPATION_ROOM, FieldKind::Amount, quint8(FieldCarried), "Participation room", nullptr, nullptr, 0.0},
        QF_AMTC(L_20805, "FHSA deduction"),
    };
    return table;
}

TaxData_Sch15::TaxData_Sch15() : CFieldForm(KindForm, FORM_SCH15, Fields(), "Schedule 15 - FHSA Contributions, Transfers and Activities")
{
}
