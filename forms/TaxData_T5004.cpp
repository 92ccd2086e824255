#include "TaxData_T5004.h"

const FieldTable& TaxData_T5004::Fields()
{
    static const FieldTable table{
        QF_FIELD(FULL_NAME, Text, FieldComputed, "Name"),
        QF_FIELD(SIN, Text, FieldComputed, "Social insurance number"),
        QF_TEXT(SHELTER_ID, "Tax shelter identification number"),
        QF_AMT(LOSS, "Loss or deduction claimed"),
        QF_AMT(F6765, "Field 6765 amount"),
    };
    return table;
}

TaxData_T5004::TaxData_T5004() : CFieldForm(KindForm, FORM_T5004, Fields(), "T5004 - Claim for Tax Shelter Loss or Deduction")
{
}
