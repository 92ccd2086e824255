/*
 * A KindNote record holding an integer key, a title and long text. The title serves as its
 * caption, it uses CarryAlways, and GetKey and SetKey read and write the KEY integer field.
 */
#include "TaxData_TaxNote.h"

const FieldTable& TaxData_TaxNote::Fields()
{
    static const FieldTable table{
        QF_INT(KEY, "Key"),
        QF_TEXT(TITLE, "Title"),
        QF_FIELD(TEXT, Text, FieldLongText, "Note"),
    };
    return table;
}

TaxData_TaxNote::TaxData_TaxNote() : CFieldForm(KindNote, 0, Fields(), "Tax Note")
{
    setCaptionField(TITLE);
    setCarryMode(CarryAlways);
}

int TaxData_TaxNote::GetKey() const
{
    return GetInt(KEY);
}

void TaxData_TaxNote::SetKey(int key)
{
    SetInt(KEY, key);
}
