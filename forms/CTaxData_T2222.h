#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T2222: northern residents deductions.
class CTaxData_T2222 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        ZONE = 20,
        DAYS = 21,
        DAYS_2 = 25,
        DAYS_3 = 26,
        DAYS_4 = 27,
        TRAVEL = 22,
        SLIP_TRAVEL_NORTHERN = 23,
        SLIP_TRAVEL_INTERMEDIATE = 24,
        L_25500 = 25500,
        NET_INCOME = 800,
        TRAVEL_COST = 28,
        TRIPS = 29,
        RESIDENCY = 900,
        TRAVEL_DEDUCTION = 901,
    };

    CTaxData_T2222();
    static const FieldTable& Fields();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // Part 1 residency deduction (22 a day, 11 a day in a shared dwelling,
    // half in the intermediate zone, at most 20% of net income) and Part 2
    // travel deduction (the travel benefits within the trip costs).
    void Calculate01();
};
