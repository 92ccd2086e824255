/*
 * The GST370 field table holds identity and tax-year texts marked as computed, two entered expense
 * amounts, a rate choice and two rebate amounts. The class adds nothing else to CFieldForm.
 */
#include "CTaxData_GST370.h"

const FieldTable& CTaxData_GST370::Fields()
{
    static const FieldTable table{
        QF_FIELD(FULL_NAME, Text, FieldComputed, "Name"),
        QF_FIELD(SIN, Text, FieldComputed, "Social insurance number"),
        QF_FIELD(FIRST_NAME, Text, FieldComputed, "First name"),
        QF_FIELD(LAST_NAME, Text, FieldComputed, "Last name"),
        FieldDef{TAX_YEAR, FieldKind::Text, quint8(FieldComputed), "Tax year", nullptr, nullptr, 0.0},
        QF_AMT(ELIGIBLE_EXPENSES, "Eligible expenses other than capital cost allowance (tax included)"),
        QF_AMT(CCA_EXPENSES, "Eligible capital cost allowance (tax included)"),
        QF_AMTC(REBATE_CCA, "Part of the rebate for capital cost allowance"),
        FieldDef{RATE_CODE, FieldKind::Int, quint8(FieldEntered), "Rate", "5%|13%|14%|15%", nullptr, 0.0},
        QF_AMTC(L_45700, "Employee and partner GST/HST rebate"),
    };
    return table;
}

CTaxData_GST370::CTaxData_GST370() : CFieldForm(KindForm, FORM_GST370, Fields(), "GST370 - Employee and Partner GST/HST Rebate Application")
{
}
