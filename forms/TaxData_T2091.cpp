/*
 * Provides one field table for the principal residence form. The constructor takes the form type,
 * so the designation and its worksheet share these fields.
 */
#include "TaxData_T2091.h"

const FieldTable& TaxData_T2091::Fields()
{
    // FULLY_EXEMPT is an Int written as a FieldDef with FieldComputed. By the header's rule, 4
    // years designated of 10 owned exempts (1 + 4) / 10, or half the gain, while 9 of 10 gives the
    // whole gain.
    static const FieldTable table{
        QF_FIELD(FULL_NAME, Text, FieldOwn | FieldComputed, "Name"),
        QF_FIELD(SIN, Text, FieldOwn | FieldComputed, "Social insurance number"),
        QF_TEXT(PROPERTY, "Property description"),
        QF_DATE(ACQUIRED, "Date acquired"),
        QF_AMT(PROCEEDS, "Proceeds of disposition"),
        QF_AMT(COST, "Adjusted cost base"),
        QF_AMT(OUTLAYS, "Outlays and expenses"),
        QF_INT(YEARS_DESIGNATED, "Years designated"),
        QF_INT(YEARS_OWNED, "Years owned"),
        QF_AMTC(GAIN_BEFORE, "Capital gain before the exemption"),
        QF_AMTC(EXEMPT, "Principal residence exemption"),
        QF_AMTC(GAIN, "Capital gain after the exemption"),
        FieldDef{FULLY_EXEMPT, FieldKind::Int, quint8(FieldComputed), "The exemption covers the whole gain", nullptr, nullptr, 0.0},
    };
    return table;
}

TaxData_T2091::TaxData_T2091(quint16 formType) : CFieldForm(KindForm, formType, Fields(), "T2091(IND) - Designation of a Property as a Principal Residence by an Individual")
{
    setCaptionField(PROPERTY);
}
