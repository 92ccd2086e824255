/*
 * Defines the T183 electronic-filing authorization as a field table and reads its signature state.
 * Identity, address, phone, preparer, software and return-total fields are marked computed. The
 * review answers, signing date and time, signed value, document control number and preparer
 * authorization are entered. The accessors read SIGN_DATE, SIGN_TIME, SIGNED and DCN straight from
 * the stored values.
 */
#include "TaxData_T183New.h"

const FieldTable& TaxData_T183New::Fields()
{
    // PRE_ASSESSMENT, POST_ASSESSMENT and PREPARER_AUTHORISED store the index into their option
    // list: 0 means not answered, 1 yes and 2 no.
    static const FieldTable table{
        QF_FIELD(FULL_NAME, Text, FieldComputed, "Name"),
        QF_FIELD(SIN, Text, FieldComputed, "Social insurance number"),
        QF_FIELD(BUSINESS_NAME, Text, FieldComputed, "Preparer's business name"),
        QF_TEXT(EFILE_NUM, "EFILE number"),
        FieldDef{PRE_ASSESSMENT, FieldKind::Int, quint8(FieldEntered), "Pre-assessment review", "Not answered|Yes|No", nullptr, 0.0},
        FieldDef{POST_ASSESSMENT, FieldKind::Int, quint8(FieldEntered), "Post-assessment review", "Not answered|Yes|No", nullptr, 0.0},
        QF_DATE(SIGN_DATE, "Date signed"),
        QF_TEXT(SIGN_TIME, "Time signed"),
        QF_INT(SIGNED, "Signed"),
        QF_TEXT(SIGNATURE_ID, "E-signature request id"),
        QF_TEXT(DCN, "Document control number"),
        QF_TEXT(CONTACT, "Contact for signature"),
        QF_FIELD(ADDRESS, Text, FieldComputed, "Address"),
        QF_FIELD(PHONE, Text, FieldComputed, "Telephone number"),
        QF_AMTC(TOTAL_INCOME, "Total income (line 15000)"),
        QF_AMTC(TAXABLE_INCOME, "Taxable income (line 26000)"),
        QF_AMTC(NET_FEDERAL_TAX, "Net federal tax (line 42000)"),
        QF_FIELD(DIRECT_DEPOSIT, Int, FieldComputed, "Refund by direct deposit"),
        QF_AMTC(REFUND, "Refund"),
        QF_AMTC(BALANCE, "Balance owing"),
        QF_FIELD(REFILING, Int, FieldComputed, "Re-filed return"),
        QF_FIELD(TAXPAYER_EMAIL, Text, FieldComputed, "Taxpayer's e-mail address"),
        QF_TEXT(REP_ID, "Representative identifier (RepID)"),
        QF_FIELD(EFILER_PASSWORD, Text, FieldComputed | FieldNotSaved, "EFILE password"),
        QF_FIELD(SOFTWARE_CODE, Text, FieldComputed, "Software code"),
        FieldDef{PREPARER_AUTHORISED, FieldKind::Int, quint8(FieldEntered), "The preparer may represent the taxpayer for this return", "Not answered|Yes|No", nullptr, 0.0},
        QF_DATE(AUTHORISATION_EXPIRY, "Authorisation expiry date"),
    };
    return table;
}

TaxData_T183New::TaxData_T183New() : CFieldForm(KindForm, FORM_T183, Fields(), "T183 - Information Return for Electronic Filing of an Individual's Return")
{
}

// Returns 1 or 0 rather than bool; only the date counts, so a signing time without a date still
// gives 0.
int TaxData_T183New::hasSignDate() const
{
    return GetDate(SIGN_DATE).isValid() ? 1 : 0;
}

QString TaxData_T183New::getDCN() const
{
    return GetText(DCN);
}

// Any non-zero SIGNED value counts as signed, whether or not a signing date was entered.
bool TaxData_T183New::isESigned() const
{
    return GetInt(SIGNED) != 0;
}

// Reads both the date and the time text at call time, so the result follows later edits to either
// field.
QDateTime TaxData_T183New::eSignatureTime() const
{
    return signatureMoment(GetDate(SIGN_DATE), GetText(SIGN_TIME));
}
