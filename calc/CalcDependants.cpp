#include "CalcDependants.h"

#if __has_include(<DependantInfoStruct.h>)
#include <DependantInfoStruct.h>
#define QUILLORA_HAS_DEPENDANTS 1
#endif

int CalcDependants::ChildrenForLine305(const DependantInfoStruct* deps)
{
#ifdef QUILLORA_HAS_DEPENDANTS
    return deps ? deps->GetDepChildrenNumberForLine305() : 0;
#else
    (void)deps;
    return 0;
#endif
}

int CalcDependants::OtherThanChildrenForLine305(const DependantInfoStruct* deps)
{
#ifdef QUILLORA_HAS_DEPENDANTS
    return deps ? deps->GetDepOtherThanChildrenNumberForLine305() : 0;
#else
    (void)deps;
    return 0;
#endif
}

int CalcDependants::BetweenAges(const DependantInfoStruct* deps, int from, int to)
{
#ifdef QUILLORA_HAS_DEPENDANTS
    return deps ? deps->GetDepNumberBetweenAges(from, to) : 0;
#else
    (void)deps; (void)from; (void)to;
    return 0;
#endif
}
