// The own checks of Schedule 3 and Schedule 8.

#include "FormCheckHelpers.h"

#include "Amounts.h"
#include "TaxData_Sch3.h"
#include "TaxData_Sch8_14.h"

#include <cmath>

int TaxData_Sch3::Validate(int edition, QStringList& messages) const
{
    Q_UNUSED(edition);
    // Returns how many messages this call added, counted from the list's size on entry, so
    // messages already in the list are not counted.
    const int before = messages.size();
    // The flags gather over all share rows, so each problem is reported once however many lines
    // have it.
    bool undescribed = false;
    bool negativeCost = false;
    for (int i = 0; i < GetRowCount(EQUITY); ++i) {
        const FieldValues* row = GetRow(EQUITY, i);
        // A line counts as used when either its proceeds or its cost is present, so a wholly empty
        // row with no description is not reported.
        const bool used =
            Amounts::IsPresent(row->amount(EQ_PROCEEDS)) || Amounts::IsPresent(row->amount(EQ_COST));
        if (used && row->text(EQ_DESCRIPTION).trimmed().isEmpty())
            undescribed = true;
        if (Amounts::IsPositive(-row->amount(EQ_COST)) || Amounts::IsPositive(-row->amount(EQ_OUTLAYS)))
            negativeCost = true;
    }
    if (undescribed)
        messages.append(
            QStringLiteral("Schedule 3: describe each share or fund unit disposed of (the description is "
                           "missing on a line with an amount)."));
    if (negativeCost)
        messages.append(
            QStringLiteral("Schedule 3: the adjusted cost base and the outlays and expenses of a share "
                           "line cannot be negative."));
    if (Amounts::IsPositive(-GetAmount(L_13199)))
        messages.append(
            QStringLiteral("Schedule 3: the proceeds of disposition of real estate and depreciable "
                           "property cannot be negative."));
    return messages.size() - before;
}

namespace {
// A month of the year entered on a line of Schedule 8 (0 = none).
bool isMonthOrEmpty(double value)
{
    // 3 passes, 3.5 and 13 fail, and an absent value passes; the floor test rejects the fractions
    // that the range test lets through.
    return !Amounts::IsPresent(value) || (value >= 1 && value <= 12 && value == std::floor(value));
}
} // namespace

int TaxData_Sch8_14::Validate(int edition, QStringList& messages) const
{
    Q_UNUSED(edition);
    const int before = messages.size();
    const double election = GetAmount(L_50372);
    const double revocation = GetAmount(L_50374);
    if (!isMonthOrEmpty(election))
        messages.append(
            QStringLiteral("Line 50372 of Schedule 8 is the month your election to stop contributing "
                           "starts: enter a month from 1 to 12."));
    if (!isMonthOrEmpty(revocation))
        messages.append(
            QStringLiteral("Line 50374 of Schedule 8 is the month your revocation starts: enter a month "
                           "from 1 to 12."));
    // This is reported even when both months are valid, so a form with a bad month and both lines
    // filled gets two messages.
    if (Amounts::IsPresent(election) && Amounts::IsPresent(revocation))
        messages.append(
            QStringLiteral("Schedule 8: enter either an election to stop contributing (line 50372) or a "
                           "revocation (line 50374), not both."));
    return messages.size() - before;
}
