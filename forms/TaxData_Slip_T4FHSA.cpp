/*
 * Builds the T4FHSA slip's field table and hands it to CSlipForm with the slip kind, the
 * SLIP_T4FHSA id and the title. The table holds eleven amount boxes plus a code that qualifies box
 * 26.
 */
#include "TaxData_Slip_T4FHSA.h"

const FieldTable& TaxData_Slip_T4FHSA::Fields()
{
    // CODE_BOX26 is an Int with two '|'-separated options and a default of 0.0, the first option.
    // A new slip therefore starts with "Holder ceased to be a holder" selected.
    static const FieldTable table{
        QF_TEXT(PAYER_NAME, "Payer name"),
        QF_AMT(BOX_18, "Box 18 - Contributions"),
        QF_AMT(BOX_20, "Box 20 - Qualifying withdrawals"),
        QF_AMT(BOX_22, "Box 22 - Taxable amounts withdrawn"),
        QF_AMT(BOX_24, "Box 24 - Taxable amounts paid to a beneficiary"),
        QF_AMT(BOX_26, "Box 26 - Amount deemed received on cessation"),
        QF_AMT(BOX_28, "Box 28 - Fair market value of property used as security for a loan"),
        QF_AMT(BOX_30, "Box 30 - Income tax deducted"),
        QF_AMT(BOX_32, "Box 32 - Transfers from an RRSP"),
        QF_AMT(BOX_34, "Box 34 - Transfers from a spousal RRSP"),
        QF_AMT(BOX_36, "Box 36 - Designated transfers out"),
        QF_AMT(BOX_38, "Box 38 - Designated withdrawals"),
        FieldDef{CODE_BOX26, FieldKind::Int, quint8(FieldEntered), "Box 26 code", "0 - Holder ceased to be a holder|1 - Other", nullptr, 0.0},
    };
    return table;
}

TaxData_Slip_T4FHSA::TaxData_Slip_T4FHSA() : CSlipForm(KindSlip, SLIP_T4FHSA, Fields(), "T4FHSA - First Home Savings Account Statement")
{
}
