/*
 * Declares the T1212 deferred security option benefits form as one field table and gives callers
 * field 67910. The table runs from last year's carried balance, through the benefits deferred and
 * included this year, to field 67910 and the closing balance.
 */
#include "TaxData_T1212New.h"

// Built once as a function-local static and returned by reference, so every instance shares the
// one table the constructor passes to CFieldForm.
const FieldTable& TaxData_T1212New::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        FieldDef{DEFERRED_BALANCE, FieldKind::Amount, quint8(FieldCarried), "Deferred benefits balance from last year", nullptr, nullptr, 0.0},
        QF_AMT(DEFERRED_THIS_YEAR, "Benefits deferred this year"),
        QF_AMT(DISPOSED, "Benefits included this year"),
        QF_AMT(L_65210, "Deferred amount of property disposed of in 2025 (field 65210)"),
        FieldDef{L_67910, FieldKind::Amount, quint8(FieldComputed | FieldCarried), "Deferred security option benefits included in income (field 67910)", nullptr, nullptr, 0.0},
        QF_AMTC(BALANCE_END, "Deferred security option benefits balance at the end of 2025"),
    };
    return table;
}

TaxData_T1212New::TaxData_T1212New() : CFieldForm(KindForm, FORM_T1212, Fields(), "T1212 - Statement of Deferred Security Options Benefits")
{
}

// Returns the stored field 67910, which the table flags as both computed and carried; nothing is
// recalculated here.
double TaxData_T1212New::getF67910() const
{
    return GetAmount(L_67910);
}
