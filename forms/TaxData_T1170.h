#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T1170: capital gains on gifts of capital property.
class TaxData_T1170 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        LISTED_TAXABLE_GAIN = 20,
        LISTED_PROCEEDS = 21,
        ECO_LAND_TAXABLE_GAIN = 22,
        ECO_LAND_PROCEEDS = 23,
        OTHER_TAXABLE_GAIN = 24,
        OTHER_PROCEEDS = 25,
        TOTAL_GIFT_GAINS = 26,
        GAINS_NOT_TAXED = 27,
        L_67890 = 67890,
        PROCEEDS_1 = 30,
        PROCEEDS_2 = 31,
        PROCEEDS_3 = 32,
        COST_1 = 33,
        COST_2 = 34,
        COST_3 = 35,
        OUTLAYS_1 = 36,
        OUTLAYS_2 = 37,
        OUTLAYS_3 = 38,
        ELIGIBLE_1 = 39,
        ELIGIBLE_2 = 40,
        ELIGIBLE_3 = 41,
    };

    TaxData_T1170();
    static const FieldTable& Fields();

    double getF67890() const;

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // For each kind of gift (listed securities, ecologically sensitive land,
    // exchangeable shares and other property): the gain, the part of it
    // that is not taxed (the eligible amount of the gift over the proceeds)
    // and the taxable part left for Schedule 3 (amounts 1, 3 and 5, each
    // with its proceeds as amounts 2, 4 and 6); amount 7 the total gain,
    // amount 8 and field 67890 the gains not taxed.
    void Calculate01();
};
