/*
 * Declares the last-year amounts record, with ids 1 to 9, one for each row of its table.
 */
#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// Wizard record 2: amounts of last year's notice of assessment.
class TaxData_LastYearAmounts : public CFieldForm
{
public:
    // Unlike the forms here, this record has no FULL_NAME or SIN id.
    enum Field : int {
        RRSP_LIMIT = 1,
        RRSP_UNUSED = 2,
        HBP_REPAYMENT = 3,
        LLP_REPAYMENT = 4,
        TUITION_FED = 5,
        TUITION_PROV = 6,
        T1212_AMOUNT = 7,
        FURTHER_1 = 8,
        FURTHER_2 = 9,
    };

    TaxData_LastYearAmounts();
    static const FieldTable& Fields();
};
