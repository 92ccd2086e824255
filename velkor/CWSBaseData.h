#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "CString.h"

class CField;
class MyDataStream;

// Base of the page data records of the wizards: a plain object holding one
// field object (CField) per answer. A record's constructor appends each
// field with addField, which names it with its key ("fld_..."); the pages
// bind their widgets to the fields by that name (PpgWizardPage).
//
// The list-driven operations below work on the field list. There is no
// virtual destructor: a record is destroyed only as the class that made it.
class CWSBaseData
{
public:
    CWSBaseData();

    // The record's own checks; the base has none and returns 0.
    virtual int CheckData();
    // Copies every field value from a record of the same class (by position).
    virtual void copyFrom(const CWSBaseData& other);
    // Writes or reads the field values as one self-describing block, by name;
    // reading ignores names it does not know. False when the data is damaged.
    virtual bool Serialize(unsigned int version, MyDataStream& ar);
    // Prepares the record for next year: clears every field that is not
    // carried (FIELD_ATTR_CARRIED), or none when keepData is set.
    virtual void ChangeToNewYearData(bool keepData);
    // Appends "name=value" lines, one per named field.
    virtual void writeToString(CString& out);
    // Sets each named field whose name is a key of the map.
    virtual void readFromStringMap(std::map<std::string, CString> values);
    // Writes Java declarations / construction lines of the fields (one per
    // named field) for the print tables.
    virtual void WriteJavaFileDeclaration(FILE* f);
    virtual void WriteJavaFileContruction(FILE* f);

    // Appends field to the list and, when name is not null, names it.
    void addField(CField* field, const char* name);
    // The named field, or null.
    CField* findField(const QString& name) const;
    const std::vector<CField*>& fields() const { return m_fieldList; }

protected:
    ~CWSBaseData();

    std::vector<CField*> m_fieldList;
    std::map<std::string, CString> m_map;
    std::string m_str;
};
