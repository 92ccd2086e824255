/*
 * Declares the T1A loss-carryback request as a field table. It holds the name, SIN and date,
 * fifteen entered amounts, and computed income and loss amounts for nine kinds: employment,
 * investment, partnership, rental, business, professional, commission, farming and fishing. The
 * constructor registers the table with CFieldForm under FORM_T1A.
 */
#include "TaxData_T1ANew.h"

// A function-local static, built on the first call and then shared by reference with every
// instance.
const FieldTable& TaxData_T1ANew::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_DATE(DATE, "Date"),
        QF_AMT(AMOUNT_1, "Amount 1"),
        QF_AMT(AMOUNT_2, "Amount 2"),
        QF_AMT(AMOUNT_3, "Amount 3"),
        QF_AMT(AMOUNT_4, "Amount 4"),
        QF_AMT(AMOUNT_5, "Amount 5"),
        QF_AMT(AMOUNT_6, "Amount 6"),
        QF_AMT(AMOUNT_7, "Amount 7"),
        QF_AMT(AMOUNT_8, "Amount 8"),
        QF_AMT(AMOUNT_9, "Amount 9"),
        QF_AMT(AMOUNT_10, "Amount 10"),
        QF_AMT(AMOUNT_11, "Amount 11"),
        QF_AMT(AMOUNT_12, "Amount 12"),
        QF_AMT(AMOUNT_13, "Amount 13"),
        QF_AMT(AMOUNT_14, "Amount 14"),
        QF_AMT(AMOUNT_15, "Amount 15"),
        QF_AMTC(INCOME_EMPLOYMENT, "Employment income"),
        QF_AMTC(INCOME_INVESTMENT, "Investment income"),
        QF_AMTC(INCOME_PARTNERSHIP, "Partnership income"),
        QF_AMTC(INCOME_RENTAL, "Rental income"),
        QF_AMTC(INCOME_BUSINESS, "Business income"),
        QF_AMTC(INCOME_PROFESSIONAL, "Professional income"),
        QF_AMTC(INCOME_COMMISSION, "Commission income"),
        QF_AMTC(INCOME_FARMING, "Farming income"),
        QF_AMTC(INCOME_FISHING, "Fishing income"),
        QF_AMTC(LOSS_EMPLOYMENT, "Employment loss"),
        QF_AMTC(LOSS_INVESTMENT, "Investment loss"),
        QF_AMTC(LOSS_PARTNERSHIP, "Partnership loss"),
        QF_AMTC(LOSS_RENTAL, "Rental loss"),
        QF_AMTC(LOSS_BUSINESS, "Business loss"),
        QF_AMTC(LOSS_PROFESSIONAL, "Professional loss"),
        QF_AMTC(LOSS_COMMISSION, "Commission loss"),
        QF_AMTC(LOSS_FARMING, "Farming loss"),
        QF_AMTC(LOSS_FISHING, "Fishing loss"),
    };
    return table;
}

// Passes the shared table and the form title to CFieldForm; the class adds no data members of its
// own.
TaxData_T1ANew::TaxData_T1ANew() : CFieldForm(KindForm, FORM_T1A, Fields(), "T1A - Request for Loss Carryback")
{
}
