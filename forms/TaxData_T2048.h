#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T2048: capital gains exemption on qualifying business transfers (to an
// employee ownership trust or a worker cooperative).
class TaxData_T2048 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        AMOUNT = 20,
        L_25395 = 25395,
        ALLOCATED = 21,
        NET_GAINS = 800,
        NET_CAPITAL_LOSSES = 801,
        ABIL = 802,
        ANNUAL_LIMIT = 900,
    };

    TaxData_T2048();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // Line 25395: the taxable capital gains on the qualifying transfer, within
    // the taxable part of the exemption allocated to the person and the net
    // taxable capital gains of the year less losses.
    void Calculate01();
};
