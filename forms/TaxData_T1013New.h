#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"
#include <QMap>

// T1013: authorization of a representative.
class TaxData_T1013New : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        PHONE = 9,
        DATE = 11,
        REP_NAME = 20,
        REP_ID = 21,
        LEVEL = 22,
        EXPIRY = 23,
        STATUS = 24,
        FILING_TIME = 25,
        CONFIRMATION = 26,
        ERROR_TEXT = 27,
        SIGN_DATE = 28,
        SOFTWARE_CODE = 29,
        FIRST_NAME = 30,
        LAST_NAME = 31,
        // The representative's details, filled from the settings.
        REP_FIRST_NAME = 7111,
        REP_LAST_NAME = 7112,
        REP_GROUP_ID = 7113,
        REP_GROUP_NAME = 7114,
        REP_BUSINESS_NUMBER = 7115,
        REP_BUSINESS_NAME = 7116,
        REP_MAIL_ADDRESS = 7117,
        REP_PHONE = 7118,
        EFILE_NUM = 32,
        NO_ONLINE_ACCESS = 33,
    };

    TaxData_T1013New();
    static const FieldTable& Fields();

    int hasSignDate() const;
    // The authorisation's own checks before it is filed; the number of problems.
    int Validate(int edition, QStringList& messages) const override;
    // Writes the filing document: the templates "t1013part1", "t1013part2"
    // and "t1013partend" of keys (each may be empty) filled with the form's
    // values (added to keys). 10 when the authorisation gives no online
    // access (paper only), else 0 or the filler's code.
    int getT1013XMLContent(QString& text, QMap<QString, QString>& keys) const;
};
