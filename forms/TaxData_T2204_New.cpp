#include "TaxData_T2204_New.h"

const FieldTable& TaxData_T2204_New::Fields()
{
    // ALL_EXEMPT and QUEBEC are flags written as FieldDef with FieldComputed alone. OWN_CHOICE, by
    // its label, marks the self-employment income as entered by hand, and BOX14_NOT_EXEMPT totals
    // box 14 of the T4 slips not exempt from EI.
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMTC(INSURABLE_EARNINGS, "Insurable earnings"),
        QF_AMTC(PREMIUMS_PAID, "Premiums deducted"),
        QF_AMTC(SELF_EMPLOYMENT, "Self-employment income"),
        QF_FLAG(OWN_CHOICE, "Self-employment income entered by hand"),
        QF_AMTC(PPIP_EARNINGS, "PPIP insurable earnings"),
        QF_AMTC(PPIP_PAID, "PPIP premiums deducted"),
        QF_AMTC(L_31200, "EI premiums through employment"),
        QF_AMTC(L_45000, "EI overpayment"),
        QF_AMTC(BOX14_NOT_EXEMPT, "Employment income of T4 slips not exempt from EI (box 14)"),
        FieldDef{ALL_EXEMPT, FieldKind::Flag, quint8(FieldComputed), "Every T4 slip is exempt from EI", nullptr, nullptr, 0.0},
        FieldDef{QUEBEC, FieldKind::Flag, quint8(FieldComputed), "Employment in Quebec", nullptr, nullptr, 0.0},
        QF_AMTC(REQUIRED, "Premiums required"),
    };
    return table;
}

TaxData_T2204_New::TaxData_T2204_New() : CFieldForm(KindForm, FORM_T2204, Fields(), "T2204 - Employee Overpayment of 2025 Employment Insurance Premiums")
{
}
