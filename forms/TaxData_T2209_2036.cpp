#include "TaxData_T2209_2036.h"

const FieldTable& TaxData_T2209_2036::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(FOREIGN_NONBUSINESS_INCOME, "Foreign non-business income"),
        QF_AMT(FOREIGN_NONBUSINESS_TAX, "Foreign non-business income tax paid"),
        QF_AMT(FOREIGN_BUSINESS_INCOME, "Foreign business income"),
        QF_AMT(FOREIGN_BUSINESS_TAX, "Foreign business income tax paid"),
        QF_AMT(NET_INCOME, "Net income"),
        QF_AMT(BASIC_FED_TAX, "Basic federal tax"),
        QF_AMTC(CREDIT, "Federal foreign tax credit (line 40500)"),
        QF_AMTC(ADJUSTMENT, "Foreign tax adjustment"),
        QF_AMTC(NONBUSINESS_CREDIT, "Federal foreign tax credit on non-business income"),
        QF_FLAG(OWN_INCOME_FLAG, "Use the net income entered on this form"),
        QF_AMTC(INCOME, "Income for the credit"),
        QF_AMTC(TAX_AFTER_CREDITS, "Basic federal tax after credits"),
        QF_AMTC(TAX, "Federal tax"),
        QF_AMTC(MIN_TAX_VALUE_1, "Foreign non-business income (minimum tax)"),
        QF_AMTC(MIN_TAX_VALUE_2, "Foreign non-business income tax paid (minimum tax)"),
        QF_AMTC(MIN_TAX_NET_INCOME_COLUMN, "Net income (minimum tax column)"),
        QF_AMTC(MIN_TAX_NET_INCOME, "Net income for minimum tax"),
    };
    return table;
}

TaxData_T2209_2036::TaxData_T2209_2036() : CFieldForm(KindForm, FORM_T2209, Fields(), "T2209 - Federal Foreign Tax Credits")
{
}
