#include "TaxData_T1032_New.h"

const FieldTable& TaxData_T1032_New::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_TEXT(SPOUSE_SIN, "Spouse's SIN"),
        QF_TEXT(ADDRESS, "Address"),
        FieldDef{ROLE, FieldKind::Int, quint8(FieldEntered), "Role", "Pensioner (transferring spouse)|Pension transferee", nullptr, 0.0},
        QF_FLAG(FLAG, "Elect to split pension income"),
        QF_AMT(SPLIT_AMOUNT, "Split amount"),
        QF_AMT(ELIGIBLE_PENSION, "Eligible pension income"),
        QF_AMT(VETERANS_BENEFIT, "Veterans benefit"),
        QF_AMT(ELIGIBLE_2, "Second eligible amount"),
        QF_AMT(TAX_DEDUCTED, "Tax deducted on pension"),
        QF_AMT(PENSIONER_TAX, "Pensioner's tax deducted"),
        QF_AMT(TRANSFEREE_TAX, "Transferee's tax deducted"),
        QF_AMTC(TRANSFEREE_PENSION, "Transferee pension amount"),
        QF_AMTC(TAX_TRANSFER, "Tax deducted transferred"),
        QF_AMTC(MAX_SPLIT, "Maximum split income"),
        QF_AMTC(L_5344, "Field 5344"),
        QF_AMT(L_68026, "Pension income reported on line 13000 (field 68026)"),
        QF_AMT(L_68040, "Income tax deducted on the pension income (field 68040)"),
        QF_AMT(L_68050, "Income tax deducted transferred (field 68050)"),
        QF_AMT(FURTHER_AMOUNT, "Pension income reported elsewhere than line 13000"),
    };
    return table;
}

TaxData_T1032_New::TaxData_T1032_New() : CFieldForm(KindForm, FORM_T1032, Fields(), "T1032 - Joint Election to Split Pension Income")
{
}

double TaxData_T1032_New::getF5344() const
{
    return GetAmount(L_5344);
}
