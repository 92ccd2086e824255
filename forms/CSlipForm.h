#pragma once

#include "CFieldForm.h"

// Base of the slip classes: slips held jointly (T3, T5) keep for each amount
// box the entered value and a calculated value (id + CalculatedOffset) that
// is the entered value times the holder's share percentage.
class CSlipForm : public CFieldForm
{
    Q_OBJECT
public:
    enum { CalculatedOffset = 2000 };

    using CFieldForm::CFieldForm;

protected:
    // Sets every calculated twin to its entered amount x the percentage of
    // the field percentId / 100, rounded to the cent.
    void RecalcSharedAmounts(int percentId);
    // True when the percentage is below 100 (part of the slip is the joint
    // holder's).
    bool HasSharedShare(int percentId) const;
};
