/*
 * Declares the four fields of the provincial alternative minimum tax form; name and SIN are plain
 * entered text here, and both tax amounts are marked computed.
 */
#include "CTaxData_T1219.h"

const FieldTable& CTaxData_T1219::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMTC(MIN_TAX, "Federal minimum tax above the regular tax (Form T691)"),
        QF_AMTC(PROV_MIN_TAX, "Provincial or territorial additional tax for minimum tax purposes"),
    };
    return table;
}

CTaxData_T1219::CTaxData_T1219() : CFieldForm(KindForm, FORM_T1219, Fields(), "T1219 - Provincial or Territorial Alternative Minimum Tax")
{
}
