#include "TaxData_Sch15.h"

const FieldTable& TaxData_Sch15::Fields()
{
    // The agency-record rows appear here in the same sequence as their ids, 5901 through 5912, one
    // row per id.
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_FIELD(AGE, Int, FieldComputed, "Age"),
        FieldDef{UNDEDUCTED, FieldKind::Amount, quint8(FieldCarried), "Undeducted FHSA contributions from last year", nullptr, nullptr, 0.0},
        QF_AMTC(CONTRIBUTIONS, "FHSA contributions"),
        FieldDef{PARTICIPATION_ROOM, FieldKind::Amount, quint8(FieldCarried), "Participation room", nullptr, nullptr, 0.0},
        QF_AMTC(L_20805, "FHSA deduction"),
        QF_FLAG(L_68930, "First FHSA opened in 2025 (or successor holder)"),
        QF_AMT(FHSA_VARIABLE_B_PRIOR, "Variable B, prior year (CRA records)"),
        QF_AMT(FHSA_TRANSFERS_FROM_RRSP_PRIOR, "Transfers from RRSPs, prior year (CRA records)"),
        QF_AMT(FHSA_DESIGNATED_TRANSFERS_PRIOR, "Designated transfers to RRSPs or RRIFs, prior year (CRA records)"),
        QF_AMT(FHSA_ANNUAL_LIMIT_PRIOR, "Annual FHSA limit, prior year (CRA records)"),
        QF_AMT(FHSA_DEDUCTION_PRIOR, "FHSA deduction, prior year (CRA records)"),
        QF_AMT(FHSA_UNUSED_CONTRIBUTIONS, "Unused FHSA contributions (CRA records)"),
        QF_AMT(FHSA_CARRYFORWARD_CURRENT, "FHSA carryforward, current year (CRA records)"),
        QF_AMT(FHSA_CARRYFORWARD_PRIOR, "FHSA carryforward, prior year (CRA records)"),
        QF_AMT(FHSA_VARIABLE_F_PRIOR, "Variable F, prior year (CRA records)"),
        QF_AMT(FHSA_VARIABLE_H_PRIOR, "Variable H, prior year (CRA records)"),
        QF_AMT(FHSA_CONTRIBUTION, "FHSA contributions (CRA records)"),
        QF_AMT(FHSA_PRIOR_WITHDRAWAL_CALC, "Prior withdrawal contribution amount (CRA records)"),
    };
    // Returns a reference to the single static table, which lives for the rest of the program.
    return table;
}

TaxData_Sch15::TaxData_Sch15() : CFieldForm(KindForm, FORM_SCH15, Fields(), "Schedule 15 - FHSA Contributions, Transfers and Activities")
{
}
