// Household operations that end with the recalculation: a new return from
// the new-return wizard, and applying downloaded tax data.
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "taxdata/DataAFR.h"
#include "taxdata/TDDTaxDataOnePerson.h"
#include "wizarddata/DataNewReturnBasic.h"

#include <FormTypes.h>
#include <DependantInfoStruct.h>

// Builds the returns from the new-return wizard's answers and ends by recalculating, returning the
// result of CalculateReturns.
int FamilyTaxData::CreateFromWizard(const DataNewReturnBasic& d)
{
    const int status = d.fld_MaritalStatus;
    const bool hasSpouse = DataNewReturnBasic::HasSpouseStatus(status);
    // A coupled return needs both a status with a spouse and the wizard's coupled answer.
    const bool coupledReturn = hasSpouse && d.fld_Coupled;

    // The taxpayer's spouse section is filled from the wizard even when the spouse gets no return
    // of their own.
    self->SetUpNewReturn(d.fld_TaxPronv, d.fld_FirstName.GetString(), d.fld_LastName.GetString(),
                         d.fld_sin.GetString(), d.fld_dob.GetDate(), status, d.fld_FirstNameSpouse.GetString(),
                         d.fld_LastNameSpouse.GetString(), d.fld_sinSpouse.GetString(), d.fld_dobSpouse.GetDate(),
                         coupledReturn);
    const struct {
        const CBoolField& on;
        int type; // 0: Schedule 11 with its provincial counterpart
    } selfForms[] = {
        {d.fld_bSch3, FORM_SCH3}, {d.fld_bSch4, 210},        {d.fld_bSch6, FORM_SCH6},
        {d.fld_bSch7, FORM_SCH7}, {d.fld_bSch9, FORM_SCH9},  {d.fld_bSch11, 0},
        {d.fld_bSch15, FORM_SCH15}, {d.fld_bT776, 12},       {d.fld_bT2125, FORM_T2125},
    };
    // Each ticked box calls GetFormEntry with its type, 0 and true; type 0 adds the Schedule 11
    // pair instead.
    for (const auto& f : selfForms) {
        if (!f.on)
            continue;
        if (f.type)
            self->GetFormEntry(f.type, 0, true);
        else
            self->AddProvSch11Pair();
    }
    // Any spouse status gives the taxpayer a Schedule 2 pair, coupled or not.
    if (hasSpouse)
        self->AddProvSch2Pair();

    if (coupledReturn) {
        // The spouse's return mirrors the taxpayer's with the two identities swapped, and it
        // always gets a Schedule 2 pair.
        spouse->SetUpNewReturn(d.fld_TaxPronvSpouse, d.fld_FirstNameSpouse.GetString(),
                               d.fld_LastNameSpouse.GetString(), d.fld_sinSpouse.GetString(),
                               d.fld_dobSpouse.GetDate(), status, d.fld_FirstName.GetString(),
                               d.fld_LastName.GetString(), d.fld_sin.GetString(), d.fld_dob.GetDate(), true);
        // Schedules 3, 4, 9 and 15 and the T2125 are the taxpayer's only.
        if (d.fld_bSch7)
            spouse->GetFormEntry(FORM_SCH7, 0, true);
        if (d.fld_bT776)
            spouse->GetFormEntry(12, 0, true);
        if (d.fld_bSch11)
            spouse->AddProvSch11Pair();
        spouse->AddProvSch2Pair();
        if (d.fld_bSch6)
            spouse->GetFormEntry(FORM_SCH6, 0, true);
    }

    dependants->AllocData(12);
    // Recalculation runs only after both returns and the dependants are set up.
    return CalculateReturns();
}

int FamilyTaxData::ApplyDownloadedTaxData(TDDTaxDataOnePerson& data, const DataAFR& choices)
{
    // Without a current person the downloaded data is not applied, yet the recalculation still
    // runs; its result is discarded and 0 is returned.
    if (IndividualTaxData* person = GetCurrentPerson())
        person->ApplyDownloadedTaxData(data, choices);
    CalculateReturns();
    return 0;
}
