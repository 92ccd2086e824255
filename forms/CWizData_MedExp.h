#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// Wizard record 4: medical expenses of the family.
class CWizData_MedExp : public CFieldForm
{
public:
    enum Field : int {
        SELF_FIRST_NAME = 1,
        SELF_LAST_NAME = 2,
        SELF_BIRTH_DATE = 3,
        SPOUSE_FIRST_NAME = 4,
        SPOUSE_LAST_NAME = 5,
        SPOUSE_BIRTH_DATE = 6,
        MEDICAL_1 = 11,
        MEDICAL_2 = 12,
        MEDICAL_3 = 13,
        MEDICAL_4 = 14,
        MEDICAL_5 = 15,
        MEDICAL_6 = 16,
        MEDICAL_7 = 17,
        MEDICAL_8 = 18,
        MEDICAL_9 = 19,
        MEDICAL_10 = 20,
        DEPENDANTS = 30,
        M_FIRST_NAME = 1, // column of medRows
        M_LAST_NAME = 2, // column of medRows
        M_BIRTH_DATE = 3, // column of medRows
        M_CODE = 4, // column of medRows
        M_AMOUNT_1 = 5, // column of medRows
        M_AMOUNT_2 = 6, // column of medRows
        M_AMOUNT_3 = 7, // column of medRows
        M_AMOUNT_4 = 8, // column of medRows
        M_AMOUNT_5 = 9, // column of medRows
    };
    enum { DependantCount = 12 };

    CWizData_MedExp();
    static const FieldTable& Fields();

    // Keeps the fixed number of rows.
    void RollForward(bool keepData) override;
};
