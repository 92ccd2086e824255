#include "TaxData_T2043.h"

const FieldTable& TaxData_T2043::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(FARMING_EXPENSES, "Eligible farming expenses"),
        QF_AMT(RATE, "Payment rate of the province (per $1,000 of expenses)"),
        QF_AMTC(L_47556, "Return of fuel charge proceeds to farmers tax credit"),
    };
    return table;
}

TaxData_T2043::TaxData_T2043() : CFieldForm(KindForm, FORM_T2043, Fields(), "T2043 - Return of Fuel Charge Proceeds to Farmers Tax Credit")
{
}
