/*
 * Defines the T1172 form for additional tax on RESP accumulated income payments. It holds identity
 * and province fields, two No/Yes choices, entered amounts under fields 68270 and 68280, and four
 * computed results with ids 900 to 903.
 */
#include "TaxData_T1172New.h"

const FieldTable& TaxData_T1172New::Fields()
{
    // The No|Yes choices store indexes, so "Yes" is 1. The province list puts "None" at index 0
    // and Alberta at 1.
    static const FieldTable table{
        QF_TEXT(FIRST_NAME, "First name"),
        QF_TEXT(LAST_NAME, "Last name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_TEXT(ADDRESS, "Address"),
        FieldDef{PROVINCE, FieldKind::Int, quint8(FieldEntered), "Province or territory", "None|Alberta|British Columbia|Manitoba|New Brunswick|Newfoundland and Labrador|Nova Scotia|Northwest Territories|Nunavut|Ontario|Prince Edward Island|Quebec|Saskatchewan|Yukon", nullptr, 0.0},
        QF_AMTC(AIP, "Accumulated income payments (T4A box 040)"),
        FieldDef{CHOICE_1, FieldKind::Int, quint8(FieldEntered), "Payments were transferred to an RDSP", "No|Yes", nullptr, 0.0},
        FieldDef{CHOICE_2, FieldKind::Int, quint8(FieldEntered), "Resident of Quebec", "No|Yes", nullptr, 0.0},
        QF_AMT(L_68270, "Other accumulated income payments received (field 68270)"),
        QF_AMT(L_68280, "Accumulated income payments transferred to an RRSP, SPP or RDSP (field 68280)"),
        QF_AMTC(SUBJECT_TO_TAX, "Accumulated income payments subject to the tax"),
        QF_AMTC(ADDITIONAL_TAX, "Additional tax"),
        QF_AMTC(ADDITIONAL_TAX_QUEBEC, "Additional tax (Quebec resident)"),
        QF_AMTC(ADDITIONAL_TAX_OTHER, "Additional tax (other)"),
    };
    return table;
}

TaxData_T1172New::TaxData_T1172New() : CFieldForm(KindForm, FORM_T1172, Fields(), "T1172 - Additional Tax on Accumulated Income Payments from RESPs")
{
}
