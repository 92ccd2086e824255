#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T2125: business or professional income (125) and commission income (131).
class TaxData_T2125_New : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        POSTCODE = 8,
        ADDRESS = 5,
        // The business address's city and province code (the address line
        // and the postal code are ADDRESS and POSTCODE).
        BUSINESS_CITY = 7101,
        BUSINESS_PROVINCE = 7102,
        BUSINESS_NAME = 20,
        BUSINESS_OR_PROFESSIONAL = 21,
        INDUSTRY_CODE = 22,
        FISCAL_START = 23,
        FISCAL_END = 24,
        PARTNERSHIP_PERCENT = 25,
        GROSS_SALES = 26,
        GST_INCLUDED = 27,
        OTHER_INCOME = 28,
        EXPENSES = 29,
        HOME_OFFICE = 30,
        TOTAL_EXPENSES = 31,
        NET_INCOME = 32,
        YOUR_SHARE = 33,
        PLACEMENT_AGENCY = 34,
        HOME_OFFICE_CARRY = 44,
        MEALS = 45,
        L_9936 = 9936,
        // Identification of the statement for its barcode page.
        BUSINESS_NUMBER = 35,
        TAX_SHELTER = 36,
        LAST_YEAR = 37,
        PARTNERSHIP_ID = 38,
        PRODUCT = 39,
        WEBSITES = 40,
        WEBSITE_COUNT = 41,
        INTERNET_PERCENT = 42,
        PARTNERS = 43,
        ITEM_DESCRIPTION = 1, // column of expRows
        ITEM_AMOUNT = 2, // column of expRows
    };

    explicit TaxData_T2125_New(quint16 formType = FORM_T2125);
    static const FieldTable& Fields();
    // The object's own checks (forms/validation/); non-zero when it found a problem.
    int Validate(int edition, QStringList& messages) const override;

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
