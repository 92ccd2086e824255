/*
 * Declares the fields of the discounting return form and reads three of them back: the discounter
 * code, the e-signature flag and the signing moment built from the date and time fields. Name, SIN
 * and the expected refund are marked computed; the rest are entered.
 */
#include "CTaxData_RC71.h"

const FieldTable& CTaxData_RC71::Fields()
{
    static const FieldTable table{
        QF_FIELD(FULL_NAME, Text, FieldComputed, "Name"),
        QF_FIELD(SIN, Text, FieldComputed, "Social insurance number"),
        QF_TEXT(BUSINESS_NAME, "Discounter's business name"),
        QF_TEXT(DISCOUNTER_CODE, "Discounter code"),
        QF_TEXT(BUSINESS_ADDRESS, "Discounter's address"),
        QF_TEXT(BUSINESS_PHONE, "Discounter's telephone"),
        QF_AMTC(REFUND, "Expected refund"),
        QF_AMT(AMOUNT_PAID, "Amount paid to the client"),
        QF_TEXT(SIGNATURE_ID, "E-signature request id"),
        QF_FLAG(ESIGNED, "Signed electronically"),
        QF_DATE(SIGN_DATE, "Date signed"),
        QF_TEXT(SIGN_TIME, "Time signed"),
        QF_TEXT(FORM_NUMBER, "RC71 form number (eight characters)"),
    };
    return table;
}

CTaxData_RC71::CTaxData_RC71() : CFieldForm(KindForm, FORM_RC71, Fields(), "RC71 - Discounting Return Form")
{
}

QString CTaxData_RC71::discounterRegistrationNumber() const
{
    // Surrounding blanks are dropped, so an entry of "  X1 " gives "X1".
    return GetText(DISCOUNTER_CODE).trimmed();
}

bool CTaxData_RC71::isESigned() const
{
    // Any non-zero stored value counts as signed.
    return GetInt(ESIGNED) != 0;
}

QDateTime CTaxData_RC71::eSignatureTime() const
{
    return signatureMoment(GetDate(SIGN_DATE), GetText(SIGN_TIME));
}
