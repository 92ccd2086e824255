/*
 * Defines the T4A(P) slip's field table once, as a static, and passes it to CSlipForm with the
 * slip kind, the SLIP_T4AP id and the title. The table holds the benefit boxes, three flags and an
 * age field.
 */
#include "TaxData_Slip_T4AP.h"

const FieldTable& TaxData_Slip_T4AP::Fields()
{
    // AGE is the only entry marked FieldComputed and has no option list. Boxes 21 and 23 count
    // months but are declared with QF_AMT like the money boxes.
    static const FieldTable table{
        QF_TEXT(PAYER_NAME, "Payer name"),
        QF_AMT(BOX_14, "Box 14 - Retirement benefit"),
        QF_AMT(BOX_15, "Box 15 - Survivor benefit"),
        QF_AMT(BOX_16, "Box 16 - Disability benefit"),
        QF_AMT(BOX_17, "Box 17 - Child benefit"),
        QF_AMT(BOX_18, "Box 18 - Death benefit"),
        QF_AMT(BOX_19, "Box 19 - Post-retirement benefit"),
        QF_AMT(BOX_20, "Box 20 - Taxable CPP benefits"),
        QF_AMT(BOX_21, "Box 21 - Number of months for disability benefit"),
        QF_AMT(BOX_22, "Box 22 - Income tax deducted"),
        QF_AMT(BOX_23, "Box 23 - Number of months for retirement benefit"),
        QF_AMT(BOX_24, "Box 24 - Non-taxable CPP benefits"),
        QF_AMT(BOX_25, "Box 25 - Child benefit for a child under 18"),
        QF_AMT(AMOUNT_T, "Other information amount (T)"),
        QF_FLAG(FLAG_BOX14, "Retirement benefit started this year"),
        QF_FLAG(FLAG_SECOND, "Benefits of a deceased contributor"),
        QF_FLAG(FLAG_EXEMPT, "Benefits are exempt under the Indian Act"),
        FieldDef{AGE, FieldKind::Int, quint8(FieldComputed | FieldComputed), "Recipient's age", nullptr, nullptr, 0.0},
    };
    return table;
}

// Fields() runs before the base constructor, so the shared table exists when CSlipForm stores it.
TaxData_Slip_T4AP::TaxData_Slip_T4AP() : CSlipForm(KindSlip, SLIP_T4AP, Fields(), "T4A(P) - Statement of Canada Pension Plan Benefits")
{
}
