/*
 * Declares the T5013 slip's field ids and the table accessor.
 */
#pragma once

#include "CSlipForm.h"
#include "FormTypes.h"

// T5013 slip: the partner's share of partnership income.
class TaxData_Slip_T5013 : public CSlipForm
{
public:
    // Box fields use their three-digit box number, for example 137 or 236. Fields that are not
    // boxes sit at 1050 and above.
    enum Field : int {
        PAYER_NAME = 900,
        BOX_5 = 5,
        PARTNERSHIP_ID = 1050,
        TAX_SHELTER_ID = 1060,
        BOX_137 = 137,
        BOX_151 = 151,
        BOX_209 = 209,
        BOX_236 = 236,
        FLAG_N = 1051,
        // The lettered amounts run consecutively from 1100. A letter's id is 1100 plus its
        // position from A, so N, the 14th letter, is 1113. Inserting a letter in the middle would
        // shift every later id.
        AMOUNT_A = 1100,
        AMOUNT_B = 1101,
        AMOUNT_C = 1102,
        AMOUNT_D = 1103,
        AMOUNT_E = 1104,
        AMOUNT_F = 1105,
        AMOUNT_G = 1106,
        AMOUNT_H = 1107,
        AMOUNT_I = 1108,
        AMOUNT_J = 1109,
        AMOUNT_K = 1110,
        AMOUNT_L = 1111,
        AMOUNT_M = 1112,
        AMOUNT_N = 1113,
        AMOUNT_O = 1114,
        AMOUNT_P = 1115,
        AMOUNT_Q = 1116,
        AMOUNT_R = 1117,
        AMOUNT_S = 1118,
        AMOUNT_T = 1119,
        AMOUNT_U = 1120,
        AMOUNT_V = 1121,
        AMOUNT_W = 1122,
    };

    TaxData_Slip_T5013();
    static const FieldTable& Fields();
};
