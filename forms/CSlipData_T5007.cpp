/*
 * The T5007 field table holds two amount boxes, a province choice, an Indian Act exemption flag
 * and the Manitoba ratio amount. It is built once and shared.
 */
#include "CSlipData_T5007.h"

const FieldTable& CSlipData_T5007::Fields()
{
    static const FieldTable table{
        QF_TEXT(PAYER_NAME, "Payer name"),
        QF_AMT(BOX_10, "Box 10 - Workers' compensation benefits"),
        QF_AMT(BOX_11, "Box 11 - Social assistance payments"),
        FieldDef{PROVINCE, FieldKind::Int, quint8(FieldEntered), "Province", "None|Alberta|British Columbia|Manitoba|New Brunswick|Newfoundland and Labrador|Nova Scotia|Northwest Territories|Nunavut|Ontario|Prince Edward Island|Quebec|Saskatchewan|Yukon", nullptr, 0.0},
        QF_FLAG(FLAG_EXEMPT, "Benefits are exempt under the Indian Act"),
        FieldDef{RATIO, FieldKind::Amount, quint8(FieldEntered), "Manitoba ratio amount", nullptr, nullptr, 1.0},
    };
    return table;
}

CSlipData_T5007::CSlipData_T5007() : CSlipForm(KindSlip, SLIP_T5007, Fields(), "T5007 - Statement of Benefits")
{
}
