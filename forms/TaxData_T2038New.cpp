#include "TaxData_T2038New.h"

const FieldTable& TaxData_T2038New::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(EXPENDITURES, "Qualified expenditures"),
        FieldDef{CARRIED, FieldKind::Amount, quint8(FieldCarried), "Unused credits from previous years", nullptr, nullptr, 0.0},
        QF_AMT(MIN_TAX, "Minimum tax amount"),
        QF_AMT(FED_TAX, "Basic federal tax"),
        QF_AMT(INPUT_1, "T1 input 1"),
        QF_AMT(INPUT_2, "T1 input 2"),
        QF_AMT(INPUT_3, "T1 input 3"),
        QF_AMT(INPUT_4, "T1 input 4"),
        QF_AMTC(LINE_C, "Credit before minimum tax (line C)"),
        QF_AMTC(LINE_D, "Credit after minimum tax (line D)"),
        QF_AMTC(CREDIT, "Investment tax credit (line 41200)"),
        QF_AMTC(REFUND, "Refund of investment tax credit (line 45400)"),
    };
    return table;
}

TaxData_T2038New::TaxData_T2038New() : CFieldForm(KindForm, FORM_T2038, Fields(), "T2038(IND) - Investment Tax Credit")
{
}
