/*
 * Lists the general wizard fields: five integer answers, the instalments paid, four general
 * amounts and two donation amounts. It passes that table to CFieldForm as a KindWizard record of
 * type WIZ_GENERAL. The table is a function-local static, built once on the first call.
 */
#include "TaxData_Wizard_General.h"

const FieldTable& TaxData_Wizard_General::Fields()
{
    static const FieldTable table{
        QF_INT(ANSWER_1, "Answer 1"),
        QF_INT(ANSWER_2, "Answer 2"),
        QF_INT(ANSWER_3, "Answer 3"),
        QF_INT(ANSWER_4, "Answer 4"),
        QF_INT(ANSWER_5, "Answer 5"),
        QF_AMT(INSTALMENTS, "Instalments paid"),
        QF_AMT(FURTHER_1, "General value 1"),
        QF_AMT(FURTHER_2, "General value 2"),
        QF_AMT(FURTHER_3, "General value 3"),
        QF_AMT(FURTHER_4, "General value 4"),
        QF_AMT(SCH9_AMOUNT_1, "Donations made in 2025"),
        QF_AMT(SCH9_AMOUNT_2, "Donations carried forward"),
    };
    return table;
}

TaxData_Wizard_General::TaxData_Wizard_General() : CFieldForm(KindWizard, WIZ_GENERAL, Fields(), "General Questions")
{
}
