#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T1212: deferred security options benefits.
class TaxData_T1212New : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        DEFERRED_BALANCE = 20,
        DEFERRED_THIS_YEAR = 21,
        DISPOSED = 22,
        L_65210 = 65210,
        L_67910 = 67910,
        BALANCE_END = 900,
    };

    TaxData_T1212New();
    static const FieldTable& Fields();

    double getF67910() const;

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // The deferred benefits of the shares disposed of (field 65210, else the
    // benefits entered as included) within the balance: included in income
    // this year (field 67910); the balance left to defer.
    void Calculate01();
};
