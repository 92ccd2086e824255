#pragma once

#include "CFieldForm.h"

#include <QDateTime>
#include "FormTypes.h"

// RC71: discounting return form.
class CTaxData_RC71 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        BUSINESS_NAME = 20,
        DISCOUNTER_CODE = 21,
        BUSINESS_ADDRESS = 22,
        BUSINESS_PHONE = 23,
        REFUND = 24,
        AMOUNT_PAID = 25,
        SIGNATURE_ID = 26,
        ESIGNED = 27,
        SIGN_DATE = 28,
        SIGN_TIME = 29,
        // The eight-character number of the discounting form.
        FORM_NUMBER = 30,
    };

    CTaxData_RC71();
    static const FieldTable& Fields();
    // The discounter's registration number (DISCOUNTER_CODE).
    QString discounterRegistrationNumber() const;
    bool isESigned() const;
    // The moment of the signature; invalid without one.
    QDateTime eSignatureTime() const;

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
