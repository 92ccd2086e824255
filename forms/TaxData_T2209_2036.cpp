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
    };
    return table;
}

TaxData_T2209_2036::TaxData_T2209_2036() : CFieldForm(KindForm, FORM_T2209, Fields(), "T2209 - Federal Foreign Tax Credits")
{
}
