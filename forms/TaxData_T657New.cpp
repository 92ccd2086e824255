#include "TaxData_T657New.h"

const FieldTable& TaxData_T657New::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(TAXABLE_GAINS, "Taxable capital gains eligible"),
        QF_AMT(CUMULATIVE_LIMIT, "Cumulative gains limit"),
        FieldDef{PREVIOUS_CLAIMS, FieldKind::Amount, quint8(FieldCarried), "Capital gains deduction claimed in previous years", nullptr, nullptr, 0.0},
        QF_AMTC(L_25400, "Capital gains deduction"),
    };
    return table;
}

TaxData_T657New::TaxData_T657New() : CFieldForm(KindForm, FORM_T657, Fields(), "T657 - Calculation of Capital Gains Deduction")
{
}
