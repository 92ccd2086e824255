/*
 * The T5003 field table holds the payer name, the shelter number as text and one amount claimed.
 * It is built once and shared.
 */
#include "CSlipData_T5003.h"

const FieldTable& CSlipData_T5003::Fields()
{
    static const FieldTable table{
        QF_TEXT(PAYER_NAME, "Payer name"),
        QF_TEXT(SHELTER_ID, "Tax shelter identification number"),
        QF_AMT(AMOUNT, "Amount claimed"),
    };
    return table;
}

CSlipData_T5003::CSlipData_T5003() : CSlipForm(KindSlip, SLIP_T5003, Fields(), "T5003 - Statement of Tax Shelter Information")
{
}
