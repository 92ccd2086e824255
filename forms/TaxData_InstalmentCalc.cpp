/*
 * Builds the instalment worksheet's field table once and hands it to the CFieldForm base as the
 * FORM_INSTALMENT form.
 */
#include "TaxData_InstalmentCalc.h"

const FieldTable& TaxData_InstalmentCalc::Fields()
{
    // A function static, built on the first call and shared by every instance, so the returned
    // reference stays valid after any form is gone.
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMTC(PROV_1, "Provincial amount 1"),
        QF_AMTC(PROV_2, "Provincial amount 2"),
        QF_AMT(NET_TAX_OWING_2024, "Net tax owing for 2024"),
        QF_AMT(NET_TAX_OWING_2023, "Net tax owing for 2023"),
        QF_AMTC(INSTALMENT_1, "Instalment 1"),
        QF_AMTC(INSTALMENT_2, "Instalment 2"),
        QF_AMTC(INSTALMENT_3, "Instalment 3"),
        QF_AMTC(INSTALMENT_4, "Instalment 4"),
    };
    return table;
}

TaxData_InstalmentCalc::TaxData_InstalmentCalc() : CFieldForm(KindForm, FORM_INSTALMENT, Fields(), "Instalment Calculation")
{
}
