#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"
#include <QStringList>

// T185: pre-authorized debit agreement.
class TaxData_T185 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        DATE = 11,
        BRANCH = 20,
        INSTITUTION = 21,
        ACCOUNT = 22,
        AMOUNT = 23,
        DEBIT_DATE = 24,
        CONFIRMATION = 25,
        NOTE = 26,
        BUSINESS_NAME = 27,
        EFILE_NUM = 28,
        // Kept in memory only: never written to a return file
        EFILER_PASSWORD = 29,
        SOFTWARE_CODE = 30,
        OVERRIDE = 40,
    };

    TaxData_T185();
    static const FieldTable& Fields();

    // Appends the agreement's problems; the number found.
    int ValidatePAD(int edition, QStringList& messages) const;
    // The debit document from ":/net/net/t183padpart1.xmt" (date, amount,
    // institution, branch, account) and the line the filing dialog shows;
    // the template filler's code.
    int getT185PadXMLContent(QString& xml, QString& label) const;
};
