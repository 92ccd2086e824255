#include "TaxData_T2091.h"

const FieldTable& TaxData_T2091::Fields()
{
    static const FieldTable table{
        QF_FIELD(FULL_NAME, Text, FieldOwn, "Name"),
        QF_FIELD(SIN, Text, FieldOwn, "Social insurance number"),
        QF_TEXT(PROPERTY, "Property description"),
        QF_DATE(ACQUIRED, "Date acquired"),
        QF_AMT(PROCEEDS, "Proceeds of disposition"),
        QF_AMT(COST, "Adjusted cost base"),
        QF_INT(YEARS_DESIGNATED, "Years designated"),
        QF_INT(YEARS_OWNED, "Years owned"),
        QF_AMTC(GAIN, "Gain on disposition"),
        QF_AMTC(EXEMPT, "Principal residence exemption"),
    };
    return table;
}

TaxData_T2091::TaxData_T2091(quint16 formType) : CFieldForm(KindForm, formType, Fields(), "T2091(IND) - Designation of a Property as a Principal Residence by an Individual")
{
    setCaptionField(PROPERTY);
}
