// The own checks of the T4, T4A, T5 and T3 slips.

#include "FormCheckHelpers.h"

#include "Amounts.h"
#include "TaxData_Slip_T3.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_Slip_T4A.h"
#include "TaxData_Slip_T5.h"

#include <iterator>

namespace {

// A taxable amount needs the actual amount it was grossed up from.
void actualForTaxable(const CTaxData_Form& slip, int taxableBox, int actualBox, const QString& message,
                      QStringList& messages)
{
    // Only a missing actual amount is reported: an actual amount with no taxable amount passes,
    // and so does a slip with neither.
    if (Amounts::IsPresent(slip.GetAmount(taxableBox)) && !Amounts::IsPresent(slip.GetAmount(actualBox)))
        messages.append(message);
}

} // namespace

int TaxData_Slip_T4::Validate(int edition, QStringList& messages) const
{
    Q_UNUSED(edition);
    // The count returned is the number of messages added past this size, so the helpers' own
    // return values are not needed here.
    const int before = messages.size();
    FormChecks::RequireText(*this, PAYER_NAME, QStringLiteral("Enter the employer's name on the T4 slip."),
                            messages);
    // boxes and labels are parallel arrays: the label at each index is the text shown for the box
    // id at the same index, so reordering one needs the other reordered too.
    static const int boxes[] = {BOX_14, BOX_16, BOX_16A, BOX_17, BOX_17A, BOX_18, BOX_20,
                                BOX_22, BOX_24, BOX_26,  BOX_44, BOX_46,  BOX_52, BOX_55};
    static const char* const labels[] = {"14", "16", "16A", "17", "17A", "18", "20",
                                         "22", "24", "26",  "44", "46",  "52", "55"};
    // A box added without a label, or a label without a box, is caught at compile time, since
    // NoNegativeBoxes trusts one count for both arrays.
    static_assert(std::size(boxes) == std::size(labels), "one label a box");
    FormChecks::NoNegativeBoxes(*this, QStringLiteral("T4"), boxes, labels, int(std::size(boxes)), messages);

    // Either box of a pair marks the slip as CPP or QPP; these two flags drive the three
    // contribution checks that follow.
    const bool cpp = Amounts::IsPresent(GetAmount(BOX_16)) || Amounts::IsPresent(GetAmount(BOX_16A));
    const bool qpp = Amounts::IsPresent(GetAmount(BOX_17)) || Amounts::IsPresent(GetAmount(BOX_17A));
    if (cpp && qpp)
        messages.append(
            QStringLiteral("A T4 slip shows CPP contributions (boxes 16 and 16A) or QPP contributions "
                           "(boxes 17 and 17A), not both."));
    // Box 10 is read as an integer; QPP is accepted when it holds 0 or 11, and any other value is
    // reported.
    const int province = GetInt(BOX_10);
    if (qpp && province != 0 && province != 11)
        messages.append(
            QStringLiteral("QPP contributions (box 17) are entered on a T4 slip whose province of "
                           "employment (box 10) is not Quebec."));
    if (cpp && GetFlag(FLAG_CPP_EXEMPT))
        messages.append(
            QStringLiteral("CPP contributions (box 16) are entered on a T4 slip marked exempt from "
                           "CPP/QPP (box 28)."));
    // EI premiums are tested against the EI exemption flag only, independently of the CPP/QPP
    // checks above.
    if (Amounts::IsPresent(GetAmount(BOX_18)) && GetFlag(FLAG_EI_EXEMPT))
        messages.append(QStringLiteral("EI premiums (box 18) are entered on a T4 slip marked exempt from EI "
                                       "(box 28)."));
    return messages.size() - before;
}

int TaxData_Slip_T4A::Validate(int edition, QStringList& messages) const
{
    Q_UNUSED(edition);
    const int before = messages.size();
    FormChecks::RequireText(*this, PAYER_NAME, QStringLiteral("Enter the payer's name on the T4A slip."),
                            messages);
    // The T4A has no box-pairing rules; beyond the payer name, its checks are the signs of these
    // seven boxes.
    static const int boxes[] = {BOX_16, BOX_18, BOX_20, BOX_22, BOX_24, BOX_28, BOX_105};
    static const char* const labels[] = {"16", "18", "20", "22", "24", "28", "105"};
    static_assert(std::size(boxes) == std::size(labels), "one label a box");
    FormChecks::NoNegativeBoxes(*this, QStringLiteral("T4A"), boxes, labels, int(std::size(boxes)), messages);
    return messages.size() - before;
}

