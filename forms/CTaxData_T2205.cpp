/*
 * Declares the spousal RRSP, RRIF and SPP attribution form: identity fields, the spouse's
 * included, are marked computed; withdrawals, RRIF amounts and three years of spousal
 * contributions are entered; slip amounts, totals and the contributor's and annuitant's amounts
 * are marked computed.
 */
#include "CTaxData_T2205.h"

const FieldTable& CTaxData_T2205::Fields()
{
    // Slots follow declaration order within each kind, not id order: SLIP_AMOUNTS (id 24) gets
    // amount slot 0 and WITHDRAWAL (id 20) slot 1, so reordering these lines renumbers the slots.
    static const FieldTable table{
        QF_FIELD(FULL_NAME, Text, FieldComputed, "Name"),
        QF_FIELD(SIN, Text, FieldComputed, "Social insurance number"),
        QF_FIELD(TAX_YEAR, Text, FieldComputed, "Tax year"),
        QF_FIELD(SPOUSE_SIN, Text, FieldComputed, "Spouse's SIN"),
        QF_AMTC(SLIP_AMOUNTS, "Amounts from a spousal RRSP on T4RSP slips marked spousal (boxes 20, 22 and 26)"),
        QF_AMT(WITHDRAWAL, "Other amounts from a spousal RRSP or SPP included in your income"),
        QF_AMTC(RRSP_TOTAL, "Total amounts from a spousal RRSP or SPP"),
        QF_AMT(RRIF_RECEIVED, "Amounts received from a spousal RRIF (box 16 of T4RIF slips)"),
        QF_AMT(RRIF_MINIMUM, "Minimum amount of the spousal RRIF for 2025"),
        QF_AMTC(RRIF_EXCESS, "RRIF amounts above the minimum amount"),
        QF_AMT(CONTRIB_2023, "Spousal contributions in 2023"),
        QF_AMT(CONTRIB_2024, "Spousal contributions in 2024"),
        QF_AMT(CONTRIB_2025, "Spousal contributions in 2025"),
        QF_AMTC(CONTRIB_TOTAL, "Spousal contributions in 2023, 2024 and 2025"),
        QF_AMTC(RRSP_CONTRIBUTOR, "RRSP or SPP amounts included in the contributor's income"),
        QF_AMTC(INCOME_AMOUNT, "RRIF amounts included in the contributor's income"),
        QF_AMTC(CONTRIBUTOR_AMOUNT, "Amount included in the contributor's income"),
        QF_AMTC(ANNUITANT_AMOUNT, "Amount included in the annuitant's income"),
        QF_FIELD(SPOUSE_NAME, Text, FieldComputed, "Contributing spouse's name"),
    };
    return table;
}

CTaxData_T2205::CTaxData_T2205() : CFieldForm(KindForm, FORM_T2205, Fields(), "T2205 - Amounts from a Spousal or Common-law Partner RRSP, RRIF or SPP to Include in Income")
{
}
