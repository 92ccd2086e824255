#include "CSlipForm.h"

#include "Amounts.h"

void CSlipForm::RecalcSharedAmounts(int percentId)
{
    const double share = GetAmount(percentId) / 100.0;
    for (const FieldDef& f : fieldTable()) {
        if (f.kind != FieldKind::Amount || !f.isComputed() || f.id < CalculatedOffset)
            continue;
        const int entered = f.id - CalculatedOffset;
        if (values().kindOf(entered) == FieldKind::Amount)
            SetAmount(f.id, Amounts::RoundCents(GetAmount(entered) * share));
    }
}

bool CSlipForm::HasSharedShare(int percentId) const
{
    return Amounts::Exceeds(100.0, GetAmount(percentId));
}
