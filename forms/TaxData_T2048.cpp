#include "TaxData_T2048.h"

const FieldTable& TaxData_T2048::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(AMOUNT, "Taxable capital gains on the qualifying business transfer"),
        QF_AMT_INIT(ALLOCATED, "Part of the 10,000,000 exemption allocated to you", 10000000.0),
        QF_AMTC(NET_GAINS, "Taxable capital gains of the year (line 12700)"),
        QF_AMTC(NET_CAPITAL_LOSSES, "Net capital losses of other years (line 25300)"),
        QF_AMTC(ABIL, "Allowable business investment losses (line 21700)"),
        QF_AMTC(ANNUAL_LIMIT, "Net taxable capital gains less losses"),
        QF_AMTC(L_25395, "Capital gains exemption on qualifying business transfers"),
    };
    return table;
}

TaxData_T2048::TaxData_T2048() : CFieldForm(KindForm, FORM_T2048, Fields(), "T2048 - Capital Gains Deferral for Qualifying Cooperative Conversions")
{
}
