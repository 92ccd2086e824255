/*
 * Declares the T2202 slip, whose four session blocks share one id layout that the accessors and
 * CalculateSlip compute rather than name. The box fields keep ids equal to their box numbers,
 * apart from the session block ids.
 */
#pragma once

#include "CSlipForm.h"
#include "FormTypes.h"

// T2202 slip: tuition and enrolment certificate.
class TaxData_Slip_T2202 : public CSlipForm
{
public:
    enum Field : int {
        PAYER_NAME = 900,
        INSTITUTION = 1050,
        PROGRAM = 1051,
        SESSION1_FROM = 1110,
        SESSION1_TO = 1111,
        SESSION1_PART_MONTHS = 1112,
        SESSION1_FULL_MONTHS = 1113,
        SESSION1_TUITION = 1114,
        SESSION2_FROM = 1120,
        SESSION2_TO = 1121,
        SESSION2_PART_MONTHS = 1122,
        SESSION2_FULL_MONTHS = 1123,
        SESSION2_TUITION = 1124,
        SESSION3_FROM = 1130,
        SESSION3_TO = 1131,
        SESSION3_PART_MONTHS = 1132,
        SESSION3_FULL_MONTHS = 1133,
        SESSION3_TUITION = 1134,
        SESSION4_FROM = 1140,
        SESSION4_TO = 1141,
        SESSION4_PART_MONTHS = 1142,
        SESSION4_FULL_MONTHS = 1143,
        SESSION4_TUITION = 1144,
        BOX_23 = 23,
        BOX_24 = 24,
        BOX_25 = 25,
        BOX_10 = 10,
        BOX_11 = 11,
        BOX_12 = 12,
        BOX_14 = 14,
        BOX_15 = 15,
    };
    // The accessors depend on this layout: session n starts at 1110 + 10n and holds FROM, TO,
    // part-time months, full-time months and tuition at offsets 0 to 4. Renumbering the SESSION
    // ids without keeping this pattern would break every accessor.
    enum { SessionCount = 4, SessionStride = 10, SessionFirst = 1110 };

    TaxData_Slip_T2202();
    static const FieldTable& Fields();

    // Totals of the four sessions.
    void CalculateSlip() override;
    // Session 0 to 3.
    double GetSessionTuition(int session) const;
    // Takes the same 0 to 3 session index as GetSessionTuition, and reads offset 2 of the block.
    double GetSessionPartTimeMonths(int session) const;
    // Takes the same 0 to 3 index and reads offset 3 of the block.
    double GetSessionFullTimeMonths(int session) const;
};
