/*
 * Defines the T2202 field table, registers it under SLIP_T2202, and derives the certificate totals
 * from the four session blocks. Session values are reached by computing their ids rather than by
 * name, as SessionFirst + SessionStride * session + offset, with offset 2 for part-time months, 3
 * for full-time months and 4 for tuition. CalculateSlip sums those per-session reads into BOX_23,
 * BOX_24 and BOX_25, so the boxes reflect whatever the session fields hold when it is called.
 */
#include "TaxData_Slip_T2202.h"

#include "Amounts.h"

const FieldTable& TaxData_Slip_T2202::Fields()
{
    static const FieldTable table{
        QF_TEXT(PAYER_NAME, "Payer name"),
        QF_TEXT(INSTITUTION, "Name and address of the educational institution"),
        QF_TEXT(PROGRAM, "Name of the program or course"),
        QF_TEXT(SESSION1_FROM, "Session 1 - from (YY/MM)"),
        QF_TEXT(SESSION1_TO, "Session 1 - to (YY/MM)"),
        QF_AMT(SESSION1_PART_MONTHS, "Session 1 - months part-time"),
        QF_AMT(SESSION1_FULL_MONTHS, "Session 1 - months full-time"),
        QF_AMT(SESSION1_TUITION, "Session 1 - eligible tuition fees"),
        QF_TEXT(SESSION2_FROM, "Session 2 - from (YY/MM)"),
        QF_TEXT(SESSION2_TO, "Session 2 - to (YY/MM)"),
        QF_AMT(SESSION2_PART_MONTHS, "Session 2 - months part-time"),
        QF_AMT(SESSION2_FULL_MONTHS, "Session 2 - months full-time"),
        QF_AMT(SESSION2_TUITION, "Session 2 - eligible tuition fees"),
        QF_TEXT(SESSION3_FROM, "Session 3 - from (YY/MM)"),
        QF_TEXT(SESSION3_TO, "Session 3 - to (YY/MM)"),
        QF_AMT(SESSION3_PART_MONTHS, "Session 3 - months part-time"),
        QF_AMT(SESSION3_FULL_MONTHS, "Session 3 - months full-time"),
        QF_AMT(SESSION3_TUITION, "Session 3 - eligible tuition fees"),
        QF_TEXT(SESSION4_FROM, "Session 4 - from (YY/MM)"),
        QF_TEXT(SESSION4_TO, "Session 4 - to (YY/MM)"),
        QF_AMT(SESSION4_PART_MONTHS, "Session 4 - months part-time"),
        QF_AMT(SESSION4_FULL_MONTHS, "Session 4 - months full-time"),
        QF_AMT(SESSION4_TUITION, "Session 4 - eligible tuition fees"),
        QF_AMTC(BOX_23, "Box 23 - Total eligible tuition fees"),
        QF_AMTC(BOX_24, "Box 24 - Total number of months part-time"),
        QF_AMTC(BOX_25, "Box 25 - Total number of months full-time"),
        QF_TEXT(BOX_10, "Box 10 - Educational institution code"),
        QF_TEXT(BOX_11, "Box 11 - School type"),
        QF_TEXT(BOX_12, "Box 12 - Flying school or club"),
        QF_TEXT(BOX_14, "Box 14 - Student number"),
        QF_TEXT(BOX_15, "Box 15 - Filer account number"),
    };
    return table;
}

TaxData_Slip_T2202::TaxData_Slip_T2202() : CSlipForm(KindSlip, SLIP_T2202, Fields(), "T2202 - Tuition and Enrolment Certificate")
{
}

// Recomputes all three totals from the session fields on every call and overwrites the boxes, so
// running it twice gives the same result.
void TaxData_Slip_T2202::CalculateSlip()
{
    // The sums start at 0, so a slip with no session amounts ends with all three boxes at 0.
    double tuition = 0, part = 0, full = 0;
    for (int n = 0; n < SessionCount; ++n) {
        tuition += GetSessionTuition(n);
        part += GetSessionPartTimeMonths(n);
        full += GetSessionFullTimeMonths(n);
    }
    // Only the tuition sum goes through Amounts::RoundCents. The month totals are stored exactly
    // as summed, so any fraction entered in a session carries through to BOX_24 and BOX_25.
    SetAmount(BOX_23, Amounts::RoundCents(tuition));
    SetAmount(BOX_24, part);
    SetAmount(BOX_25, full);
}

// The session index is 0-based, so session 2 reads 1110 + 10 * 2 + 4 = 1134, which is
// SESSION3_TUITION. Only 0 to 3 map to declared ids, and nothing checks the range.
double TaxData_Slip_T2202::GetSessionTuition(int session) const
{
    return GetAmount(SessionFirst + SessionStride * session + 4);
}

// Offset 2 is part-time months: session 0 reads 1110 + 0 + 2 = 1112, which is
// SESSION1_PART_MONTHS.
double TaxData_Slip_T2202::GetSessionPartTimeMonths(int session) const
{
    return GetAmount(SessionFirst + SessionStride * session + 2);
}

// Offset 3 is full-time months: session 3 reads 1110 + 30 + 3 = 1143, which is
// SESSION4_FULL_MONTHS.
double TaxData_Slip_T2202::GetSessionFullTimeMonths(int session) const
{
    return GetAmount(SessionFirst + SessionStride * session + 3);
}
