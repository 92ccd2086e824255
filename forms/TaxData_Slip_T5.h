/*
 * Declares the T5 slip's entered, flag, share and per-share field ids, the table accessor and a
 * Validate override.
 */
#pragma once

#include "CSharableTaxData_Form.h"
#include "FormTypes.h"

// T5 slip: investment income.
class TaxData_Slip_T5 : public CSharableTaxData_Form
{
public:
    // The per-share ids must stay exactly 2000 above their source ids. Boxes 10 to 34 map to 2010
    // to 2034, and interest 1101 to 1104 maps to 3101 to 3104.
    enum Field : int {
        PAYER_NAME = 900,
        BOX_10 = 10,
        BOX_11 = 11,
        BOX_12 = 12,
        BOX_13 = 13,
        BOX_14 = 14,
        BOX_15 = 15,
        BOX_16 = 16,
        BOX_17 = 17,
        BOX_18 = 18,
        BOX_19 = 19,
        BOX_24 = 24,
        BOX_25 = 25,
        BOX_26 = 26,
        BOX_34 = 34,
        // INTEREST to INTEREST_D are four separate interest amounts with consecutive ids from
        // 1101. They are not slip boxes.
        INTEREST = 1101,
        INTEREST_B = 1102,
        INTEREST_C = 1103,
        INTEREST_D = 1104,
        FLAG_BOX17 = 1051,
        FLAG_BOX19 = 1052,
        // Takes 901, next to PAYER_NAME's 900; this is the id the constructor hands to the
        // sharable base.
        SHARE_PERCENT = 901,
        // A new amount box needs a matching CALC_ id here at box + 2000, plus its own table entry.
        CALC_BOX_10 = 2010,
        CALC_BOX_11 = 2011,
        CALC_BOX_12 = 2012,
        CALC_BOX_13 = 2013,
        CALC_BOX_14 = 2014,
        CALC_BOX_15 = 2015,
        CALC_BOX_16 = 2016,
        CALC_BOX_17 = 2017,
        CALC_BOX_18 = 2018,
        CALC_BOX_19 = 2019,
        CALC_BOX_24 = 2024,
        CALC_BOX_25 = 2025,
        CALC_BOX_26 = 2026,
        CALC_BOX_34 = 2034,
        // Per-share interest ids start at 3101, which is 2000 above INTEREST's 1101.
        CALC_INTEREST = 3101,
        CALC_INTEREST_B = 3102,
        CALC_INTEREST_C = 3103,
        CALC_INTEREST_D = 3104,
    };

    TaxData_Slip_T5();
    static const FieldTable& Fields();
    // The object's own checks (forms/validation/); non-zero when it found a problem.
    int Validate(int edition, QStringList& messages) const override;

};
