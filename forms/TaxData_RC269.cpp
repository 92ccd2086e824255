#include "TaxData_RC269.h"

const FieldTable& TaxData_RC269::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(PENSIONABLE_EARNINGS, "Pensionable earnings"),
        QF_AMT(INPUT_2, "Input 2"),
        QF_AMT(SCH8_AMOUNT, "Schedule 8 amount"),
        QF_AMT(CPP_1, "CPP amount 1"),
        QF_AMT(CPP_2, "CPP amount 2"),
        QF_AMT(CPP_3, "CPP amount 3"),
        QF_AMT(CPP_4, "CPP amount 4"),
        QF_AMT(CONTRIBUTIONS, "Contributions to the foreign plan"),
        QF_AMTC(RESULT_1, "Pension deduction"),
        QF_AMTC(RESULT_2, "Result 2"),
        QF_AMTC(RESULT_3, "Result 3"),
    };
    return table;
}

TaxData_RC269::TaxData_RC269() : CFieldForm(KindForm, FORM_RC269, Fields(), "RC269 - Employee Contributions to a Foreign Pension Plan or Social Security Arrangement")
{
}
