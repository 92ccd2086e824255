// The T1's own checks: the identification and the mailing address on page 1.

#include "FormCheckHelpers.h"

#include "CPostCodeInfo.h"
#include "TaxData_T1New.h"
#include "TypeTables.h"

namespace {
// The digits of a SIN as typed (blanks and hyphens left out).
QString sinDigits(const QString& sin)
{
    // Keeps only the digit characters, so "12 3-4" gives "1234".
    QString digits;
    for (const QChar c : sin)
        if (c.isDigit())
            digits.append(c);
    return digits;
}
} // namespace

// Appends one message per failed check to messages and returns how many this call added; edition
// is ignored.
int TaxData_T1New::Validate(int edition, QStringList& messages) const
{
    Q_UNUSED(edition);
    // Messages already in the list are not counted, because the result is the growth from this
    // size.
    const int before = messages.size();
    using FormChecks::RequireText;

    RequireText(*this, FIRST_NAME, QStringLiteral("Enter your first name on page 1 of the T1."), messages);
    RequireText(*this, LAST_NAME, QStringLiteral("Enter your last name on page 1 of the T1."), messages);
    // CheckSIN runs only when RequireText returns false, so the validity message can never follow
    // the missing-number message.
    if (!RequireText(*this, SIN, QStringLiteral("Enter your social insurance number on page 1 of the T1."),
                     messages) &&
        !CheckSIN(GetText(SIN)))
        messages.append(QStringLiteral("The social insurance number on page 1 of the T1 is not valid."));

    const QDate birth = GetDate(BIRTH_DATE);
    // An invalid date counts as missing; a birth year after TaxYear gets its own message.
    if (!birth.isValid())
        messages.append(QStringLiteral("Enter your date of birth on page 1 of the T1."));
    else if (birth.year() > TaxYear)
        messages.append(
            QStringLiteral("The date of birth on page 1 of the T1 is after the end of %1.").arg(TaxYear));
    const QDate death = GetDate(DEATH_DATE);
    // The date of death is checked only when valid, and the comparison with birth is skipped when
    // the birth date is invalid; one message covers both cases.
    if (death.isValid() && (death.year() > TaxYear || (birth.isValid() && death < birth)))
        messages.append(
            QStringLiteral("The date of death on page 1 of the T1 must be in %1 or earlier, and not "
                           "before the date of birth.")
                .arg(TaxYear));

    // The spouse's number may be left empty; an invalid number is reported before any sameness
    // test, and the comparison uses digits only, so "1 2 3" and "1-2-3" match.
    if (HasSpouse()) {
        const QString spouseSin = GetText(SPOUSE_SIN).trimmed();
        if (!spouseSin.isEmpty() && !CheckSIN(spouseSin))
            messages.append(
                QStringLiteral("The social insurance number of your spouse or common-law partner on page 1 "
                               "of the T1 is not valid."));
        else if (!spouseSin.isEmpty() && sinDigits(spouseSin) == sinDigits(GetText(SIN)))
            messages.append(
                QStringLiteral("The social insurance number of your spouse or common-law partner cannot "
                               "be your own."));
    }

    // The mailing address.
    if (GetText(MAIL_STREET).trimmed().isEmpty() && GetText(MAIL_PO_BOX).trimmed().isEmpty() &&
        GetText(MAIL_RR).trimmed().isEmpty())
        messages.append(
            QStringLiteral("Enter the street address, PO box or rural route of your mailing address on "
                           "page 1 of the T1."));
    // The city is required whether or not the address is outside Canada.
    RequireText(*this, MAIL_CITY,
                QStringLiteral("Enter the city of your mailing address on page 1 of the T1."), messages);
    // The flag chooses between a required country and the Canadian province and postal code
    // checks.
    if (GetFlag(FOREIGN_ADDRESS)) {
        RequireText(
            *this, MAIL_COUNTRY,
            QStringLiteral("Enter the country of your mailing address outside Canada on page 1 of the T1."),
            messages);
    } else {
        const int province = GetInt(MAIL_PROVINCE);
        // Provinces are accepted only in 1 to 13.
        if (province < 1 || province > 13)
            messages.append(
                QStringLiteral("Select the province or territory of your mailing address on page 1 of the "
                               "T1."));
        const QString postcode = GetText(MAIL_POSTCODE).trimmed();
        // Empty, badly formed and wrong-province codes are tested in that order, one message at
        // most; the province match uses the first three characters and is skipped when the
        // province is out of range.
        if (postcode.isEmpty())
            messages.append(
                QStringLiteral("Enter the postal code of your mailing address on page 1 of the T1."));
        else if (!CheckPostcode(postcode))
            messages.append(
                QStringLiteral("The postal code of your mailing address (%1) is not a valid Canadian "
                               "postal code, for example K1A 0B1.")
                    .arg(postcode));
        else if (province >= 1 && province <= 13 &&
                 !CPostCodeInfo::GetInstance().IsPostCodeFromProv(postcode.left(3).toUtf8(), province))
            messages.append(
                QStringLiteral("The postal code of your mailing address (%1) does not belong to %2.")
                    .arg(postcode, GetProvinceName(province)));
    }
    // The count added by this call.
    return messages.size() - before;
}
