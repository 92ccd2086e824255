#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// CPT20: election to pay CPP contributions.
class TaxData_CPT20_New : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        ENTRIES = 20,
        ELECTED_F399 = 21,
        ELECTED_AMOUNT = 22,
        ELECTION_DATE = 23,
        // The election as Schedule 8 or the RC381 answers it (-100: neither).
        ELECTION_CHOICE = 24,
        ELECTION_CHOICE_AMOUNT = 25,
        ENTRY_EARNINGS = 1, // column of entryRows
        ENTRY_AMOUNT_1 = 2, // column of entryRows
        ENTRY_AMOUNT_2 = 3, // column of entryRows
        ENTRY_AMOUNT_3 = 4, // column of entryRows
    };

    TaxData_CPT20_New();
    static const FieldTable& Fields();

    // Removes every employment entry.
    void clearEntry();
    // Entry 1 to 6.
    void setEntryN(int entry, double earnings, double amount1, double amount2, double amount3);
    bool hadElectedIncomeToPayCPP() const;
    bool hadElectedF399IncomeToPayCPP() const;
};
