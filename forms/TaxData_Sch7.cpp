/*
 * Builds the Schedule 7 field table and passes it to the CFieldForm base in the constructor, along
 * with KindForm, FORM_SCH7 and the form's title. Most entries use the QF_ helper macros, while the
 * FieldDef entries spell out their flags and a trailing value. PLANNED_CONTRIBUTION is the only
 * one given -1.0 there, which is below 0 and so means no planning under the header's rule. It,
 * PLANNED_FURTHER and CONTRIBUTIONS are marked FieldNotSaved.
 */
#include "TaxData_Sch7.h"

const FieldTable& TaxData_Sch7::Fields()
{
    // A function-local static, so the table is built once on the first call, with thread-safe
    // initialisation under C++11 and later, and every TaxData_Sch7 shares that one object.
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        FieldDef{L_24500, FieldKind::Amount, quint8(FieldCarried), "Unused RRSP, PRPP and SPP contributions from previous years", nullptr, nullptr, 0.0},
        FieldDef{RRSP_LIMIT, FieldKind::Amount, quint8(FieldCarried), "RRSP deduction limit for 2025", nullptr, nullptr, 0.0},
        QF_AMT(OWN_PRIOR, "Your contributions, March 4 to December 31, 2024... first 60 days of 2025 (own)"),
        QF_AMT(SPOUSAL_PRIOR, "Contributions to a spousal RRSP, first 60 days of 2025"),
        QF_AMT(OWN_CURRENT, "Your contributions, March 4 to December 31, 2025"),
        QF_AMT(SPOUSAL_CURRENT, "Contributions to a spousal RRSP, March 4 to December 31, 2025"),
        QF_AMTC(PRPP_EMPLOYER, "PRPP employer contributions"),
        QF_INT(CODE_1, "Repayment code 1"),
        QF_INT(CODE_2, "Repayment code 2"),
        QF_AMT(L_24600, "Repayments under the HBP"),
        QF_AMT(L_24620, "Repayments under the LLP"),
        QF_AMT(L_24640, "Transfers"),
        QF_AMTC(L_24700, "Contributions designated as repayments"),
        QF_AMTC(L_20800, "RRSP deduction"),
        QF_AMTC(L_20810, "PRPP employer contributions"),
        QF_AMT(L_25900, "HBP amount withdrawn"),
        QF_AMT(L_26300, "LLP amount withdrawn"),
        QF_TEXT(L_26400, "LLP student name"),
        QF_TEXT(L_26700, "LLP student SIN"),
        QF_AMTC(UNUSED_NEXT, "Unused contributions available for 2026"),
        QF_AMTC(PRPP_CURRENT, "PRPP employee contributions of 2025"),
        QF_AMTC(PRPP_PRIOR, "PRPP employee contributions of March 4 to December 31, 2024"),
        QF_FIELD(CONTRIBUTIONS, Amount, FieldComputed | FieldNotSaved, "Total contributions"),
        FieldDef{PLANNED_CONTRIBUTION, FieldKind::Amount, quint8(FieldEntered | FieldNotSaved | FieldOwn), "Planned contribution", nullptr, nullptr, -1.0},
        QF_FIELD(PLANNED_FURTHER, Amount, FieldEntered | FieldNotSaved | FieldOwn, "Planned further contribution"),
    };
    // Returned by reference, so every caller sees the same table rather than a copy of its own.
    return table;
}

// Calling Fields() in the initialiser list is fine before the base exists, because it is static
// and touches no member.
TaxData_Sch7::TaxData_Sch7() : CFieldForm(KindForm, FORM_SCH7, Fields(), "Schedule 7 - RRSP, PRPP and SPP Unused Contributions, Transfers, and HBP or LLP Activities")
{
}
