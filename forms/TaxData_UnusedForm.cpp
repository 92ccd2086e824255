/*
 * Gives a form of whatever type is passed an empty field table and one fixed title.
 */
#include "TaxData_UnusedForm.h"

const FieldTable& TaxData_UnusedForm::Fields()
{
    static const FieldTable table{
    };
    return table;
}

TaxData_UnusedForm::TaxData_UnusedForm(quint16 formType) : CFieldForm(KindForm, formType, Fields(), "Unused form")
{
}
