#pragma once

#include "CValueField.h"

// An integer or choice field (a choice holds the index of the option).
class CIntField : public CValueField<int>
{
public:
    using CValueField<int>::CValueField;
};
