#pragma once

// What one calculation pass of one person is given by the household driver,
// and the day counts the common steps work out before the pass's own steps.
struct CalcPassContext
{
    // The changed object was a wizard-data record (current person only).
    bool changedWizard = false;
    // Form or slip type of the changed object; 0 when there is none.
    int changedType = 0;
    // Pass number, 0 to 6.
    int pass = 0;
    // The person is the household's spouse.
    bool isSpouse = false;
    // Days of the tax year, days of bankruptcy in it and days resident in
    // Canada (the whole year unless prorated as an immigrant or emigrant).
    int daysInYear = 365;
    int bankruptDays = 0;
    int residentDays = 365;
};
