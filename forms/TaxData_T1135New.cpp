/*
 * Defines the T1135 foreign-property statement form: a field table with a sub-table of property
 * rows, a filer-kind test, the form's own validation, and getT1135XMLContent. That method copies
 * identification and certification values into the caller's template keys and fills two template
 * parts. File-local helpers normalise values and fill one part at a time. Unlike the T1013 writer,
 * a missing part template here is an error (code 1), not an empty fill.
 */
#include "TaxData_T1135New.h"

#include "TypeTables.h"

#include <TemplateFiller.h>
#include <VelkorUtils.h>

#include <cmath>
#include "Amounts.h"

const FieldTable& TaxData_T1135New::Fields()
{
    // Row layout of PROPERTIES. The P_ ids are read through a row (row->amount, row->text), apart
    // from the top-level ids whose numbers they share.
    static const FieldTable propRows{
        QF_INT(P_KIND, "Category"),
        QF_TEXT(P_DESCRIPTION, "Description"),
        QF_TEXT(P_COUNTRY, "Country code"),
        QF_AMT(P_MAX_COST, "Maximum cost in the year"),
        QF_AMT(P_YEAR_END_COST, "Cost at year end"),
        QF_AMT(P_INCOME, "Income"),
        QF_AMT(P_GAIN, "Gain (loss)"),
    };
    static const FieldTable table{
        QF_FIELD(FIRST_NAME, Text, FieldComputed, "First name"),
        QF_FIELD(LAST_NAME, Text, FieldComputed, "Last name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_TEXT(INITIAL, "Second given name"),
        QF_TEXT(STREET, "Street address"),
        QF_TEXT(CITY, "City"),
        FieldDef{PROVINCE, FieldKind::Int, quint8(FieldEntered), "Province or territory", "None|Alberta|British Columbia|Manitoba|New Brunswick|Newfoundland and Labrador|Nova Scotia|Northwest Territories|Nunavut|Ontario|Prince Edward Island|Quebec|Saskatchewan|Yukon", nullptr, 0.0},
        QF_TEXT(POSTCODE, "Postal code"),
        QF_TEXT(COUNTRY, "Country code"),
        QF_TEXT(PHONE, "Telephone"),
        QF_DATE(DATE, "Tax year start"),
        FieldDef{FILER_KIND, FieldKind::Int, quint8(FieldEntered), "Filer", "Individual|Corporation|Trust|Partnership", nullptr, 0.0},
        QF_TEXT(REPORTING_NAME, "Reporting name"),
        QF_TEXT(IDENTITY_1, "Identity text 1"),
        QF_TEXT(IDENTITY_2, "Identity text 2"),
        QF_FIELD(INT_FIELD, Int, FieldComputed, "Amended return"),
        QF_FIELD(OVERWRITE_STATUS, Int, FieldComputed, "Overwrite status"),
        QF_INT(STATUS, "Filing status"),
        QF_TEXT(FILING_TIME, "Filing time"),
        QF_TEXT(CONFIRMATION, "Confirmation number"),
        QF_FLAG(REFILE, "Amended T1135"),
        FieldDef{METHOD, FieldKind::Int, quint8(FieldEntered), "Reporting method", "Simplified (Part A)|Detailed (Part B)", nullptr, 0.0},
        FieldDef{PROPERTIES, FieldKind::Table, quint8(FieldEntered), "Specified foreign property", nullptr, &propRows, 0.0},
        QF_TEXT(SELF_EMPLOYMENT, "Self-employment code"),
        QF_DATE(END_DATE, "Tax year end"),
        QF_TEXT(CERT_POSITION, "Certifier's position or title"),
        QF_DATE(CERT_DATE, "Date certified"),
        QF_TEXT(PREPARER_NAME, "Preparer's name"),
        QF_TEXT(PREPARER_ADDRESS, "Preparer's address"),
        QF_TEXT(PREPARER_POSTCODE, "Preparer's postal code"),
        QF_TEXT(PREPARER_PHONE, "Preparer's telephone"),
    };
    return table;
}

TaxData_T1135New::TaxData_T1135New() : CFieldForm(KindForm, FORM_T1135, Fields(), "T1135 - Foreign Income Verification Statement")
{
}

bool TaxData_T1135New::isIndividual() const
{
    // FILER_KIND stores the choice index, and 0 is the first choice, "Individual".
    return GetInt(FILER_KIND) == 0;
}

namespace {

// An optional template key: set only when the value is not empty.
void putOptional(QMap<QString, QString>& keys, const char* key, const QString& value)
{
    // An empty value removes the key instead of inserting it, so a blank form value drops any
    // entry the caller or an earlier call left under that name.
    if (value.isEmpty())
        keys.remove(QLatin1String(key));
    else
        keys.insert(QLatin1String(key), value);
}

QString digitsOf(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (c.isDigit())
            out += c;
    return out;
}

QString dateText(const QDate& date)
{
    QString text;
    FormatQDate(text, date, 2);
    return text;
}

int fillPart(QString& text, const QMap<QString, QString>& keys, const char* part)
{
    // Rebuilt from the current keys on each call, so the second part sees the same values as the
    // first.
    CStringKeyMap filler;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        filler[it.key().toStdString()] = it.value();
    const QString templateText = keys.value(QLatin1String(part));
    // An absent or empty template returns 1 before the filler runs.
    if (templateText.isEmpty())
        return 1;
    return fillTemplateText(text, templateText, filler);
}

} // namespace

int TaxData_T1135New::getT1135XMLContent(QString& text, QMap<QString, QString>& keys) const
{
    text.clear();
    // Each date falls back to fixed calendar-year bounds when its field is not valid, so the year
    // check below always compares two valid dates.
    const QDate start = GetDate(DATE).isValid() ? GetDate(DATE) : QDate(2025, 1, 1);
    const QDate end = GetDate(END_DATE).isValid() ? GetDate(END_DATE) : QDate(2025, 12, 31);
    keys.insert(QStringLiteral("firstname"), GetText(FIRST_NAME).trimmed());
    keys.insert(QStringLiteral("lastname"), GetText(LAST_NAME).trimmed());
    putOptional(keys, "sin", digitsOf(GetText(SIN)));
    // Only a set REFILE flag adds "amended" with "1"; otherwise the key is removed.
    putOptional(keys, "amended", GetInt(REFILE) ? QStringLiteral("1") : QString());
    keys.insert(QStringLiteral("selfemp"), GetText(SELF_EMPLOYMENT).trimmed());
    keys.insert(QStringLiteral("street"), GetText(STREET).trimmed());
    keys.insert(QStringLiteral("city"), GetText(CITY).trimmed());
    const ProvInfo* prov = GetProvInfo(GetInt(PROVINCE));
    // When GetProvInfo returns null, "prov" is written as an empty value instead of being removed.
    keys.insert(QStringLiteral("prov"), prov ? QString::fromLatin1(prov->abbr) : QString());
    // Spaces are stripped and letters upper-cased, so "a1b 2c3" becomes "A1B2C3".
    keys.insert(QStringLiteral("postcode"), GetText(POSTCODE).remove(QLatin1Char(' ')).toUpper());
    putOptional(keys, "country", GetText(COUNTRY).trimmed().toUpper());
    keys.insert(QStringLiteral("startdate"), dateText(start));
    keys.insert(QStringLiteral("enddate"), dateText(end));
    putOptional(keys, "certpos", GetText(CERT_POSITION).trimmed());
    putOptional(keys, "certphone", GetRawPhoneStr(GetText(PHONE), true));
    putOptional(keys, "certdate", dateText(GetDate(CERT_DATE)));
    putOptional(keys, "preparername", GetText(PREPARER_NAME).trimmed());
    putOptional(keys, "prepareraddr", GetText(PREPARER_ADDRESS).trimmed());
    putOptional(keys, "preparerpostcode", GetText(PREPARER_POSTCODE).remove(QLatin1Char(' ')).toUpper());
    putOptional(keys, "preparerphone", GetRawPhoneStr(GetText(PREPARER_PHONE), true));

    // Filled before the dates are compared, and a nonzero code returns at once. If the start date
    // is blank it falls back to the year's first day, and an end date entered before that gives 6.
    int code = fillPart(text, keys, "t1135part2");
    if (code != 0)
        return code;
    // A taxation year that ends before it starts cannot be certified.
    if (end < start)
        return 6;
    // Reached only when part 2 succeeded and the year is in order; its code is returned as is.
    return fillPart(text, keys, "t1135part3");
}

int TaxData_T1135New::Validate(int edition, QStringList& messages) const
{
    Q_UNUSED(edition);
    // Only the messages added here are counted.
    const int before = messages.size();
    if (!CheckSIN(GetText(SIN)))
        messages << QStringLiteral("T1135: the social insurance number is not valid.");
    if (GetText(LAST_NAME).trimmed().isEmpty())
        messages << QStringLiteral("T1135: please enter the last name.");
    if (GetText(STREET).trimmed().isEmpty() || GetText(CITY).trimmed().isEmpty())
        messages << QStringLiteral("T1135: please enter the street address and city.");
    bool anyProperty = false;
    for (int i = 0; i < GetRowCount(PROPERTIES); ++i) {
        const FieldValues* row = GetRow(PROPERTIES, i);
        // Null rows are skipped and count as unused.
        if (!row)
            continue;
        // A row counts as used when either cost is present or the description has text. Income or
        // gain alone does not make a row used, so such a row needs no country code.
        const bool used = Amounts::IsPresent(row->amount(P_MAX_COST)) || Amounts::IsPresent(row->amount(P_YEAR_END_COST))
                          || !row->text(P_DESCRIPTION).trimmed().isEmpty();
        anyProperty = anyProperty || used;
        // Rows are numbered from 1 in the message, so the first row (i = 0) is "property 1".
        if (used && row->text(P_COUNTRY).trimmed().isEmpty())
            messages << QStringLiteral("T1135: property %1 has no country code.").arg(i + 1);
    }
    // Also raised when the table has no rows at all.
    if (!anyProperty)
        messages << QStringLiteral("T1135: please enter at least one specified foreign property.");
    return messages.size() - before;
}
