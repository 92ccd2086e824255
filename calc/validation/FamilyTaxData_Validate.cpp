/*
 * Validates one spouse of a family. ValidatePerson picks self or spouse, copies string 17 into
 * fullName when found, and runs that person's return validation. For a couple with couple checks
 * on, it then appends one couple group, which CrossCheckSpouses fills with the chosen spouse as
 * "own" and the other as "other".
 */
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"

#include "ValidationMsgStruct.h"

int FamilyTaxData::ValidatePerson(unsigned char edition, QList<ValidationMsgStruct*>& results,
                                  CString& fullName, bool validateSpouse, bool withCoupleChecks)
{
    const bool coupled = IsCoupled();
    // Asking for the spouse of an uncoupled family validates nothing and returns 0.
    if (validateSpouse && !coupled)
        return 0;
    IndividualTaxData* person = validateSpouse ? spouse : self;
    QString name;
    if (person->GetStringById(17, name))
        fullName = name;

    const int groups = person->ValidateReturn(edition, results);
    if (!coupled || !withCoupleChecks)
        return groups;
    // The couple group is listed even when empty and counts by its messages.
    auto* couple = new ValidationMsgStruct{ValidationMsgStruct::KindCouple, 0, {}};
    CrossCheckSpouses(edition, couple->messages, validateSpouse);
    results.append(couple);
    return groups + couple->messages.size();
}

int FamilyTaxData::CrossCheckSpouses(unsigned char edition, QStringList& texts, bool validateSpouse)
{
    if (!IsCoupled())
        return 0;
    IndividualTaxData* person = validateSpouse ? spouse : self;
    IndividualTaxData* other = validateSpouse ? self : spouse;
    return person->CrossCheckSpouse(edition, texts, other);
}
