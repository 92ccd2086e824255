/*
 * Declares the discounter details form and its field ids; an id declared twice in the field table
 * draws a warning.
 */
#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T1153: discounter details.
class CTaxData_T1153 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        BUSINESS_NAME = 20,
        DISCOUNTER_CODE = 21,
        STREET = 22,
        EFILE_NUM = 23,
        BUSINESS_CITY = 24,
        BUSINESS_PROVINCE = 25,
        BUSINESS_POSTCODE = 26,
    };

    CTaxData_T1153();
    static const FieldTable& Fields();
};
