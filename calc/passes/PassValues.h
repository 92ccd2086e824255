#pragma once

#include "CTaxData_Form.h"

#include <Amounts.h>

// Small helpers of the calculation passes for values by id on form objects
// that may be absent: an absent form reads 0 and ignores writes.
class PassValues
{
public:
    static double Get(const CTaxData_Form* form, int id) { return form ? form->GetAmount(id) : 0.0; }
    static void Set(CTaxData_Form* form, int id, double value)
    {
        if (form)
            form->SetAmount(id, value);
    }
    static void Add(CTaxData_Form* form, int id, double value)
    {
        if (form)
            form->SetAmount(id, form->GetAmount(id) + value);
    }
    static int GetInt(const CTaxData_Form* form, int id) { return form ? form->GetInt(id) : 0; }
    static void SetInt(CTaxData_Form* form, int id, int value)
    {
        if (form)
            form->SetInt(id, value);
    }
    static void SetText(CTaxData_Form* form, int id, const QString& value)
    {
        if (form)
            form->SetText(id, value);
    }
    // The sum of the ids' amounts, to the cent.
    template <size_t N>
    static double Sum(const CTaxData_Form* form, const int (&ids)[N])
    {
        double total = 0.0;
        for (int id : ids)
            total += Get(form, id);
        return Amounts::RoundCents(total);
    }
    // Sets the ids to 0.
    template <size_t N>
    static void Clear(CTaxData_Form* form, const int (&ids)[N])
    {
        for (int id : ids)
            Set(form, id, 0.0);
    }
};
