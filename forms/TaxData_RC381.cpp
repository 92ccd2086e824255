/*
 * Sets up the RC381 form's field table for the CFieldForm base and reads back its six CPP-related
 * amounts. The table holds age and deceased data, the CPP and QPP earnings and months, election
 * inputs, totals of T4 boxes 16, 16A, 17 and 17A with slip counts and exempt flags, and the T1
 * line results. getCPPRelatedAmounts only reads stored values, so it returns whatever CPP_1 to
 * CPP_6 last held.
 */
#include "TaxData_RC381.h"

const FieldTable& TaxData_RC381::Fields()
{
    // The rows are not in id order: 32 to 34 come before 29 to 31, and 40 to 49 come after 900 to
    // 905. The L_ ids equal the line numbers in their names.
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_FIELD(AGE, Int, FieldComputed, "Age"),
        QF_FIELD(DECEASED, Flag, FieldComputed, "Deceased"),
        QF_AMTC(QUEBEC_EARNINGS, "QPP pensionable earnings"),
        QF_AMTC(CPP_EARNINGS, "CPP pensionable earnings"),
        QF_FIELD(CPP_MONTHS, Int, FieldComputed, "CPP months"),
        QF_FIELD(QPP_MONTHS, Int, FieldComputed, "QPP months"),
        QF_AMTC(SELF_1, "Self-employment amount 1"),
        QF_AMTC(SELF_2, "Self-employment amount 2"),
        QF_AMTC(ELECTION_1, "CPT20 election 1"),
        QF_AMTC(ELECTION_2, "CPT20 election 2"),
        QF_INT(CHOICE, "Choice"),
        QF_FLAG(CPT20_ELECTION, "CPT20 election"),
        QF_INT(ELECTION_ANSWER, "Election answer"),
        QF_AMT(ELECTED_AMOUNT, "Earnings elected to pay CPP contributions on (Form CPT20)"),
        QF_FIELD(CPT30_NEEDED, Flag, FieldComputed, "CPT30 answer needed"),
        QF_FIELD(F372_ALLOWED, Flag, FieldComputed, "Field 372 allowed"),
        QF_FIELD(F374_ALLOWED, Flag, FieldComputed, "Field 374 allowed"),
        QF_AMTC(CPP_1, "CPP related amount 1"),
        QF_AMTC(CPP_2, "CPP related amount 2"),
        QF_AMTC(CPP_3, "CPP related amount 3"),
        QF_AMTC(CPP_4, "CPP related amount 4"),
        QF_AMTC(CPP_5, "CPP related amount 5"),
        QF_AMTC(CPP_6, "CPP related amount 6"),
        FieldDef{EMPLOYMENT_PRESENT, FieldKind::Flag, quint8(FieldComputed), "Employment income reported", nullptr, nullptr, 0.0},
        QF_AMTC(BOX_16, "CPP contributions (box 16 of all T4 slips)"),
        QF_AMTC(BOX_16A, "Second CPP contributions (box 16A of all T4 slips)"),
        QF_AMTC(BOX_17, "QPP contributions (box 17 of all T4 slips)"),
        QF_AMTC(BOX_17A, "Second QPP contributions (box 17A of all T4 slips)"),
        FieldDef{CPP_EXEMPT, FieldKind::Flag, quint8(FieldComputed), "A CPP slip is exempt", nullptr, nullptr, 0.0},
        FieldDef{QPP_EXEMPT, FieldKind::Flag, quint8(FieldComputed), "A QPP slip is exempt", nullptr, nullptr, 0.0},
        FieldDef{CPP_SLIPS, FieldKind::Int, quint8(FieldComputed), "Number of CPP slips", nullptr, nullptr, 0.0},
        FieldDef{QPP_SLIPS, FieldKind::Int, quint8(FieldComputed), "Number of QPP slips", nullptr, nullptr, 0.0},
        FieldDef{CHOICE_CODE_SEEN, FieldKind::Flag, quint8(FieldComputed), "A T4 slip carries a CPP election code", nullptr, nullptr, 0.0},
        QF_AMTC(L_22200, "Deduction for contributions on self-employment income"),
        QF_AMTC(L_22215, "Deduction for enhanced contributions on employment income"),
        QF_AMTC(L_30800, "Base contributions through employment income"),
        QF_AMTC(L_31000, "Base contributions on self-employment income"),
        QF_AMTC(L_42100, "Contributions payable on self-employment income"),
        QF_AMTC(L_44800, "Overpayment"),
    };
    return table;
}

TaxData_RC381::TaxData_RC381() : CFieldForm(KindForm, FORM_RC381, Fields(), "RC381 - Inter-provincial Calculation for CPP and QPP Contributions and Overpayments")
{
}

// The array parameter decays to a pointer, so the caller must supply room for six doubles; no size
// is checked.
void TaxData_RC381::getCPPRelatedAmounts(double amounts[6]) const
{
    // Relies on CPP_1 to CPP_6 being consecutive. For example, i = 2 reads id 902, which is CPP_3.
    for (int i = 0; i < 6; ++i)
        amounts[i] = GetAmount(CPP_1 + i);
}
