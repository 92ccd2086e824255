#pragma once

#include "CValueField.h"

// A yes / no field.
class CBoolField : public CValueField<bool>
{
public:
    using CValueField<bool>::CValueField;
};
