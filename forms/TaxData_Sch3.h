#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// Schedule 3: capital gains and losses.
class TaxData_Sch3 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        DECEASED = 14,
        EQUITY = 100,
        EQUITY_COUNT = 101,
        L_10600 = 10600,
        L_10700 = 10700,
        L_11000 = 11000,
        L_13199 = 13199,
        L_12400 = 12400,
        L_13200 = 13200,
        L_13800 = 13800,
        L_15300 = 15300,
        L_15800 = 15800,
        L_16100 = 16100,
        L_17400 = 17400,
        L_17600 = 17600,
        L_17599 = 17599,
        L_17800 = 17800,
        L_17900 = 17900,
        L_17905 = 17905,
        L_17906 = 17906,
        L_19200 = 19200,
        L_19700 = 19700,
        T2091_SUM_1 = 800,
        T2091_SUM_2 = 801,
        T1170_1 = 802,
        T1170_2 = 803,
        T1170_3 = 804,
        T1170_4 = 805,
        T1170_5 = 806,
        T1170_6 = 807,
        T2017_AMOUNT = 808,
        GIFT_1 = 809,
        GIFT_2 = 810,
        TAXABLE_GAIN = 900,
        MORTGAGE_AMOUNT = 901,
        EQ_DESCRIPTION = 1, // column of equityRows
        EQ_QUANTITY = 2, // column of equityRows
        EQ_YEAR = 3, // column of equityRows
        EQ_PROCEEDS = 4, // column of equityRows
        EQ_COST = 5, // column of equityRows
        EQ_OUTLAYS = 6, // column of equityRows
        EQ_GAIN = 7, // column of equityRows
        EQ_DOWNLOADED = 8, // column of equityRows: the line came from a downloaded T5008 slip
    };

    TaxData_Sch3();
    static const FieldTable& Fields();
    // The object's own checks (forms/validation/); non-zero when it found a problem.
    int Validate(int edition, QStringList& messages) const override;

    // Makes room for at least count share lines; returns the number of lines.
    int AllocateMoreEquityEntries(int count);
    double getMortgageForClosureAndConditionSale() const;
    // The life-event text of field 17906; false when empty.
    bool getF17906LifeEvents(QString& text) const;

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void CalculateBeforeLine193();
    void CalculateTaxableCapGain();
};
