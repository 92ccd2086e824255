#include "TaxData_T657New.h"

const FieldTable& TaxData_T657New::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(TAXABLE_GAINS, "Other taxable capital gains eligible for the deduction (T3 and T5013 slips)"),
        QF_AMT(CUMULATIVE_LIMIT, "Annual gains limits of 1985 to 2024"),
        FieldDef{PREVIOUS_CLAIMS, FieldKind::Amount, quint8(FieldCarried), "Capital gains deduction claimed in previous years", nullptr, nullptr, 0.0},
        QF_AMTC(SCH3_GAINS, "Net taxable capital gains of the year (Schedule 3)"),
        QF_AMTC(SCH3_ELIGIBLE, "Gains on qualified property (Schedule 3 lines 10600 and 10700)"),
        QF_AMTC(T2017_RESERVE, "Reserves on qualified property brought into income (T2017)"),
        QF_AMTC(T2048_DEDUCTION, "Capital gains exemption on a business transfer (T2048)"),
        QF_AMTC(CNIL, "Cumulative net investment loss at the end of 2025 (T936)"),
        QF_AMTC(NET_CAPITAL_LOSSES, "Net capital losses of other years (line 25300)"),
        QF_AMTC(ABIL, "Allowable business investment losses (line 21700)"),
        QF_AMTC(ELIGIBLE_GAINS, "Taxable capital gains on qualified property"),
        QF_AMTC(ANNUAL_LIMIT, "Annual gains limit"),
        QF_AMTC(CUMULATIVE_RESULT, "Cumulative gains limit"),
        QF_AMTC(UNUSED_LIMIT, "Unused lifetime limit"),
        QF_AMTC(L_25400, "Capital gains deduction"),
    };
    return table;
}

TaxData_T657New::TaxData_T657New() : CFieldForm(KindForm, FORM_T657, Fields(), "T657 - Calculation of Capital Gains Deduction")
{
}
