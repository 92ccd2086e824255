// Preparing a filed return for re-file, and taking the mark off again.
#include <FamilyTaxData.h>
#include <IndividualTaxData.h>
#include <TaxData_T1New.h>
#include <TaxData_T1KSNew.h>

int IndividualTaxData::PrepareForRefile()
{
    // The return information is looked at first, so that a return that
    // cannot be prepared is left without a stray re-file copy.
    const auto* info = dynamic_cast<const TaxData_T1KSNew*>(FindForm(93));
    CTaxData_Form* t1 = GetT1();
    if (!info || !t1)
        return -1;
    auto* copy = dynamic_cast<TaxData_T1KSNew*>(GetForm(159, 0, true));
    if (!copy)
        return -1;
    *copy = *info;
    t1->SetInt(TaxData_T1New::REFILE, 1);
    SetFilingResult(1, 2, QString());
    return 0;
}

int IndividualTaxData::ClearRefileFlag()
{
    if (CTaxData_Form* t1 = GetT1())
        t1->SetInt(TaxData_T1New::REFILE, 0);
    return 0;
}

int FamilyTaxData::PrepareForRefile()
{
    IndividualTaxData* person = GetCurrentPerson();
    return person ? person->PrepareForRefile() : -1;
}

int FamilyTaxData::ClearRefileFlag()
{
    if (IndividualTaxData* person = GetCurrentPerson())
        person->ClearRefileFlag();
    return 0;
}
