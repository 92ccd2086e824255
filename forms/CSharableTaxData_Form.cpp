/*
 * Fills each calculated twin from its entered box and the holder's share percentage.
 */
#include "CSharableTaxData_Form.h"

#include "Amounts.h"

CSharableTaxData_Form::CSharableTaxData_Form(int kind, quint16 type, const FieldTable& table, const char* title,
                                             int percentId)
    : CSlipForm(kind, type, table, title), m_percentId(percentId)
{
}

void CSharableTaxData_Form::CalculateSlip()
{
    // A percentage of 50 gives a share of 0.5. A box of 123.45 then yields 61.725, which rounds
    // half away from zero to 61.73.
    const double share = GetAmount(m_percentId) / 100.0;
    for (const FieldDef& f : fieldTable()) {
        if (f.kind != FieldKind::Amount || !f.isComputed() || f.id < CalculatedOffset)
            continue;
        const int entered = f.id - CalculatedOffset;
        // The twin is set only when the entered id is itself an amount field.
        if (values().kindOf(entered) == FieldKind::Amount)
            SetAmount(f.id, Amounts::RoundCents(GetAmount(entered) * share));
    }
}

bool CSharableTaxData_Form::HasSharedPart() const
{
    // True when the percentage is below 100 by at least 0.009, including 0.
    return Amounts::Exceeds(100.0, GetAmount(m_percentId));
}

double CSharableTaxData_Form::GetCalculated(int box) const
{
    return GetAmount(box + CalculatedOffset);
}
