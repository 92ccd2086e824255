#pragma once

#include "CFieldForm.h"

// Base of the slip classes.
class CSlipForm : public CFieldForm
{
    Q_OBJECT
public:
    // Id of a calculated twin: the amount box id + CalculatedOffset.
    enum { CalculatedOffset = 2000 };

    using CFieldForm::CFieldForm;

    // The slip's own calculation (its calculated boxes); the slip totals run
    // it on every slip before they read any. The default has nothing to do.
    virtual void CalculateSlip();
    // For a slip, recalculating its own amounts is CalculateSlip.
    void RecalcOwnAmounts() override;
};
