#include "TaxData_T90.h"

const FieldTable& TaxData_T90::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMTC(EMPLOYMENT, "Exempt employment income"),
        QF_AMTC(OTHER, "Other exempt income"),
        QF_AMTC(TOTAL, "Total exempt income"),
        FieldDef{EXEMPT_FLAG, FieldKind::Flag, quint8(FieldComputed), "Exempt income reported on slips", nullptr, nullptr, 0.0},
    };
    return table;
}

TaxData_T90::TaxData_T90() : CFieldForm(KindForm, FORM_T90, Fields(), "T90 - Income Exempt from Tax under the Indian Act")
{
}
