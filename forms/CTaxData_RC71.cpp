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
    };
    return table;
}

CTaxData_RC71::CTaxData_RC71() : CFieldForm(KindForm, FORM_RC71, Fields(), "RC71 - Discounting Return Form")
{
}
