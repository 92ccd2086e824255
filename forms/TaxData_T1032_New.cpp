/*
 * Defines the T1032 pension-split election form: its static field table, the constructor that
 * registers that table with CFieldForm, and getF5344, which returns the amount stored under
 * L_5344. The table mixes entered amounts with fields flagged FieldComputed. It also holds L_
 * fields whose ids equal the field numbers in their labels.
 */
#include "TaxData_T1032_New.h"

const FieldTable& TaxData_T1032_New::Fields()
{
    // Built once and shared. Ids come from the header's enum, so the listed order need not follow
    // the id values; FULL_NAME (4) comes before SIN (3).
    static const FieldTable table{
        QF_FIELD(FULL_NAME, Text, FieldOwn, "Name"),
        QF_FIELD(SIN, Text, FieldOwn, "Social insurance number"),
        QF_FIELD(SPOUSE_SIN, Text, FieldOwn, "Spouse's SIN"),
        QF_FIELD(ADDRESS, Text, FieldOwn, "Address"),
        FieldDef{ROLE, FieldKind::Int, quint8(FieldOwn), "Role", "Pensioner (transferring spouse)|Pension transferee", nullptr, 0.0},
        QF_FLAG(FLAG, "Elect to split pension income"),
        QF_AMT(SPLIT_AMOUNT, "Split amount"),
        QF_AMT(ELIGIBLE_PENSION, "Eligible pension income"),
        QF_AMT(VETERANS_BENEFIT, "Veterans benefit"),
        QF_AMT(ELIGIBLE_2, "Second eligible amount"),
        QF_AMT(TAX_DEDUCTED, "Tax deducted on pension"),
        QF_FIELD(PENSIONER_TAX, Amount, FieldOwn | FieldComputed, "Pensioner's tax deducted"),
        QF_FIELD(TRANSFEREE_TAX, Amount, FieldOwn | FieldComputed, "Transferee's tax deducted"),
        QF_AMTC(TRANSFEREE_PENSION, "Transferee pension amount"),
        QF_AMTC(TAX_TRANSFER, "Tax deducted transferred"),
        QF_AMTC(MAX_SPLIT, "Maximum split income"),
        QF_AMTC(L_5344, "Field 5344 - Split-pension amount"),
        QF_AMTC(PENSIONER_PENSION, "Pensioner pension amount"),
        QF_FIELD(PENSIONER_FIRST_NAME, Text, FieldComputed, "Pensioner's first name"),
        QF_FIELD(PENSIONER_LAST_NAME, Text, FieldComputed, "Pensioner's last name"),
        QF_FIELD(PENSIONER_SIN, Text, FieldComputed, "Pensioner's SIN"),
        QF_FIELD(PENSIONER_AGE, Int, FieldComputed, "Pensioner's age"),
        QF_FIELD(PENSIONER_ADDRESS, Text, FieldComputed, "Pensioner's address"),
        QF_FIELD(PENSIONER_FURTHER, Text, FieldComputed, "Pensioner's telephone"),
        QF_FIELD(TRANSFEREE_FIRST_NAME, Text, FieldComputed, "Transferee's first name"),
        QF_FIELD(TRANSFEREE_LAST_NAME, Text, FieldComputed, "Transferee's last name"),
        QF_FIELD(TRANSFEREE_SIN, Text, FieldComputed, "Transferee's SIN"),
        QF_FIELD(TRANSFEREE_AGE, Int, FieldComputed, "Transferee's age"),
        QF_FIELD(TRANSFEREE_ADDRESS, Text, FieldComputed, "Transferee's address"),
        QF_FIELD(TRANSFEREE_FURTHER, Text, FieldComputed, "Transferee's telephone"),
        QF_AMTC(TRANSFEREE_OWN_PENSION, "Transferee's own eligible pension income"),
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
    // Nothing is recomputed here; the result is whatever was last stored in L_5344.
    return GetAmount(L_5344);
}
