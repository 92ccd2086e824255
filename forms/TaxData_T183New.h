#pragma once

#include "CFieldForm.h"

#include <QDateTime>
#include "FormTypes.h"

// T183: authorization to file electronically.
class TaxData_T183New : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        BUSINESS_NAME = 20,
        EFILE_NUM = 21,
        PRE_ASSESSMENT = 22,
        POST_ASSESSMENT = 23,
        SIGN_DATE = 24,
        SIGN_TIME = 25,
        SIGNED = 26,
        SIGNATURE_ID = 27,
        DCN = 28,
        CONTACT = 29,
        REFUND = 30,
        BALANCE = 31,
        REFILING = 32,
        TAXPAYER_EMAIL = 33,
        REP_ID = 34,
        // Kept in memory only: never written to a return file
        EFILER_PASSWORD = 35,
        SOFTWARE_CODE = 36,
        ADDRESS = 5,
        PHONE = 37,
        TOTAL_INCOME = 41,
        TAXABLE_INCOME = 42,
        NET_FEDERAL_TAX = 43,
        DIRECT_DEPOSIT = 44,
        // The preparer may represent the taxpayer, and until when.
        PREPARER_AUTHORISED = 38,
        AUTHORISATION_EXPIRY = 39,
    };

    TaxData_T183New();
    static const FieldTable& Fields();

    // Non-zero when a signing date is present.
    int hasSignDate() const;
    QString getDCN() const;
    // Signed electronically (SIGNED set), and the moment of the signature
    // (SIGN_DATE with SIGN_TIME, "hh:mm:ss" or "hh:mm"); invalid without one.
    bool isESigned() const;
    QDateTime eSignatureTime() const;

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
