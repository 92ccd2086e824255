#include "CTaxData_T1229.h"

const FieldTable& CTaxData_T1229::Fields()
{
    // The ids run from 3 to 22400, so the dense index FieldTable builds holds 22398 entries, all
    // -1 except the 17 declared here; a lookup by id stays a single array read.
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(EXPENSES, "Canadian exploration expenses"),
        QF_AMT(CDE, "Canadian development expenses"),
        QF_AMT(COGPE, "Canadian oil and gas property expenses"),
        QF_AMT(DEPLETION, "Depletion allowance"),
        QF_AMT(MINING_BASE, "Flow-through mining expenditures (mineral exploration tax credit)"),
        QF_AMT(CRITICAL_BASE, "Flow-through critical mineral mining expenditures"),
        QF_AMT(OTHER_DEDUCTIONS, "Resource amounts claimed as other deductions (line 23200)"),
        QF_AMT(SHELTER_PART, "Part of line 22400 from tax shelters (supporting field 67650)"),
        QF_AMT(MINTAX_PART, "Resource deductions for the minimum tax (supporting field 67860)"),
        QF_AMTC(RESULT_MINING, "Expenditures for the mineral exploration tax credit"),
        QF_AMTC(RESULT_CRITICAL, "Expenditures for the critical mineral exploration tax credit"),
        QF_AMTC(RESULT_OTHER, "Other deductions"),
        QF_AMTC(RESULT_67650, "Supporting amount 67650"),
        QF_AMTC(RESULT_67860, "Supporting amount 67860"),
        QF_AMTC(L_22400, "Exploration and development expenses"),
    };
    return table;
}

CTaxData_T1229::CTaxData_T1229() : CFieldForm(KindForm, FORM_T1229, Fields(), "T1229 - Statement of Exploration and Development Expenses and Depletion Allowance")
{
}
