#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T1248 Schedule D: residency status.
class TaxData_T1248SchD : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        RESIDENCY_TYPE = 20,
        COUNTRY = 21,
        ENTRY_DATE = 22,
        DEPARTURE_DATE = 23,
    };

    TaxData_T1248SchD();
    static const FieldTable& Fields();

    bool isFactualResident() const;
    bool isEligibleForNetFile() const;
    // Checks the residency status against the T1; above 0 with a message in text.
    int ValidateWithT1(int edition, QString& text, bool foreignAddress, bool factualResident, bool immigrant, bool emigrant) const;
};
