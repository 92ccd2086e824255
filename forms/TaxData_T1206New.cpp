/*
 * Defines the T1206 tax-on-split-income form: a static field table of entered split-income
 * amounts, including fields 68330, 68340 and 68360, and computed results. The constructor
 * registers the table with CFieldForm.
 */
#include "TaxData_T1206New.h"

const FieldTable& TaxData_T1206New::Fields()
{
    // L_40424 uses its own number as its id, while the other results take ids 21 to 23 and 900 to
    // 902.
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(SPLIT_INCOME, "Split income"),
        QF_AMTC(NET_INCOME, "Net income"),
        QF_AMTC(TOTAL_INCOME, "Total income (line 15000)"),
        QF_AMTC(TAXABLE_INCOME, "Taxable income (line 26000)"),
        QF_AMT(RESERVED_3, "T1 input 3"),
        QF_AMT(L_68330, "Split income: taxable dividends (field 68330)"),
        QF_AMT(L_68340, "Split income: other than eligible dividends (field 68340)"),
        QF_AMT(L_68360, "Split income deducted on line 23200 (field 68360)"),
        QF_AMTC(L_40424, "Federal tax on split income"),
        QF_AMTC(TAXED_SPLIT_INCOME, "Split income subject to the tax"),
        QF_AMTC(NET_INCOME_WITHOUT_SPLIT, "Net income without the split income"),
        QF_AMTC(TAX_ON_SPLIT_INCOME, "Federal tax on split income at the top rate"),
    };
    return table;
}

TaxData_T1206New::TaxData_T1206New() : CFieldForm(KindForm, FORM_T1206, Fields(), "T1206 - Tax on Split Income")
{
}
