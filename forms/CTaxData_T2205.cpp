#include "CTaxData_T2205.h"

const FieldTable& CTaxData_T2205::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_TEXT(TAX_YEAR, "Tax year"),
        QF_TEXT(SPOUSE_SIN, "Spouse's SIN"),
        QF_AMT(WITHDRAWAL, "Amount withdrawn"),
        QF_AMT(CONTRIB_2023, "Spousal contributions in 2023"),
        QF_AMT(CONTRIB_2024, "Spousal contributions in 2024"),
        QF_AMT(CONTRIB_2025, "Spousal contributions in 2025"),
        QF_AMTC(CONTRIBUTOR_AMOUNT, "Amount included in the contributor's income"),
        QF_AMTC(ANNUITANT_AMOUNT, "Amount included in the annuitant's income"),
        QF_AMTC(RESULT_3, "Working amount"),
        QF_FIELD(SPOUSE_NAME, Text, FieldComputed, "Contributing spouse's name"),
        QF_AMTC(INCOME_AMOUNT, "Attributed amount that is pension income"),
    };
    return table;
}

CTaxData_T2205::CTaxData_T2205() : CFieldForm(KindForm, FORM_T2205, Fields(), "T2205 - Amounts from a Spousal or Common-law Partner RRSP, RRIF or SPP to Include in Income")
{
}
