#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T2091(IND): principal residence designation (147) and its worksheet (160).
class TaxData_T2091 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        PROPERTY = 20,
        ACQUIRED = 21,
        PROCEEDS = 22,
        COST = 23,
        YEARS_DESIGNATED = 24,
        YEARS_OWNED = 25,
        GAIN = 900,
        EXEMPT = 901,
        OUTLAYS = 26,
        GAIN_BEFORE = 902,
        // Set when the exemption covers the whole gain.
        FULLY_EXEMPT = 903,
    };

    explicit TaxData_T2091(quint16 formType = FORM_T2091_WS);
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // The gain (proceeds less cost and outlays), the principal residence
    // exemption ((1 + years designated) / years owned of it) and the gain
    // left for Schedule 3.
    void Calculate01();
};
