#pragma once

struct DependantInfoStruct;

// The dependants counts the calculation tests; a null record counts nobody.
class CalcDependants
{
public:
    static int ChildrenForLine305(const DependantInfoStruct* deps);
    static int OtherThanChildrenForLine305(const DependantInfoStruct* deps);
    static int BetweenAges(const DependantInfoStruct* deps, int from, int to);
    static int InfirmUnder18(const DependantInfoStruct* deps);
};
