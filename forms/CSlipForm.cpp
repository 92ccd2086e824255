/*
 * A plain slip calculates nothing; recalculating its amounts just runs the virtual CalculateSlip.
 */
#include "CSlipForm.h"

void CSlipForm::CalculateSlip() {}

void CSlipForm::RecalcOwnAmounts()
{
    CalculateSlip();
}
