/*
 * Defines the NR4 slip's field table and registers it with the CSlipForm base under SLIP_NR4.
 * EXCHANGE_RATE is the only entry written as a FieldDef, marked FieldEntered and given a trailing
 * 1.0.
 */
#include "TaxData_Slip_NR4.h"

const FieldTable& TaxData_Slip_NR4::Fields()
{
    static const FieldTable table{
        QF_TEXT(PAYER_NAME, "Payer name"),
        QF_TEXT(CURRENCY, "Currency code"),
        FieldDef{EXCHANGE_RATE, FieldKind::Amount, quint8(FieldEntered), "Exchange rate to Canadian dollars", nullptr, nullptr, 1.0},
        QF_AMT(AMOUNT_A, "Gross income (A)"),
        QF_AMT(AMOUNT_B, "Gross income (B)"),
        QF_AMT(AMOUNT_C, "Non-resident tax withheld (C)"),
        QF_AMT(AMOUNT_D, "Non-resident tax withheld (D)"),
    };
    return table;
}

TaxData_Slip_NR4::TaxData_Slip_NR4() : CSlipForm(KindSlip, SLIP_NR4, Fields(), "NR4 - Statement of Amounts Paid or Credited to Non-Residents of Canada")
{
}
