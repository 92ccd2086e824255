/*
 * Builds the Schedule 9 field table and passes it, with KindForm and FORM_SCH9, to the CFieldForm
 * base. FULL_NAME and SIN are declared here through QF_FIELD with FieldOwn rather than QF_TEXT.
 * NET_INCOME and TAXABLE_INCOME combine FieldOwn with FieldComputed. SHARED_DONATIONS_ADJ,
 * PLANNED_DONATION and PLANNED_FURTHER are FieldNotSaved; the two planned amounts also carry
 * FieldOwn. PLANNED_DONATION gets -1.0 in its FieldDef, which is below 0 and so means no planning
 * under the header's rule.
 */
#include "TaxData_Sch9.h"

const FieldTable& TaxData_Sch9::Fields()
{
    // Built once on the first call and shared by every TaxData_Sch9.
    static const FieldTable table{
        QF_FIELD(FULL_NAME, Text, FieldOwn, "Name"),
        QF_FIELD(SIN, Text, FieldOwn, "Social insurance number"),
        QF_FIELD(DECEASED, Flag, FieldComputed, "Deceased"),
        QF_AMT(CURRENT_DONATIONS, "Donations made in 2025"),
        FieldDef{CARRIED_DONATIONS, FieldKind::Amount, quint8(FieldCarried), "Donations carried forward", nullptr, nullptr, 0.0},
        QF_AMT(SPOUSE_DONATIONS, "Spouse's donations claimed"),
        QF_AMT(OTHER_DONATIONS, "Other donations"),
        QF_AMT(L_32900, "Donations to government entities"),
        QF_AMT(L_33300, "Total eligible amount of donations"),
        QF_AMT(L_33400, "Allowable charitable donations limit"),
        QF_AMT(L_33700, "Gifts of depreciable property"),
        QF_AMT(L_33900, "Gifts of capital property"),
        QF_AMTC(L_34000, "Allowable charitable donations and government gifts"),
        QF_AMT(L_34200, "Eligible amount of cultural and ecological gifts"),
        QF_AMT(L_34210, "Ecological gifts before February 2016"),
        QF_AMTC(L_34900, "Donations and gifts credit"),
        QF_FIELD(NET_INCOME, Amount, FieldOwn | FieldComputed, "Net income (line 23600)"),
        QF_FIELD(TAXABLE_INCOME, Amount, FieldOwn | FieldComputed, "Taxable income (line 26000)"),
        QF_AMTC(CREDIT, "Donations credit"),
        QF_AMTC(CARRY_AMOUNT, "Amount carried to the T1"),
        QF_AMTC(SLIP_DONATIONS, "Donations reported on slips (box 46 of T4 slips)"),
        QF_AMTC(SLIP_DONATIONS_K, "Further donations reported on T4 slips"),
        QF_AMTC(LINE_22, "Line 22: donations at the lowest rate"),
        QF_FIELD(SHARED_DONATIONS_ADJ, Amount, FieldEntered | FieldNotSaved, "Shared donations moved to this return"),
        FieldDef{PLANNED_DONATION, FieldKind::Amount, quint8(FieldEntered | FieldNotSaved | FieldOwn), "Planned donation", nullptr, nullptr, -1.0},
        QF_FIELD(PLANNED_FURTHER, Amount, FieldEntered | FieldNotSaved | FieldOwn, "Planned further donation"),
    };
    return table;
}

TaxData_Sch9::TaxData_Sch9() : CFieldForm(KindForm, FORM_SCH9, Fields(), "Schedule 9 - Donations and Gifts")
{
}
