#include "TaxData_T936New.h"

const FieldTable& TaxData_T936New::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(L_67650, "Field 67650 - Tax shelter deductions (lines 22400 and 23200)"),
        QF_AMT(L_67820, "Field 67820 - Carrying charges on tax shelters (lines 22100 and 23200)"),
        QF_AMT(L_67830, "Field 67830 - Rental and leasing losses from capital cost allowance (line 12600)"),
        QF_AMT(L_67840, "Field 67840 - Limited partnership losses (lines 12200, 22100 and 23200)"),
        QF_AMT(L_67860, "Field 67860 - Resource deductions (lines 22100, 22400 and 23200)"),
        QF_AMT(L_68080, "Other investment expenses (field 68080)"),
        QF_AMT(L_68100, "Other investment income (field 68100)"),
        QF_AMT(L_68110, "Other investment income reported at line 13000 (field 68110)"),
        QF_AMT(L_68140, "Capital gains from mutual funds and shares (field 68140)"),
        QF_AMT(L_68150, "Field 68150 - Capital gains from T3 slips (box 21)"),
        FieldDef{CNIL_PRIOR, FieldKind::Amount, quint8(FieldCarried), "Cumulative net investment loss at the end of 2024", nullptr, nullptr, 0.0},
        QF_AMTC(SCH3_TAXABLE, "Taxable capital gains (Schedule 3)"),
        QF_AMTC(SCH3_QSBC, "Gains on qualified small business corporation shares (Schedule 3)"),
        QF_AMTC(SCH3_QFFP, "Gains on qualified farm or fishing property (Schedule 3)"),
        QF_AMTC(SCH3_SLIPS, "Capital gains from T3, T4PS and T5013 slips (Schedule 3)"),
        QF_AMTC(RENTAL_LOSS, "Net rental loss (line 12600)"),
        QF_AMTC(RENTAL_INCOME, "Net rental income (line 12600)"),
        QF_AMTC(PARTNERSHIP_LOSS, "Net partnership loss (line 12200)"),
        QF_AMTC(PARTNERSHIP_INCOME, "Net partnership income (line 12200)"),
        QF_AMTC(NEGATIVE_INTEREST, "Negative interest and other investment income (line 12100)"),
        QF_AMTC(HALF_22400, "50% of the exploration and development expenses (line 22400)"),
        QF_AMTC(CARRYING_CHARGES, "Carrying charges and interest expenses (line 22100)"),
        QF_AMTC(INVESTMENT_INCOME, "Interest and taxable dividends (lines 12000 and 12100)"),
        QF_AMTC(T3_BOX21, "Capital gains from T3 slips (box 21)"),
        QF_AMTC(T3_BOX30, "Capital gains eligible for the deduction from T3 slips (box 30)"),
        QF_AMTC(EXPENSES, "Investment expenses for 2025"),
        QF_AMTC(INCOME, "Investment income for 2025"),
        QF_AMTC(CNIL, "Cumulative net investment loss"),
    };
    return table;
}

TaxData_T936New::TaxData_T936New() : CFieldForm(KindForm, FORM_T936, Fields(), "T936 - Calculation of Cumulative Net Investment Loss")
{
}
