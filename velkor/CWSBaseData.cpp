/*
 * Works on the record's list of field pointers, which addField fills in order. Copying goes by
 * position. Saving, the text export and Java output go by field name, and fields with no name are
 * skipped. Loading from a block or a map finds fields by name, so unknown names are ignored and
 * fields absent from the data keep their values. The field objects are only pointed to.
 */
#include "CWSBaseData.h"

#include "CField.h"
#include "CFieldBlockReader.h"
#include "CFieldBlockWriter.h"
#include "MyDataStream.h"

#include <algorithm>

CWSBaseData::CWSBaseData() = default;
CWSBaseData::~CWSBaseData() = default;

int CWSBaseData::CheckData()
{
    return 0;
}

void CWSBaseData::copyFrom(const CWSBaseData& other)
{
    // Only the positions both lists have are copied, and only where both fields are of the same
    // kind. Values pass through their text form.
    const size_t n = std::min(m_fieldList.size(), other.m_fieldList.size());
    for (size_t i = 0; i < n; ++i)
        if (m_fieldList[i]->fieldKind() == other.m_fieldList[i]->fieldKind())
            m_fieldList[i]->fromText(other.m_fieldList[i]->toText());
}

bool CWSBaseData::Serialize(unsigned int, MyDataStream& ar)
{
    const int kFields = 1;
    const int kName = 1;
    const int kValue = 2;
    // One call both writes and reads, depending on the stream's direction.
    if (ar.IsStoring()) {
        QList<CFieldBlockWriter> rows;
        for (const CField* f : m_fieldList) {
            // An unnamed field could never be matched on reading, so it is not written.
            if (f->getName().isEmpty())
                continue;
            CFieldBlockWriter row;
            row.addText(kName, f->getName());
            row.addText(kValue, f->toText());
            rows.append(row);
        }
        CFieldBlockWriter block;
        block.addTable(kFields, rows);
        block.writeTo(ar);
        // Success when storing is the stream's own failure state after the block was written.
        return !ar.failed();
    }
    CFieldBlockReader block;
    if (!block.readFrom(ar))
        return false;
    for (int i = 0; i < block.rowCount(kFields); ++i) {
        CFieldBlockReader row;
        // A row that cannot be read marks the stream corrupt. Fields already set from earlier rows
        // keep those values.
        if (!block.row(kFields, i, row)) {
            ar.markCorrupt();
            return false;
        }
        // findField returns null for an empty or unknown name, so such rows are skipped.
        if (CField* f = findField(row.text(kName)))
            f->fromText(row.text(kValue));
    }
    return true;
}

void CWSBaseData::ChangeToNewYearData(bool keepData)
{
    if (keepData)
        return;
    // A field is cleared by giving it empty text. What that means is up to each field's fromText.
    for (CField* f : m_fieldList)
        if (!(f->getAttr() & FIELD_ATTR_CARRIED))
            f->fromText(QString());
}

void CWSBaseData::writeToString(CString& out)
{
    // Lines are appended to whatever out already holds.
    for (const CField* f : m_fieldList)
        if (!f->getName().isEmpty())
            out += f->getName() + QLatin1Char('=') + f->toText() + QLatin1Char('\n');
}

void CWSBaseData::readFromStringMap(std::map<std::string, CString> values)
{
    for (CField* f : m_fieldList) {
        // Field names are looked up as std::string keys. An unnamed field is looked up under the
        // empty key.
        const auto it = values.find(f->getName().toStdString());
        if (it != values.end())
            f->fromText(it->second);
    }
}

namespace {
const char* javaType(int kind)
{
    // Int and bool fields become Java int, floats become double, and every other kind becomes
    // String.
    switch (kind) {
    case CField::KindInt:
    case CField::KindBool:
        return "int";
    case CField::KindFloat:
        return "double";
    default:
        return "String";
    }
}
} // namespace

void CWSBaseData::WriteJavaFileDeclaration(FILE* f)
{
    if (!f)
        return;
    for (const CField* field : m_fieldList)
        if (!field->getName().isEmpty())
            std::fprintf(f, "    public %s %s;\n", javaType(field->fieldKind()), field->getName().toUtf8().constData());
}

void CWSBaseData::WriteJavaFileContruction(FILE* f)
{
    if (!f)
        return;
    for (const CField* field : m_fieldList) {
        if (field->getName().isEmpty())
            continue;
        QByteArray value = field->toText().toUtf8();
        // Text and date fields are written as Java string literals with backslashes and quotes
        // escaped first, e.g. a"b becomes "a\"b".
        if (field->fieldKind() == CField::KindText || field->fieldKind() == CField::KindDate)
            std::fprintf(f, "        %s = \"%s\";\n", field->getName().toUtf8().constData(),
                         value.replace('\\', "\\\\").replace('"', "\\\"").constData());
        else
            std::fprintf(f, "        %s = %s;\n", field->getName().toUtf8().constData(),
                         value.isEmpty() ? "0" : value.constData());
    }
}

void CWSBaseData::addField(CField* field, const char* name)
{
    // A null field is not added. A null name keeps whatever name the field already has.
    if (!field)
        return;
    if (name)
        field->setName(QString::fromUtf8(name));
    m_fieldList.push_back(field);
}

CField* CWSBaseData::findField(const QString& name) const
{
    // An empty name never matches, even if some field in the list has no name.
    if (name.isEmpty())
        return nullptr;
    for (CField* f : m_fieldList)
        if (f->getName() == name)
            return f;
    return nullptr;
}
