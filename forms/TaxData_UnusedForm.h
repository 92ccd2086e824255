#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// Placeholder for form types no longer in use.
class TaxData_UnusedForm : public CFieldForm
{
public:
    enum Field : int {
    };

    explicit TaxData_UnusedForm(quint16 formType = FORM_UNUSED_2);
    static const FieldTable& Fields();
};
