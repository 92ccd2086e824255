// The own checks of the business statement (T2125, also as the commission
// form) and the rental statement (T776).

#include "FormCheckHelpers.h"

#include "Amounts.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T776New.h"

int TaxData_T2125_New::Validate(int edition, QStringList& messages) const
{
    Q_UNUSED(edition);
    const int before = messages.size();
    // One class serves both the regular and the commission form; what names the form in every
    // message, as in "form T2125".
    const QString what = getFormType() == FORM_T2125_COMMISSION ? QStringLiteral("the commission form T2125")
                                                                : QStringLiteral("form T2125");
    FormChecks::RequireText(*this, BUSINESS_NAME,
                            QStringLiteral("Enter the name of the business on %1.").arg(what), messages);
    // After trimming, the code must be exactly six characters, all digits: 123456 passes, while
    // 12345 or 12345A fail, and a blank code is not reported.
    const QString code = GetText(INDUSTRY_CODE).trimmed();
    bool digits = code.size() == 6;
    for (const QChar c : code)
        digits = digits && c.isDigit();
    if (!code.isEmpty() && !digits)
        messages.append(QStringLiteral("The industry code on %1 must have six digits.").arg(what));
    // FiscalPeriod uses what verbatim, so a commission form's message reads "The fiscal period of
    // the commission form T2125 …".
    FormChecks::FiscalPeriod(*this, FISCAL_START, FISCAL_END, what, messages);
    FormChecks::ShareInRange(
        *this, PARTNERSHIP_PERCENT,
        QStringLiteral("Your percentage of the partnership on %1 must be from 0 to 100.").arg(what),
        messages);
    if (Amounts::IsPositive(-GetAmount(GROSS_SALES)))
        messages.append(
            QStringLiteral("Gross sales, commissions or fees on %1 cannot be negative.").arg(what));
    return messages.size() - before;
}

int TaxData_T776New::Validate(int edition, QStringList& messages) const
{
    Q_UNUSED(edition);
    const int before = messages.size();
    // The rental statement is checked like the business one, with the property address in place of
    // a business name and no industry code.
    FormChecks::RequireText(
        *this, ADDRESS, QStringLiteral("Enter the address of the rental property on form T776."), messages);
    FormChecks::FiscalPeriod(*this, FISCAL_START, FISCAL_END, QStringLiteral("form T776"), messages);
    FormChecks::ShareInRange(
        *this, PARTNERSHIP_PERCENT,
        QStringLiteral("Your percentage of the partnership on form T776 must be from 0 to 100."), messages);
    if (Amounts::IsPositive(-GetAmount(GROSS_INCOME)))
        messages.append(QStringLiteral("Gross rental income on form T776 cannot be negative."));
    // Field 9936 is the one the calculation step passes to StatementCalc as ids.cca.
    if (Amounts::IsPositive(-GetAmount(L_9936)))
        messages.append(
            QStringLiteral("Capital cost allowance (field 9936) on form T776 cannot be negative."));
    return messages.size() - before;
}
