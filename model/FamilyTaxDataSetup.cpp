// Whole-household operations of the data model: the prior-year carry-forward.
#include "FamilyTaxData.h"

#include "CReturnSettings.h"
#include "IndividualTaxData.h"
#include "wizarddata/PriorYearImportOptions.h"

void FamilyTaxData::RollForwardFromPriorYear(const PriorYearImportOptions& options)
{
    const bool wasCoupled = IsCoupled();
    const int edition = CReturnSettings::edition();
    self->RollForward(options, edition);
    if (wasCoupled) {
        spouse->RollForward(options, edition);
        return;
    }
    if (!options[PriorYearImportOptions::MakeCoupled])
        return;

    // A single return made coupled: the spouse's return is set up new from
    // the spouse section of the taxpayer's T1.
    self->SetMaritalStatus(0);
    self->SetCoupledFlag(true);
    const QDate birth = self->GetBirthDate();
    const QString sin = self->GetSIN();
    const QString last = self->GetLastName();
    const QString first = self->GetFirstName();
    const QString spouseSin = self->GetSpouseSIN();
    const QDate spouseBirth = self->GetSpouseBirthDate();
    const QString spouseLast = self->GetSpouseLastName();
    const QString spouseFirst = self->GetSpouseFirstName();
    spouse->SetUpNewReturn(self->province, spouseFirst, spouseLast, spouseSin, spouseBirth, 0, first, last, sin,
                           birth, true);
}
