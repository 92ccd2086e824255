#include "TaxData_Sch11.h"

const FieldTable& TaxData_Sch11::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        FieldDef{TUITION_CARRY, FieldKind::Amount, quint8(FieldCarried), "Unused federal tuition amounts from previous years", nullptr, nullptr, 0.0},
        QF_AMT(PART_TIME_MONTHS, "Months part-time"),
        QF_AMT(FULL_TIME_MONTHS, "Months full-time"),
        QF_FIELD(TRAINING_ALLOWED, Flag, FieldComputed, "Canada training credit may be claimed"),
        FieldDef{CTC_LIMIT, FieldKind::Amount, quint8(FieldCarried), "Canada training credit limit for 2025", nullptr, nullptr, 0.0},
        QF_AMT(L_32000, "Eligible tuition fees"),
        QF_AMT(L_32001, "Eligible tuition fees for the Canada training credit"),
        QF_AMT(L_32005, "Tuition amounts transferred from others"),
        QF_AMT(L_32010, "Eligible tuition fees (other)"),
        QF_AMTC(L_32020, "Total eligible tuition fees"),
        QF_AMTC(L_32300, "Federal tuition amount claimed"),
        QF_AMT(L_32700, "Amount transferred to a parent or grandparent"),
        QF_AMTC(L_45350, "Canada training credit"),
        QF_AMTC(TUITION_CARRY_NEXT, "Unused tuition amounts available for 2026"),
        QF_FLAG(PART_TIME_OWN, "Part-time months entered here"),
        QF_FLAG(FULL_TIME_OWN, "Full-time months entered here"),
        QF_AMTC(INCOME_FIELD, "Line 11: taxable income, or the tax on it divided by 14.5%"),
        QF_AMTC(CREDITS_BEFORE, "Line 12: credits before the tuition amount"),
        QF_AMTC(TAX_AMOUNT, "Federal tax on taxable income (line 76)"),
    };
    return table;
}

TaxData_Sch11::TaxData_Sch11() : CFieldForm(KindForm, FORM_SCH11, Fields(), "Schedule 11 - Federal Tuition, Education, and Textbook Amounts and Canada Training Credit")
{
}

// Reads L_32020 through GetAmount and adds no calculation of its own, so it returns whatever value
// that field holds at the moment.
double TaxData_Sch11::getF59140() const
{
    return GetAmount(L_32020);
}
