#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// Schedule 13: EI premiums on self-employment earnings.
class TaxData_Sch13 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        SELF_EMPLOYMENT = 20,
        OTHER = 21,
        L_53550 = 53550,
        L_54493 = 54493,
        L_54494 = 54494,
        RESULT = 900,
        T4_INSURABLE = 22,
        OWN_INSURABLE = 23,
    };

    TaxData_Sch13();
    static const FieldTable& Fields();

    double getResult() const;
    // The update operation: EI premiums payable on the earnings entered.
    void Update() override;
};
