/*
 * Defines the T1013 representative-authorization form: a static field table, which the constructor
 * hands to CFieldForm, and three readers of the stored values. Validate collects the form's own
 * problems as messages, and hasSignDate gives 1 or 0 for whether a signing date is set.
 * getT1013XMLContent turns the values into template keys and fills three template parts into text.
 * The caller must put the part templates in keys before that call; the method adds its own value
 * keys to the same map, replacing any caller entries with the same name.
 */
#include "TaxData_T1013New.h"

#include "TypeTables.h"

#include <TemplateFiller.h>
#include <VelkorUtils.h>

// Built once on the first call; the constructor passes this same table to the base, so every
// instance shares it.
const FieldTable& TaxData_T1013New::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_FIELD(SIN, Text, FieldComputed, "Social insurance number"),
        QF_FIELD(PHONE, Text, FieldComputed, "Telephone"),
        QF_DATE(DATE, "Date"),
        QF_TEXT(REP_NAME, "Representative's name"),
        QF_TEXT(REP_ID, "RepID or business number"),
        QF_TEXT(REP_FIRST_NAME, "Representative's first name"),
        QF_TEXT(REP_LAST_NAME, "Representative's last name"),
        QF_TEXT(REP_GROUP_ID, "Representative's group ID"),
        QF_TEXT(REP_GROUP_NAME, "Representative's group name"),
        QF_TEXT(REP_BUSINESS_NUMBER, "Representative's business number"),
        QF_TEXT(REP_BUSINESS_NAME, "Representative's business name"),
        QF_TEXT(REP_MAIL_ADDRESS, "Representative's mailing address"),
        QF_TEXT(REP_PHONE, "Representative's telephone number"),
        FieldDef{LEVEL, FieldKind::Int, quint8(FieldEntered), "Level of authorization", "Level 1|Level 2", nullptr, 0.0},
        QF_DATE(EXPIRY, "Expiry date"),
        QF_INT(STATUS, "Status"),
        QF_TEXT(FILING_TIME, "Filing time"),
        QF_TEXT(CONFIRMATION, "Confirmation number"),
        QF_TEXT(ERROR_TEXT, "Error text"),
        QF_DATE(SIGN_DATE, "Date signed"),
        QF_FIELD(SOFTWARE_CODE, Text, FieldComputed, "Software code"),
        QF_FIELD(FIRST_NAME, Text, FieldComputed, "Taxpayer's first name"),
        QF_FIELD(LAST_NAME, Text, FieldComputed, "Taxpayer's last name"),
        QF_FIELD(EFILE_NUM, Text, FieldComputed, "EFILE number"),
        QF_FLAG(NO_ONLINE_ACCESS, "Authorize without online access (paper form only)"),
    };
    return table;
}

TaxData_T1013New::TaxData_T1013New() : CFieldForm(KindForm, FORM_T1013, Fields(), "T1013 - Authorizing or Cancelling a Representative")
{
}

int TaxData_T1013New::hasSignDate() const
{
    return GetDate(SIGN_DATE).isValid() ? 1 : 0;
}

int TaxData_T1013New::getT1013XMLContent(QString& text, QMap<QString, QString>& keys) const
{
    // Cleared first so that the paper-only return of 10 below leaves an empty document instead of
    // the caller's old text.
    text.clear();
    if (GetInt(NO_ONLINE_ACCESS))
        return 10;
    QString sin;
    // Keeps digits only, so an entered "123 456 789" or "123-456-789" becomes "123456789".
    for (const QChar c : GetText(SIN))
        if (c.isDigit())
            sin += c;
    QString signDate, expiry;
    FormatQDate(signDate, GetDate(SIGN_DATE), 2);
    FormatQDate(expiry, GetDate(EXPIRY), 2);
    keys.insert(QStringLiteral("sin"), sin);
    keys.insert(QStringLiteral("firstname"), GetText(FIRST_NAME).trimmed());
    keys.insert(QStringLiteral("lastname"), GetText(LAST_NAME).trimmed());
    keys.insert(QStringLiteral("repid"), GetText(REP_ID).trimmed());
    keys.insert(QStringLiteral("repname"), GetText(REP_NAME).trimmed());
    // LEVEL stores the choice index, so the first choice "Level 1" (stored 0) is written as "1".
    keys.insert(QStringLiteral("level"), QString::number(GetInt(LEVEL) + 1));
    keys.insert(QStringLiteral("expirydate"), expiry);
    keys.insert(QStringLiteral("signdate"), signDate);
    keys.insert(QStringLiteral("efilerid"), GetText(EFILE_NUM).trimmed());
    // Built after every insert above, so it holds the part templates as well as the form's values,
    // keyed by std::string.
    CStringKeyMap filler;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        filler[it.key().toStdString()] = it.value();
    for (const char* part : {"t1013part1", "t1013part2", "t1013partend"}) {
        // An absent part reads as an empty template and still goes to the filler. The first
        // nonzero code stops the remaining parts and is returned.
        const int code = fillTemplateText(text, keys.value(QLatin1String(part)), filler);
        if (code != 0)
            return code;
    }
    return 0;
}

int TaxData_T1013New::Validate(int edition, QStringList& messages) const
{
    Q_UNUSED(edition);
    // Only the messages this call adds are counted, so a list that already holds messages from
    // other forms gives the right count.
    const int before = messages.size();
    if (!CheckSIN(GetText(SIN)))
        messages << QStringLiteral("T1013: the taxpayer's social insurance number is not valid.");
    if (GetText(REP_ID).trimmed().isEmpty())
        messages << QStringLiteral("T1013: please enter the representative's RepID or business number.");
    if (GetText(REP_NAME).trimmed().isEmpty())
        messages << QStringLiteral("T1013: please enter the representative's name.");
    if (!GetDate(SIGN_DATE).isValid())
        messages << QStringLiteral("T1013: please enter the date the taxpayer signed the authorization.");
    const QDate expiry = GetDate(EXPIRY);
    // The dates are compared only when both are valid, so a missing expiry raises no message here.
    if (expiry.isValid() && GetDate(SIGN_DATE).isValid() && expiry < GetDate(SIGN_DATE))
        messages << QStringLiteral("T1013: the expiry date comes before the date signed.");
    return messages.size() - before;
}
