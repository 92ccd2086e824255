#include "TaxData_T691New.h"

const FieldTable& TaxData_T691New::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(INPUT_1, "Input 1"),
        QF_AMT(INPUT_2, "Input 2"),
        QF_AMT(INPUT_3, "Input 3"),
        QF_AMT(INPUT_4, "Input 4"),
        QF_AMT(INPUT_5, "Input 5"),
        QF_AMT(INPUT_6, "Input 6"),
        QF_AMT(INPUT_7, "Input 7"),
        QF_AMT(INPUT_8, "Input 8"),
        QF_AMT(INPUT_9, "Input 9"),
        QF_AMT(INPUT_10, "Input 10"),
        QF_AMT(INPUT_11, "Input 11"),
        QF_AMT(INPUT_12, "Input 12"),
        QF_AMT(INPUT_13, "Input 13"),
        QF_AMT(INPUT_14, "Input 14"),
        QF_AMT(INPUT_15, "Input 15"),
        QF_AMT(L_67820, "Carrying charges on tax shelters (line 6782)"),
        QF_AMT(L_6783, "Rental and leasing losses from CCA (line 6783)"),
        QF_AMT(L_6784, "Limited partnership losses (line 6784)"),
        QF_AMT(L_6786, "Resource deductions and depletion (line 6786)"),
        QF_AMT(L_67922, "Net capital losses of other years (field 67922)"),
        QF_AMT(L_67924, "Carrying charges on certain investments (field 67924)"),
        QF_AMT(L_67926, "Employment expenses (field 67926)"),
        QF_AMTC(MIN_TAX_APPLIES, "Minimum tax that applies"),
        QF_AMTC(RESULT_2, "Minimum tax result 2"),
        QF_AMTC(RESULT_3, "Minimum tax result 3"),
        QF_AMTC(CARRYOVER, "Minimum tax carryover"),
        QF_AMTC(RESULT, "Additional tax from minimum tax"),
        QF_AMTC(FOREIGN_TAX_1, "Foreign non-business income (T2209)"),
        QF_AMTC(FOREIGN_TAX_2, "Foreign non-business income tax paid (T2209)"),
        QF_AMTC(FOREIGN_CREDIT, "Federal foreign tax credit"),
        QF_AMTC(ADJUSTED_NET_INCOME, "Adjusted net income for minimum tax"),
        QF_FIELD(FIRST_TRIGGER, Int, FieldComputed, "Rental or resource losses call for minimum tax"),
        QF_FIELD(SECOND_TRIGGER, Int, FieldComputed, "Deductions or capital gains call for minimum tax"),
    };
    return table;
}

TaxData_T691New::TaxData_T691New() : CFieldForm(KindForm, FORM_T691, Fields(), "T691 - Alternative Minimum Tax")
{
}
