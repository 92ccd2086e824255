#pragma once

#include "BaseTaxPage.h"

class CFieldForm;
struct FieldDef;

// A page built from a form's field table: each field gets the entry of its
// kind (amount, whole number or choice, text, date, yes / no, or a grid of
// rows for a table field), computed fields are read-only, and the fields kept
// in memory only are not shown.
class FieldTablePage : public BaseTaxPage
{
    Q_OBJECT
public:
    FieldTablePage(CFieldForm* form, const QString& title, QWidget* parent = nullptr);

    // Adds the entry of one field of the form's table.
    void addField(const FieldDef& field);
    // The caption a field shows: a five-digit id of a form is its line number.
    static QString captionOf(const CFieldForm& form, const FieldDef& field);

private:
    void addTable(const FieldDef& field);
    CFieldForm* m_fieldForm;
};
