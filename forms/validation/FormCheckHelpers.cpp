/*
 * Shared checks for the forms' Validate methods. Each one reads a CTaxData_Form field by id and,
 * when its rule fails, appends a message to the caller's list. RequireText and ShareInRange also
 * return whether they appended, while the others report only through the list. kTaxYear ties the
 * fiscal-period check to the year TaxData_T1New declares.
 */
#include "FormCheckHelpers.h"

#include "Amounts.h"
#include "CTaxData_Form.h"
#include "TaxData_T1New.h"

namespace FormChecks {

namespace {
constexpr int kTaxYear = TaxData_T1New::TaxYear;
}

bool RequireText(const CTaxData_Form& form, int id, const QString& message, QStringList& messages)
{
    if (!form.GetText(id).trimmed().isEmpty())
        return false;
    messages.append(message);
    return true;
}

void NoNegativeBoxes(const CTaxData_Form& form, const QString& slip, const int* ids,
                     const char* const* labels, int count, QStringList& messages)
{
    for (int i = 0; i < count; ++i)
        if (Amounts::IsPositive(-form.GetAmount(ids[i])))
            messages.append(QStringLiteral("Box %1 of the %2 slip cannot be negative.")
                                .arg(QLatin1String(labels[i]), slip));
}

bool ShareInRange(const CTaxData_Form& form, int id, const QString& message, QStringList& messages)
{
    const double share = form.GetAmount(id);
    if (Amounts::IsPositive(-share) || Amounts::Exceeds(share, 100.0)) {
        messages.append(message);
        return true;
    }
    return false;
}

void FiscalPeriod(const CTaxData_Form& form, int startId, int endId, const QString& what,
                  QStringList& messages)
{
    const QDate start = form.GetDate(startId);
    const QDate end = form.GetDate(endId);
    // An invalid end date, such as an empty one, gets the same message as an end in another year.
    // The start is compared only once the end passes, so an unset start is never reported.
    if (!end.isValid() || end.year() != kTaxYear)
        messages.append(QStringLiteral("The fiscal period of %1 must end in %2.").arg(what).arg(kTaxYear));
    else if (start.isValid() && start > end)
        messages.append(QStringLiteral("The fiscal period of %1 starts after it ends.").arg(what));
}

} // namespace FormChecks
