/*
 * Declares the T3 slip as a CSharableTaxData_Form holding entered boxes, flags that qualify some
 * of them, and a share value for each box.
 */
#pragma once

#include "CSharableTaxData_Form.h"
#include "FormTypes.h"

// T3 slip: trust income allocations and designations.
class TaxData_Slip_T3 : public CSharableTaxData_Form
{
public:
    // Each BOX_n has the id n and its CALC_BOX_n has 2000 + n, so BOX_49 is 49 and CALC_BOX_49 is
    // 2049. The flags use 1051 to 1055, and PAYER_NAME and SHARE_PERCENT use 900 and 901, all
    // clear of both box ranges.
    enum Field : int {
        PAYER_NAME = 900,
        BOX_21 = 21,
        BOX_22 = 22,
        BOX_23 = 23,
        BOX_24 = 24,
        BOX_25 = 25,
        BOX_26 = 26,
        BOX_30 = 30,
        BOX_31 = 31,
        BOX_32 = 32,
        BOX_33 = 33,
        BOX_34 = 34,
        BOX_35 = 35,
        BOX_37 = 37,
        BOX_38 = 38,
        BOX_39 = 39,
        BOX_49 = 49,
        BOX_50 = 50,
        BOX_51 = 51,
        BOX_52 = 52,
        BOX_55 = 55,
        BOX_57 = 57,
        BOX_59 = 59,
        FLAG_BOX21 = 1051,
        FLAG_BOX24 = 1052,
        FLAG_BOX26_A = 1053,
        FLAG_BOX26_B = 1054,
        FLAG_BOX26_C = 1055,
        SHARE_PERCENT = 901,
        CALC_BOX_21 = 2021,
        CALC_BOX_22 = 2022,
        CALC_BOX_23 = 2023,
        CALC_BOX_24 = 2024,
        CALC_BOX_25 = 2025,
        CALC_BOX_26 = 2026,
        CALC_BOX_30 = 2030,
        CALC_BOX_31 = 2031,
        CALC_BOX_32 = 2032,
        CALC_BOX_33 = 2033,
        CALC_BOX_34 = 2034,
        CALC_BOX_35 = 2035,
        CALC_BOX_37 = 2037,
        CALC_BOX_38 = 2038,
        CALC_BOX_39 = 2039,
        CALC_BOX_49 = 2049,
        CALC_BOX_50 = 2050,
        CALC_BOX_51 = 2051,
        CALC_BOX_52 = 2052,
        CALC_BOX_55 = 2055,
        CALC_BOX_57 = 2057,
        CALC_BOX_59 = 2059,
    };

    TaxData_Slip_T3();
    // Fields() returns the table built in the .cpp, which lists every value of this enum except
    // none; each enum value has one entry there.
    static const FieldTable& Fields();
    // The object's own checks (forms/validation/); non-zero when it found a problem.
    int Validate(int edition, QStringList& messages) const override;

};
