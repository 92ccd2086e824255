/*
 * Holds the pre-authorized debit agreement (T185) and turns it into the debit part of an
 * electronic filing. ValidatePAD checks the bank numbers, amount and debit date, and reports each
 * problem it finds. getT185PadXMLContent fills an XML template with the same five values and
 * builds a summary line for display. The XML step checks nothing itself, so values that fail
 * ValidatePAD reach the template unchanged.
 */
#include "TaxData_T185.h"
#include "Amounts.h"

#include <TemplateFiller.h>
#include <VelkorUtils.h>

const FieldTable& TaxData_T185::Fields()
{
    static const FieldTable table{
        QF_FIELD(FULL_NAME, Text, FieldComputed, "Name"),
        QF_FIELD(SIN, Text, FieldComputed, "Social insurance number"),
        QF_DATE(DATE, "Date"),
        QF_TEXT(BRANCH, "Branch number"),
        QF_TEXT(INSTITUTION, "Institution number"),
        QF_TEXT(ACCOUNT, "Account number"),
        QF_AMT(AMOUNT, "Amount"),
        QF_DATE(DEBIT_DATE, "Date of the debit"),
        QF_TEXT(CONFIRMATION, "Confirmation number"),
        QF_TEXT(NOTE, "Note"),
        QF_FIELD(BUSINESS_NAME, Text, FieldComputed, "Preparer's business name"),
        QF_FIELD(EFILE_NUM, Text, FieldComputed, "EFILE number"),
        QF_FIELD(EFILER_PASSWORD, Text, FieldComputed | FieldNotSaved, "EFILE password"),
        QF_FIELD(SOFTWARE_CODE, Text, FieldComputed, "Software code"),
        QF_INT(OVERRIDE, "Enter the debit amount by hand"),
    };
    return table;
}

TaxData_T185::TaxData_T185() : CFieldForm(KindForm, FORM_T185, Fields(), "T185 - Pre-Authorized Debit Agreement")
{
}

// Appends to messages without clearing them, and returns the number of problems counted.
int TaxData_T185::ValidatePAD(int edition, QStringList& messages) const
{
    int n = 0;
    for (int id : {BRANCH, INSTITUTION, ACCOUNT})
        if (GetText(id).trimmed().isEmpty())
            ++n;
    // All three blank checks share one message, but each blank field adds one to n: all three
    // blank gives n = 3 with a single message.
    if (n)
        messages << QStringLiteral("Please enter the branch, institution and account numbers of the pre-authorized debit.");
    // True for a blank value, which is already counted above. Otherwise true only for a string
    // made entirely of digits with a length from `from` to `to`: "1234a" fails the digit test and
    // "0012" fails a 5-digit length.
    const auto digitsOfLength = [this](int id, int from, int to) {
        const QString t = GetText(id).trimmed();
        if (t.isEmpty())
            return true; // reported above
        if (t.size() < from || t.size() > to)
            return false;
        for (const QChar c : t)
            if (!c.isDigit())
                return false;
        return true;
    };
    // The branch must be exactly 5 digits, the institution exactly 3 and the account 7 to 12; each
    // failure adds its own message and one to n.
    const struct {
        int id;
        int from;
        int to;
        const char* text;
    } numbers[] = {
        {BRANCH, 5, 5, "The branch number of the pre-authorized debit must be 5 digits."},
        {INSTITUTION, 3, 3, "The institution number of the pre-authorized debit must be 3 digits."},
        {ACCOUNT, 7, 12, "The account number of the pre-authorized debit must be 7 to 12 digits."},
    };
    for (const auto& number : numbers) {
        if (!digitsOfLength(number.id, number.from, number.to)) {
            messages << QString::fromLatin1(number.text);
            ++n;
        }
    }
    // A zero or negative amount fails the Amounts::IsPositive test.
    if (!Amounts::IsPositive(GetAmount(AMOUNT))) {
        messages << QStringLiteral("Please enter the amount of the pre-authorized debit.");
        ++n;
    }
    if (!GetDate(DEBIT_DATE).isValid()) {
        messages << QStringLiteral("Please enter the date of the pre-authorized debit.");
        ++n;
    }
    return n;
}

int TaxData_T185::getT185PadXMLContent(QString& xml, QString& label) const
{
    // Both outputs start empty, so nothing from an earlier call remains.
    xml.clear();
    label.clear();
    QString date;
    FormatQDate(date, GetDate(DEBIT_DATE), 2);
    // Two decimals without grouping: 1234.5 becomes "1234.50".
    const QString amount = QString::number(GetAmount(AMOUNT), 'f', 2);
    CStringKeyMap keys;
    keys["paddate"] = date;
    keys["padamount"] = amount;
    keys["padbank"] = GetText(INSTITUTION).trimmed();
    keys["padbranch"] = GetText(BRANCH).trimmed();
    keys["padaccount"] = GetText(ACCOUNT).trimmed();
    // The filler's code is returned as is; the label below is built whatever that code is.
    const int code = processTemplatePart(xml, QStringLiteral(":/net/net/t183padpart1.xmt"), keys, 64);
    // %1 to %5 take the amount, date, account, institution and branch in that order, using the
    // trimmed values already placed in keys.
    label = QStringLiteral("Pre-authorized debit of $%1 on %2 from account %3 (institution %4, branch %5).")
                .arg(amount, date, keys["padaccount"], keys["padbank"], keys["padbranch"]);
    return code;
}
