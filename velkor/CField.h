#pragma once

#include <QString>

// Attributes of a field (the last constructor argument of the field classes).
typedef int ENUMTYPE_FIELD_ATTR;
enum FieldAttr {
    FIELD_ATTR_NONE = 0,
    FIELD_ATTR_READONLY = 1, // shown, never entered
    FIELD_ATTR_CARRIED = 2   // carried into next year's record
};

// Base of the field classes (CStringField, CIntField, CBoolField,
// CFloatField, CDateField): a name (the key by which a page binds a widget to
// the field, "fld_..."), attributes, and the value as text for the
// list-driven operations of a page data record (CWSBaseData).
class CField
{
public:
    enum Kind { KindText = 1, KindInt = 2, KindBool = 3, KindFloat = 4, KindDate = 5 };

    virtual ~CField();
    virtual int fieldKind() const = 0;
    // The value as text, and back; fromText of what toText gave restores it.
    virtual QString toText() const = 0;
    virtual void fromText(const QString& text) = 0;

    const QString& getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    int getAttr() const { return m_attr; }
    void setAttr(int attr) { m_attr = attr; }

protected:
    explicit CField(int attr = FIELD_ATTR_NONE) : m_attr(attr) {}
    CField(const CField&) = default;
    CField& operator=(const CField&) = default;

private:
    QString m_name;
    int m_attr;
};
