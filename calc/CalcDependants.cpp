/*
 * Forwards each dependants count to the DependantInfoStruct record and returns 0 when no record is
 * given, so callers need no null check.
 */
#include "CalcDependants.h"

#include <DependantInfoStruct.h>

int CalcDependants::ChildrenForLine305(const DependantInfoStruct* deps)
{
    return deps ? deps->GetDepChildrenNumberForLine305() : 0;
}

int CalcDependants::OtherThanChildrenForLine305(const DependantInfoStruct* deps)
{
    return deps ? deps->GetDepOtherThanChildrenNumberForLine305() : 0;
}

int CalcDependants::BetweenAges(const DependantInfoStruct* deps, int from, int to)
{
    return deps ? deps->GetDepNumberBetweenAges(from, to) : 0;
}

int CalcDependants::InfirmUnder18(const DependantInfoStruct* deps)
{
    return deps ? deps->GetInfirmDependentNumberUnderAge18() : 0;
}
