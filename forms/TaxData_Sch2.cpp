#include "TaxData_Sch2.h"

const FieldTable& TaxData_Sch2::Fields()
{
    // OVERRIDE is a plain FieldDef so it can carry its option list, where index 0 is No and 1 is
    // Yes; DAYS_IN_YEAR and RESIDENT_DAYS use FieldDef to be computed integers.
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_FIELD(SPOUSE_65, Flag, FieldComputed, "Spouse was 65 or older"),
        QF_FIELD(SPOUSE_18, Flag, FieldComputed, "Spouse was 18 or older"),
        QF_FIELD(CAN_CLAIM, Flag, FieldComputed, "Transfer from the spouse can be claimed"),
        FieldDef{OVERRIDE, FieldKind::Int, quint8(FieldEntered), "Enter the spouse's amounts by hand", "No|Yes", nullptr, 0.0},
        QF_AMTC(SPOUSE_TAX, "Spouse's tax on taxable income"),
        QF_AMTC(SPOUSE_TAX_2, "Spouse's tax (companion)"),
        QF_AMT(L_35100, "Spouse's age amount"),
        QF_AMT(L_35200, "Spouse's pension income amount"),
        QF_AMT(L_35300, "Spouse's disability amount"),
        QF_AMT(L_35400, "Spouse's tuition amount"),
        QF_AMT(L_35500, "Spouse's Canada caregiver amount for infirm children"),
        QF_AMTC(L_36000, "Total of the spouse's amounts"),
        QF_AMT(L_36100, "Spouse's taxable income"),
        QF_AMT(L_36200, "Spouse's non-refundable credits"),
        QF_AMTC(L_32600, "Amounts transferred from the spouse"),
        QF_AMT(TRANSFER_5, "Spouse's further transferable amount 1"),
        QF_AMT(TRANSFER_6, "Spouse's further transferable amount 2"),
        QF_AMTC(SPOUSE_AGE_AMOUNT, "Spouse's age amount"),
        FieldDef{DAYS_IN_YEAR, FieldKind::Int, quint8(FieldComputed), "Days in the tax year", nullptr, nullptr, 0.0},
        FieldDef{RESIDENT_DAYS, FieldKind::Int, quint8(FieldComputed), "Days resident in Canada", nullptr, nullptr, 0.0},
    };
    return table;
}

TaxData_Sch2::TaxData_Sch2() : CFieldForm(KindForm, FORM_SCH2, Fields(), "Schedule 2 - Federal Amounts Transferred from Your Spouse or Common-law Partner")
{
}
