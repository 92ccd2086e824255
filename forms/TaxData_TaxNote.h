#pragma once

#include "CFieldForm.h"

// A note the user keeps with the return, found again by its key.
class TaxData_TaxNote : public CFieldForm
{
public:
    enum Field : int {
        KEY = 1,
        TITLE = 2,
        TEXT = 3,
    };

    TaxData_TaxNote();
    static const FieldTable& Fields();

    int GetKey() const;
    void SetKey(int key);
};
