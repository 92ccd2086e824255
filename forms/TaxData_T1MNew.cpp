/*
 * Declares the T1-M moving expenses form. It holds identity, old and new addresses, distance, a
 * table of expense rows, income earned at the new location, a computed deduction, and an amount
 * that is both computed and carried forward.
 */
#include "TaxData_T1MNew.h"

const FieldTable& TaxData_T1MNew::Fields()
{
    // Row layout of EXPENSES, a description and an amount per row; ids 1 and 2 here are columns of
    // a row, not top-level fields.
    static const FieldTable expRows{
        QF_TEXT(ITEM_DESCRIPTION, "Description"),
        QF_AMT(ITEM_AMOUNT, "Amount"),
    };
    static const FieldTable table{
        QF_FIELD(FIRST_NAME, Text, FieldComputed, "First name"),
        QF_FIELD(LAST_NAME, Text, FieldComputed, "Last name"),
        QF_FIELD(SIN, Text, FieldComputed, "Social insurance number"),
        QF_FIELD(TAX_YEAR, Text, FieldComputed, "Tax year"),
        QF_TEXT(OLD_ADDRESS, "Old address"),
        QF_TEXT(NEW_ADDRESS, "New address"),
        QF_AMT(DISTANCE, "Distance between old and new home (km)"),
        FieldDef{EXPENSES, FieldKind::Table, quint8(FieldEntered), "Moving expenses", nullptr, &expRows, 0.0},
        QF_AMT(INCOME_AT_NEW, "Income earned at the new location"),
        FieldDef{CARRY_AMOUNT, FieldKind::Amount, quint8(FieldComputed | FieldCarried), "Moving expenses to carry forward", nullptr, nullptr, 0.0},
        QF_AMTC(RESULT, "Moving expenses deduction"),
    };
    return table;
}

// Registers the shared table with CFieldForm under FORM_T1M.
TaxData_T1MNew::TaxData_T1MNew() : CFieldForm(KindForm, FORM_T1M, Fields(), "T1-M - Moving Expenses Deduction")
{
}
