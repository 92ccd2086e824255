#include "TaxData_RC269.h"

const FieldTable& TaxData_RC269::Fields()
{
    // After the name and SIN, the rows follow the header's ids in order, 800 to 810 and then 900
    // to 902.
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMTC(PENSIONABLE_EARNINGS, "Pensionable earnings (Schedule 8 or RC381)"),
        QF_AMTC(SECOND_PENSIONABLE_EARNINGS, "Second pensionable earnings (RC381)"),
        QF_AMTC(SCH8_AMOUNT, "Contributions on the pensionable earnings (Schedule 8 or RC381)"),
        QF_AMTC(CPP_1, "Base CPP or QPP contributions (line 30800)"),
        QF_AMTC(CPP_2, "Enhanced CPP or QPP contributions (line 22215)"),
        QF_AMTC(CPP_3, "CPP or QPP on self-employment (line 31000)"),
        QF_AMTC(CPP_4, "CPP or QPP on self-employment (line 22200)"),
        QF_AMT(CONTRIBUTIONS, "Contributions to the foreign pension plan"),
        QF_AMT(SOCIAL_SECURITY, "Contributions to the foreign social security arrangement"),
        QF_AMT(COMPENSATION, "Compensation from the services rendered while a member"),
        QF_AMT(IN_BOX_20, "Contributions already reported in box 20 of the T4 slips"),
        QF_AMTC(DEDUCTION, "Deduction"),
        QF_AMTC(PENSION_ADJUSTMENT, "Pension adjustment"),
        QF_AMTC(DEDUCTION_IN_20700, "Part of the deduction already in line 20700"),
    };
    return table;
}

TaxData_RC269::TaxData_RC269() : CFieldForm(KindForm, FORM_RC269, Fields(), "RC269 - Employee Contributions to a Foreign Pension Plan or Social Security Arrangement")
{
}
