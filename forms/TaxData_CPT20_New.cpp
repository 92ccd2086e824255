/*
 * Defines the CPT20 field table for the CFieldForm base, fills rows of its ENTRIES employment
 * table, and reports whether an election amount is present. setEntryN grows the table on demand
 * before it writes a row's four amounts.
 */
#include "TaxData_CPT20_New.h"

#include "Amounts.h"

const FieldTable& TaxData_CPT20_New::Fields()
{
    // Declared before table because the ENTRIES row stores &entryRows. Both are function statics,
    // so that pointer stays valid for the life of the program. The column ids 1 to 4 reuse numbers
    // that SIN and FULL_NAME take, but they are only set on row values.
    static const FieldTable entryRows{
        QF_AMTC(ENTRY_EARNINGS, "Pensionable earnings"),
        QF_AMTC(ENTRY_AMOUNT_1, "CPP contributions (T4 box 16)"),
        QF_AMTC(ENTRY_AMOUNT_2, "Second additional CPP contributions (T4 box 16A)"),
        QF_AMTC(ENTRY_AMOUNT_3, "QPP contributions (T4 box 17)"),
    };
    static const FieldTable table{
        QF_FIELD(FULL_NAME, Text, FieldComputed, "Name"),
        QF_FIELD(SIN, Text, FieldComputed, "Social insurance number"),
        FieldDef{ENTRIES, FieldKind::Table, quint8(FieldEntered), "Employment income", nullptr, &entryRows, 0.0},
        QF_AMT(ELECTED_F399, "Self-employment income elected (field 399)"),
        QF_AMT(ELECTED_AMOUNT, "Employment income elected"),
        QF_DATE(ELECTION_DATE, "Date the election starts"),
        FieldDef{ELECTION_CHOICE, FieldKind::Int, quint8(FieldComputed), "Election answer on Schedule 8 or Form RC381", nullptr, nullptr, -100.0},
        QF_AMTC(ELECTION_CHOICE_AMOUNT, "Earnings elected on Schedule 8 or Form RC381"),
    };
    return table;
}

TaxData_CPT20_New::TaxData_CPT20_New() : CFieldForm(KindForm, FORM_CPT20, Fields(), "CPT20 - Election to Pay Canada Pension Plan Contributions")
{
}

void TaxData_CPT20_New::clearEntry()
{
    values().clearRows(ENTRIES);
}

void TaxData_CPT20_New::setEntryN(int entry, double earnings, double amount1, double amount2, double amount3)
{
    // Entries outside 1 to 6 are ignored, with nothing to tell the caller.
    if (entry < 1 || entry > 6)
        return;
    // Adds rows until the entry exists. With one row and entry 3, two rows are added; rows past
    // the entry are kept.
    while (GetRowCount(ENTRIES) < entry)
        AddRow(ENTRIES);
    // The entry is 1-based and the row index is 0-based.
    FieldValues* row = GetRow(ENTRIES, entry - 1);
    row->setAmount(ENTRY_EARNINGS, earnings);
    row->setAmount(ENTRY_AMOUNT_1, amount1);
    row->setAmount(ENTRY_AMOUNT_2, amount2);
    row->setAmount(ENTRY_AMOUNT_3, amount3);
}

bool TaxData_CPT20_New::hadElectedIncomeToPayCPP() const
{
    // True if either the field 399 amount or the employment amount passes Amounts::IsPresent.
    return hadElectedF399IncomeToPayCPP() || Amounts::IsPresent(GetAmount(ELECTED_AMOUNT));
}

bool TaxData_CPT20_New::hadElectedF399IncomeToPayCPP() const
{
    return Amounts::IsPresent(GetAmount(ELECTED_F399));
}
