#include "TaxData_T778New.h"

const FieldTable& TaxData_T778New::Fields()
{
    static const FieldTable depRows{
        QF_TEXT(DEP_NAME, "Name"),
        QF_TEXT(DEP_RELATION, "Relationship"),
        QF_DATE(DEP_BIRTH_DATE, "Date of birth"),
        QF_AMT(DEP_NET_INCOME, "Net income"),
        QF_FLAG(DEP_INFIRM, "Infirm"),
        QF_AMTC(DEP_AMOUNT, "Amount claimed"),
    };
    static const FieldTable table{
        QF_FIELD(FULL_NAME, Text, FieldOwn, "Name"),
        QF_FIELD(SIN, Text, FieldOwn, "Social insurance number"),
        FieldDef{CHILDREN, FieldKind::Table, quint8(FieldEntered), "Children and expenses", nullptr, &depRows, 0.0},
        QF_FIELD(HIGHER_INCOME, Flag, FieldOwn, "You have the higher net income"),
        FieldDef{INDICATOR_2, FieldKind::Int, quint8(FieldEntered), "Spouse situation", "None|Student|Disabled|Confined|Separated", nullptr, 0.0},
        QF_AMT(ADDED_AMOUNT, "Amount added for the spouse"),
        QF_FIELD(INCOME, Amount, FieldOwn | FieldComputed, "Net income for the deduction"),
        QF_FIELD(EARNED_INCOME, Amount, FieldOwn | FieldComputed, "Earned income"),
        QF_AMTC(L_21400, "Child care expenses deduction"),
        QF_FIELD(EARNED_INCOME_ADJUSTMENT, Amount, FieldOwn, "Adjustment to earned income"),
        QF_FIELD(SPOUSE_INCOME, Amount, FieldComputed, "Spouse's income compared"),
        QF_AMT(TOTAL_EXPENSES, "Child care expenses paid in 2025"),
    };
    return table;
}

TaxData_T778New::TaxData_T778New() : CFieldForm(KindForm, FORM_T778, Fields(), "T778 - Child Care Expenses Deduction")
{
}

void TaxData_T778New::SyncWithSpouseT778(const TaxData_T778New* other)
{
    if (!other || other == this)
        return;
    values().copyFrom(other->values(), true);
}
