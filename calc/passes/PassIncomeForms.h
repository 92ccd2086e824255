#pragma once

class IndividualTaxData;
struct SlipTotalsStruct;

// The second half of pass 1: the income forms of a person in their fixed
// order, added into the T1's income lines.
class PassIncomeForms
{
public:
    static void Calculate(IndividualTaxData& p, const SlipTotalsStruct& st);
};
