#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// The federal worksheet: dividends, interest and the social benefits repayment.
class TaxData_WS_D1 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        L_12000 = 12000,
        L_12010 = 12010,
        L_12100 = 12100,
        L_22100 = 22100,
        L_23500 = 23500,
        DIV_DETAILS = 20,
        OAS_PENSION = 800,
        NET_FEDERAL_SUPPLEMENTS = 801,
        OAS_OVERPAYMENT = 802,
        NET_INCOME_BEFORE_ADJUSTMENTS = 803,
        EI_BENEFITS = 804,
        REGULAR_EI_BENEFITS = 805,
        EI_REPAYMENT_RATE = 806,
        UCCB_INCOME = 807,
        RDSP_INCOME = 808,
        UCCB_REPAYMENT = 809,
        RDSP_REPAYMENT = 810,
        SPLIT_INCOME = 811,
        FORECLOSURES = 812,
        RESERVED_14 = 813,
        INTEREST = 900,
        SUPPORT_1 = 901,
        SUPPORT_2 = 902,
        SUPPORT_3 = 903,
        SUPPORT_4 = 904,
        SUPPORT_5 = 905,
        DIV_PAYER = 1, // column of divRows
        DIV_ELIGIBLE = 2, // column of divRows
        DIV_OTHER = 3, // column of divRows
        MIN_TAX_RENTAL = 906,
        SLIP_OTHER_TAXABLE = 30,
        SLIP_ELIGIBLE_TAXABLE = 31,
        SLIP_INTEREST = 32,
    };

    TaxData_WS_D1();
    static const FieldTable& Fields();

    double getF12000() const;
    double getF12010() const;
    double getF23500() const;
    void resetDivDetailsAmounts();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
    void CalculateF23500();
};
