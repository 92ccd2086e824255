/*
 * Declares the general wizard record and its field ids. Fields pairs each id with a type and a
 * label.
 */
#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// Wizard record 1: the general answers of the return.
class TaxData_Wizard_General : public CFieldForm
{
public:
    // Ids run from 1 to 12 with no gaps. Each one has a matching entry in the table that Fields
    // builds.
    enum Field : int {
        ANSWER_1 = 1,
        ANSWER_2 = 2,
        ANSWER_3 = 3,
        ANSWER_4 = 4,
        ANSWER_5 = 5,
        INSTALMENTS = 6,
        FURTHER_1 = 7,
        FURTHER_2 = 8,
        FURTHER_3 = 9,
        FURTHER_4 = 10,
        SCH9_AMOUNT_1 = 11,
        SCH9_AMOUNT_2 = 12,
    };

    TaxData_Wizard_General();
    static const FieldTable& Fields();
};
