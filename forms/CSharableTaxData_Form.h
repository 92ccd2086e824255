#pragma once

#include "CSlipForm.h"

// Base of the slips that spouses may hold jointly (T5, T3). Each amount box
// has a calculated twin (box id + CalculatedOffset): the entered amount times
// the holder's share of the slip (a percentage field, 100 when the slip is
// the holder's alone), rounded to the cent. The totals read the twins.
class CSharableTaxData_Form : public CSlipForm
{
    Q_OBJECT
public:
    CSharableTaxData_Form(int kind, quint16 type, const FieldTable& table, const char* title, int percentId);

    // Calculated twins = entered amounts x the share percentage.
    void CalculateSlip() override;
    // Part of the slip is another holder's (the share is below 100 %).
    bool HasSharedPart() const override;
    // The calculated value of an amount box.
    double GetCalculated(int box) const;

private:
    int m_percentId;
};
