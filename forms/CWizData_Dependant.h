#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// Wizard record 3: the twelve dependants.
class CWizData_Dependant : public CFieldForm
{
public:
    enum Field : int {
        DEPENDANTS = 1,
        D_FIRST_NAME = 1, // column of depRows
        D_LAST_NAME = 2, // column of depRows
        D_BIRTH_DATE = 3, // column of depRows
        D_CODE = 4, // column of depRows
        D_AMOUNT = 5, // column of depRows
        D_FLAG = 6, // column of depRows
        D_TEXT_1 = 7, // column of depRows
        D_TEXT_2 = 8, // column of depRows
        D_COUNT = 9, // column of depRows
    };
    enum { DependantCount = 12 };

    CWizData_Dependant();
    static const FieldTable& Fields();

    // Keeps the fixed number of rows.
    void RollForward(bool keepData) override;
};
