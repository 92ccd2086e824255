#include "TaxData_T1135New.h"

#include "TypeTables.h"

#include <cmath>
#include "Amounts.h"

const FieldTable& TaxData_T1135New::Fields()
{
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
    };
    return table;
}

TaxData_T1135New::TaxData_T1135New() : CFieldForm(KindForm, FORM_T1135, Fields(), "T1135 - Foreign Income Verification Statement")
{
}

bool TaxData_T1135New::isIndividual() const
{
    return GetInt(FILER_KIND) == 0;
}

int TaxData_T1135New::getT1135XMLContent(QString& text, QMap<QString, QString>& keys) const
{
    Q_UNUSED(keys);
    text.clear();
    return 0;
}

int TaxData_T1135New::Validate(int edition, QStringList& messages) const
{
    Q_UNUSED(edition);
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
        if (!row)
            continue;
        const bool used = Amounts::IsPresent(row->amount(P_MAX_COST)) || Amounts::IsPresent(row->amount(P_YEAR_END_COST))
                          || !row->text(P_DESCRIPTION).trimmed().isEmpty();
        anyProperty = anyProperty || used;
        if (used && row->text(P_COUNTRY).trimmed().isEmpty())
            messages << QStringLiteral("T1135: property %1 has no country code.").arg(i + 1);
    }
    if (!anyProperty)
        messages << QStringLiteral("T1135: please enter at least one specified foreign property.");
    return messages.size() - before;
}
