/*
 * Describes Schedule 5 to the field framework: claim flags, the eligible dependant's SIN, a
 * repeating dependants table, the spouse, dependant and caregiver line amounts, both net incomes,
 * and computed flags for a spouse on December 31 and whether the spouse amount can be claimed. The
 * constructor registers the table under FORM_SCH5.
 */
#include "TaxData_Sch5.h"

const FieldTable& TaxData_Sch5::Fields()
{
    // Static so the pointer stored in the DEPENDANTS entry stays valid after Fields returns. Its
    // column ids 1 to 6 reuse the numbers of SIN (3) and FULL_NAME (4), which works because they
    // belong to this separate row table.
    static const FieldTable depRows{
        QF_TEXT(DEP_NAME, "Name"),
        QF_TEXT(DEP_RELATION, "Relationship"),
        QF_DATE(DEP_BIRTH_DATE, "Date of birth"),
        QF_AMT(DEP_NET_INCOME, "Net income"),
        QF_FLAG(DEP_INFIRM, "Infirm"),
        QF_AMTC(DEP_AMOUNT, "Amount claimed"),
    };
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_FLAG(SPOUSE_CLAIM, "Claim the spouse or common-law partner amount"),
        QF_FLAG(ELIGIBLE_DEP_CLAIM, "Claim the amount for an eligible dependant (line 30400)"),
        QF_FLAG(TOP_CHECKBOX, "You lived apart from your spouse and neither supported nor were supported by them (box at the top)"),
        QF_TEXT(F_55295, "Social insurance number of the eligible dependant (field 55295)"),
        FieldDef{DEPENDANTS, FieldKind::Table, quint8(FieldEntered), "Dependants", nullptr, &depRows, 0.0},
        QF_AMTC(L_30300, "Spouse or common-law partner amount"),
        QF_AMTC(L_30400, "Amount for an eligible dependant"),
        QF_AMTC(L_30425, "Canada caregiver amount for a spouse or eligible dependant"),
        QF_AMTC(L_30450, "Canada caregiver amount for other infirm dependants"),
        QF_AMTC(L_30500, "Canada caregiver amount for infirm children"),
        QF_AMTC(NET_INCOME, "Your net income"),
        QF_AMTC(SPOUSE_NET_INCOME, "Spouse's net income"),
        QF_DATE(MARITAL_CHANGE_DATE, "Date of the change in marital status"),
        FieldDef{HAS_SPOUSE, FieldKind::Flag, quint8(FieldComputed), "A spouse on December 31", nullptr, nullptr, 0.0},
        FieldDef{CAN_CLAIM, FieldKind::Flag, quint8(FieldComputed), "The spouse amount can be claimed", nullptr, nullptr, 0.0},
        QF_FLAG(SPOUSE_INFIRM, "The spouse is infirm"),
    };
    return table;
}

TaxData_Sch5::TaxData_Sch5() : CFieldForm(KindForm, FORM_SCH5, Fields(), "Schedule 5 - Amounts for a Spouse or Common-law Partner and Dependants")
{
}
