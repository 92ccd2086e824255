/*
 * Defines the Schedule 8 field table, registers it with the CFieldForm base under FORM_SCH8, and
 * adds two helpers that read stored values. The table marks AGE, CPP_MONTHS and the slip-derived
 * counts and flags at its end, such as CPP_SLIPS and CHOICE_CODE_SEEN, as FieldComputed. Elections
 * such as CHOICE and CPT20_ELECTION are plain entries. getCPPRelatedAmounts copies the six CPP_
 * values out in one call, and doWeUsePart3or5 turns the CPP_RETIREMENT flag into a part number.
 * Both only read fields, so their results mean something only after whatever fills those fields
 * has run.
 */
#include "TaxData_Sch8_14.h"

const FieldTable& TaxData_Sch8_14::Fields()
{
    // Built once on the first call and shared by every TaxData_Sch8_14; the constructor below
    // hands this same object to the base.
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_FIELD(AGE, Int, FieldComputed, "Age"),
        QF_FIELD(DECEASED, Flag, FieldComputed, "Deceased"),
        QF_AMTC(PENSIONABLE_EARNINGS, "Pensionable earnings"),
        QF_FIELD(CPP_MONTHS, Int, FieldComputed, "Months of CPP"),
        QF_INT(CHOICE, "Choice"),
        QF_FLAG(CPT20_ELECTION, "CPT20 election"),
        QF_INT(ELECTION_ANSWER, "Election answer"),
        QF_AMT(ELECTED_AMOUNT, "Earnings elected to pay CPP contributions on (Form CPT20)"),
        QF_FIELD(CPT30_NEEDED, Flag, FieldComputed, "CPT30 answer needed"),
        QF_FIELD(F372_ALLOWED, Flag, FieldComputed, "Field 372 allowed"),
        QF_FIELD(F374_ALLOWED, Flag, FieldComputed, "Field 374 allowed"),
        QF_FIELD(CPP_RETIREMENT, Flag, FieldComputed, "Receiving a CPP retirement pension"),
        QF_AMT(T4_INCOME, "Employment income (T4 box 14)"),
        QF_INT(RETIREMENT_MONTHS, "Months after the pension started"),
        QF_INT(DISABILITY_MONTHS, "Months of disability"),
        QF_AMT(AMOUNT_K, "Amount K"),
        QF_AMTC(SELF_1, "Self-employment amount 1"),
        QF_AMTC(SELF_2, "Self-employment amount 2"),
        QF_AMTC(L_50339, "Line 50339 - Total CPP pensionable earnings (T4 box 26, or box 14)"),
        QF_AMTC(L_50340, "Line 50340 - Total base and first additional CPP contributions (T4 box 16)"),
        QF_AMTC(L_50341, "Line 50341 - Total second additional CPP contributions (T4 box 16A)"),
        QF_AMT(L_50372, "Line 50372 - Month the election to stop contributing to the CPP begins"),
        QF_AMTC(L_50373, "Line 50373 - Employment earnings not on a T4 slip elected for CPP contributions (Form CPT20)"),
        QF_AMT(L_50374, "Line 50374 - Month the revocation of the election takes effect"),
        QF_AMTC(L_50399, "Line 50399 - Employment earnings on a T4 slip elected for CPP contributions (Form CPT20)"),
        QF_AMTC(L_22200, "Deduction for CPP on self-employment"),
        QF_AMTC(L_22215, "Deduction for enhanced CPP"),
        QF_AMTC(L_30800, "Base CPP through employment"),
        QF_AMTC(L_31000, "Base CPP on self-employment"),
        QF_AMTC(L_42100, "CPP payable on self-employment"),
        QF_AMTC(L_44800, "CPP overpayment"),
        QF_AMTC(CPP_1, "CPP related amount 1"),
        QF_AMTC(CPP_2, "CPP related amount 2"),
        QF_AMTC(CPP_3, "CPP related amount 3"),
        QF_AMTC(CPP_4, "CPP related amount 4"),
        QF_AMTC(CPP_5, "CPP related amount 5"),
        QF_AMTC(CPP_6, "CPP related amount 6"),
        FieldDef{EMPLOYMENT_PRESENT, FieldKind::Flag, quint8(FieldComputed), "Employment income reported", nullptr, nullptr, 0.0},
        FieldDef{CPP_EXEMPT, FieldKind::Flag, quint8(FieldComputed), "A CPP slip is exempt", nullptr, nullptr, 0.0},
        FieldDef{CPP_SLIPS, FieldKind::Int, quint8(FieldComputed), "Number of CPP slips", nullptr, nullptr, 0.0},
        FieldDef{OTHER_SLIPS, FieldKind::Int, quint8(FieldComputed), "Number of other T4 slips", nullptr, nullptr, 0.0},
        FieldDef{CHOICE_CODE_SEEN, FieldKind::Flag, quint8(FieldComputed), "A T4 slip carries a CPP election code", nullptr, nullptr, 0.0},
    };
    return table;
}

// Registers under FORM_SCH8 with the Schedule 8 title.
TaxData_Sch8_14::TaxData_Sch8_14() : CFieldForm(KindForm, FORM_SCH8, Fields(), "Schedule 8 - Canada Pension Plan Contributions and Overpayment")
{
}

// The amounts argument must point to at least six doubles, because the [6] in the parameter decays
// to a plain pointer and its size is never checked.
void TaxData_Sch8_14::getCPPRelatedAmounts(double amounts[6]) const
{
    // Relies on CPP_1 to CPP_6 being the consecutive ids 900 to 905. With i = 3 the read is
    // GetAmount(903), which is CPP_4, so renumbering any of them would make this loop read the
    // wrong fields.
    for (int i = 0; i < 6; ++i)
        amounts[i] = GetAmount(CPP_1 + i);
}

int TaxData_Sch8_14::doWeUsePart3or5() const
{
    // A set CPP_RETIREMENT flag gives 5 and a clear one gives 3; no other value is ever returned.
    return GetFlag(CPP_RETIREMENT) ? 5 : 3;
}