int TaxData_Slip_T5::Validate(int edition, QStringList& messages) const
{
    Q_UNUSED(edition);
    const int before = messages.size();
    FormChecks::RequireText(*this, PAYER_NAME, QStringLiteral("Enter the payer's name on the T5 slip."),
                            messages);
    // The result is ignored: a bad share adds its message, but the remaining checks still run.
    FormChecks::ShareInRange(*this, SHARE_PERCENT,
                             QStringLiteral("Your share of the T5 slip must be a percentage from 0 to 100."),
                             messages);
    // These sign checks cover the actual-amount boxes too, while the checks below test only
    // whether each box is present.
    static const int boxes[] = {BOX_10, BOX_11, BOX_13, BOX_14, BOX_15, BOX_16, BOX_18, BOX_24, BOX_25};
    static const char* const labels[] = {"10", "11", "13", "14", "15", "16", "18", "24", "25"};
    static_assert(std::size(boxes) == std::size(labels), "one label a box");
    FormChecks::NoNegativeBoxes(*this, QStringLiteral("T5"), boxes, labels, int(std::size(boxes)), messages);
    // Each call pairs a taxable or tax-paid box with the box it depends on, given as taxable first
    // and actual second; for example, box 11 filled with box 10 blank adds this message.
    actualForTaxable(
        *this, BOX_11, BOX_10,
        QStringLiteral("Enter the actual amount of dividends other than eligible dividends (box 10) of "
                       "the taxable amount in box 11 of the T5 slip."),
        messages);
    actualForTaxable(
        *this, BOX_25, BOX_24,
        QStringLiteral("Enter the actual amount of eligible dividends (box 24) of the taxable amount in "
                       "box 25 of the T5 slip."),
        messages);
    actualForTaxable(
        *this, BOX_16, BOX_15,
        QStringLiteral("Foreign income tax paid (box 16) needs the foreign income (box 15) on the T5 "
                       "slip."),
        messages);
    return messages.size() - before;
}

int TaxData_Slip_T3::Validate(int edition, QStringList& messages) const
{
    Q_UNUSED(edition);
    const int before = messages.size();
    // The trust's name is kept in the same PAYER_NAME field that the other slips use for the
    // payer.
    FormChecks::RequireText(*this, PAYER_NAME, QStringLiteral("Enter the name of the trust on the T3 slip."),
                            messages);
    FormChecks::ShareInRange(*this, SHARE_PERCENT,
                             QStringLiteral("Your share of the T3 slip must be a percentage from 0 to 100."),
                             messages);
    static const int boxes[] = {BOX_21, BOX_22, BOX_23, BOX_24, BOX_25, BOX_26,
                                BOX_32, BOX_33, BOX_34, BOX_49, BOX_50};
    static const char* const labels[] = {"21", "22", "23", "24", "25", "26", "32", "33", "34", "49", "50"};
    static_assert(std::size(boxes) == std::size(labels), "one label a box");
    FormChecks::NoNegativeBoxes(*this, QStringLiteral("T3"), boxes, labels, int(std::size(boxes)), messages);
    // These are the same dependency checks as on the T5: taxable dividends need their actual
    // amounts, and foreign tax paid needs the foreign income.
    actualForTaxable(
        *this, BOX_32, BOX_23,
        QStringLiteral("Enter the actual amount of dividends other than eligible dividends (box 23) of "
                       "the taxable amount in box 32 of the T3 slip."),
        messages);
    actualForTaxable(
        *this, BOX_50, BOX_49,
        QStringLiteral("Enter the actual amount of eligible dividends (box 49) of the taxable amount in "
                       "box 50 of the T3 slip."),
        messages);
    actualForTaxable(
        *this, BOX_34, BOX_25,
        QStringLiteral("Foreign non-business income tax paid (box 34) needs the foreign non-business "
                       "income (box 25) on the T3 slip."),
        messages);
    return messages.size() - before;
}
