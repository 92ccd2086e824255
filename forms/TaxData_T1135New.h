#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"
#include <QMap>

// T1135: foreign income verification statement.
class TaxData_T1135New : public CFieldForm
{
public:
    enum Field : int {
        FIRST_NAME = 1,
        LAST_NAME = 2,
        SIN = 3,
        INITIAL = 4,
        STREET = 5,
        CITY = 6,
        PROVINCE = 7,
        POSTCODE = 8,
        COUNTRY = 9,
        PHONE = 19,
        DATE = 11,
        FILER_KIND = 12,
        REPORTING_NAME = 13,
        IDENTITY_1 = 14,
        IDENTITY_2 = 15,
        INT_FIELD = 16,
        OVERWRITE_STATUS = 17,
        STATUS = 18,
        FILING_TIME = 20,
        CONFIRMATION = 21,
        REFILE = 22,
        METHOD = 23,
        PROPERTIES = 24,
        SELF_EMPLOYMENT = 25,
        END_DATE = 26,
        CERT_POSITION = 27,
        CERT_DATE = 28,
        PREPARER_NAME = 29,
        PREPARER_ADDRESS = 30,
        PREPARER_POSTCODE = 31,
        PREPARER_PHONE = 32,
        P_KIND = 1, // column of propRows
        P_DESCRIPTION = 2, // column of propRows
        P_COUNTRY = 3, // column of propRows
        P_MAX_COST = 4, // column of propRows
        P_YEAR_END_COST = 5, // column of propRows
        P_INCOME = 6, // column of propRows
        P_GAIN = 7, // column of propRows
    };

    TaxData_T1135New();
    static const FieldTable& Fields();

    bool isIndividual() const;
    // The statement's own checks before it is filed; the number of problems.
    int Validate(int edition, QStringList& messages) const override;
    // Writes the statement's identification and certification parts: the
    // templates "t1135part2" and "t1135part3" of keys filled with the form's
    // values (added to keys). 0, the filler's code, or 6 when the taxation
    // year ends before it starts (part 2 is then already written).
    int getT1135XMLContent(QString& text, QMap<QString, QString>& keys) const;

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
