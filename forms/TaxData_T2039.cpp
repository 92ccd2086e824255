/*
 * Gives the T2039 election form three fields (name, social insurance number and one amount) and
 * passes them to the CFieldForm base.
 */
#include "TaxData_T2039.h"

const FieldTable& TaxData_T2039::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(AMOUNT, "Amount"),
    };
    return table;
}

TaxData_T2039::TaxData_T2039() : CFieldForm(KindForm, FORM_T2039, Fields(), "T2039 - Election to Pay Tax on Residence")
{
}
