#pragma once

#include "CField.h"

// The common shape of the scalar field classes (CIntField, CBoolField,
// CFloatField): a value with get, set, assignment and comparison. Assigning a
// value keeps the field's name and attributes.
template <typename T>
class CValueField : public CField
{
public:
    CValueField() = default;
    CValueField(T value, int attr = FIELD_ATTR_NONE) : CField(attr), m_value(value) {}

    T GetValue() const { return m_value; }
    void SetValue(T value) { m_value = value; }
    operator T() const { return m_value; }

    bool operator==(const CValueField& o) const { return m_value == o.m_value; }
    bool operator!=(const CValueField& o) const { return !(*this == o); }

protected:
    T m_value = T();
};
