/*
 * Defines the T1170 form for capital gains on gifted property. For each of three kinds of property
 * (suffixes 1 to 3) it holds entered proceeds, cost base, outlays and eligible amount, plus
 * computed results declared with QF_AMTC. getF67890 returns the amount stored under L_67890.
 */
#include "TaxData_T1170.h"

const FieldTable& TaxData_T1170::Fields()
{
    // The header gives the results ids 20 to 27 and 67890, and the entries ids 30 to 41. Entry ids
    // are grouped by kind of amount, not by kind of property, so PROCEEDS_2 is 31 and COST_1 is
    // 33.
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(PROCEEDS_1, "Listed securities: proceeds of disposition"),
        QF_AMT(COST_1, "Listed securities: adjusted cost base"),
        QF_AMT(OUTLAYS_1, "Listed securities: outlays and expenses"),
        QF_AMT(ELIGIBLE_1, "Listed securities: eligible amount of the gift"),
        QF_AMT(PROCEEDS_2, "Ecologically sensitive land: proceeds of disposition"),
        QF_AMT(COST_2, "Ecologically sensitive land: adjusted cost base"),
        QF_AMT(OUTLAYS_2, "Ecologically sensitive land: outlays and expenses"),
        QF_AMT(ELIGIBLE_2, "Ecologically sensitive land: eligible amount of the gift"),
        QF_AMT(PROCEEDS_3, "Other property: proceeds of disposition"),
        QF_AMT(COST_3, "Other property: adjusted cost base"),
        QF_AMT(OUTLAYS_3, "Other property: outlays and expenses"),
        QF_AMT(ELIGIBLE_3, "Other property: eligible amount of the gift"),
        QF_AMTC(LISTED_TAXABLE_GAIN, "Listed securities: taxable part of the gain"),
        QF_AMTC(LISTED_PROCEEDS, "Listed securities: proceeds"),
        QF_AMTC(ECO_LAND_TAXABLE_GAIN, "Ecologically sensitive land: taxable part of the gain"),
        QF_AMTC(ECO_LAND_PROCEEDS, "Ecologically sensitive land: proceeds"),
        QF_AMTC(OTHER_TAXABLE_GAIN, "Other property: taxable part of the gain"),
        QF_AMTC(OTHER_PROCEEDS, "Other property: proceeds"),
        QF_AMTC(TOTAL_GIFT_GAINS, "Total capital gains on the gifts"),
        QF_AMTC(GAINS_NOT_TAXED, "Capital gains not taxed"),
        QF_AMTC(L_67890, "Capital gains not taxed (field 67890)"),
    };
    return table;
}

TaxData_T1170::TaxData_T1170() : CFieldForm(KindForm, FORM_T1170, Fields(), "T1170 - Capital Gains on Gifts of Certain Capital Property")
{
}

double TaxData_T1170::getF67890() const
{
    // Returns the stored amount without recomputing it.
    return GetAmount(L_67890);
}
