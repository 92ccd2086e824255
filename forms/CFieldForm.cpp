/*
 * Implements the table-driven form. Every value lives in m_values, a FieldValues bound to the
 * class's FieldTable. The typed getters and setters, copy, compare, carry-forward and
 * serialisation all hand their work to it. BuildPages turns the sections from pageSections into
 * FieldTablePage objects, and ClearComputed resets only the fields the table marks as computed.
 */
#include "CFieldForm.h"

#include "CString.h"
#include "FieldTablePage.h"
#include "FormPageButtons.h"
#include "MyDataStream.h"

CFieldForm::CFieldForm(int kind, quint16 type, const FieldTable& table, const char* title)
    : CTaxData_Form(kind, type), m_values(&table), m_title(title)
{
}

CFieldForm::~CFieldForm() = default;

QString CFieldForm::title() const
{
    return QString::fromUtf8(m_title);
}

void CFieldForm::ClearComputed()
{
    const FieldTable& t = fieldTable();
    // This walks by table position, so resetAt(i) relies on the values being kept in the table's
    // own order.
    for (int i = 0; i < t.count(); ++i)
        if (t.at(i).isComputed())
            m_values.resetAt(i);
}

bool CFieldForm::SkipObjectData(MyDataStream& ar)
{
    return FieldValues::skip(ar);
}

QList<CFieldForm::PageSection> CFieldForm::pageSections() const
{
    return {PageSection{title(), nullptr}};
}

int CFieldForm::BuildPages(QList<BaseTaxPage*>& pages, QWidget* parent)
{
    int made = 0;
    int index = 0;
    for (const PageSection& section : pageSections()) {
        auto* page = new FieldTablePage(this, section.title, parent);
        for (const FieldDef& f : fieldTable())
            if (!section.contains || section.contains(f.id))
                page->addField(f);
        // A section that matches no field is deleted instead of shown. The index still advances,
        // so later pages keep their section's position: with sections 0, 1 and 2, where 1 is
        // empty, the two pages get buttons for indexes 0 and 2.
        if (page->bindingCount() == 0) {
            delete page;
            ++index;
            continue;
        }
        FormPageButtons::addTo(*this, index++, page);
        pages.append(page);
        ++made;
    }
    return made;
}

void CFieldForm::CopyFrom(const CTaxData_Form* other)
{
    CTaxData_Form::CopyFrom(other);
    // The values are copied only when other is also a CFieldForm; any other class gets just the
    // base data.
    if (auto* o = dynamic_cast<const CFieldForm*>(other))
        m_values.copyFrom(o->m_values);
}

bool CFieldForm::IsDifferent(const CTaxData_Form* other) const
{
    if (CTaxData_Form::IsDifferent(other))
        return true;
    auto* o = dynamic_cast<const CFieldForm*>(other);
    // An other that is not a CFieldForm always counts as different.
    return !o || m_values.differs(o->m_values);
}

bool CFieldForm::CanCarryForward(int, int) const
{
    switch (m_carryMode) {
    case CarryAlways: return true;
    case CarryNever: return false;
    case CarryByTable: break;
    }
    // Under CarryByTable, the object carries forward only when its table has a carried field.
    return fieldTable().hasCarried();
}

void CFieldForm::RollForward(bool keepData)
{
    // With keepData the values stay as they are; without it they are reset with the true argument.
    if (!keepData)
        m_values.reset(true);
}

void CFieldForm::CopyFromShared(const CTaxData_Form* counterpart)
{
    // Unlike CopyFrom, this skips the base class and copies the values with the true argument.
    if (auto* o = dynamic_cast<const CFieldForm*>(counterpart))
        m_values.copyFrom(o->m_values, true);
}

bool CFieldForm::Serialize(int, const CString&, MyDataStream& ar)
{
    // The flags travel inside the value stream: they are written with the values when storing, and
    // read back and applied when loading.
    qint32 flags = qint32(getFlags());
    if (ar.IsStoring()) {
        m_values.write(ar, &flags);
        return ar.status() == QDataStream::Ok;
    }
    // The reset comes before the read, so fields the stream does not hold end at their defaults.
    m_values.reset();
    const bool ok = m_values.read(ar, &flags);
    setFlags(quint32(flags));
    return ok;
}

CString CFieldForm::GetCaption() const
{
    // With no caption field set (-1), the caption is empty.
    return m_captionField < 0 ? CString() : CString(m_values.text(m_captionField).trimmed());
}

bool CFieldForm::HasField(int id) const { return m_values.has(id); }
double CFieldForm::GetAmount(int id) const { return m_values.amount(id); }
bool CFieldForm::SetAmount(int id, double value) { return m_values.setAmount(id, value); }
int CFieldForm::GetInt(int id) const { return m_values.intValue(id); }
bool CFieldForm::SetInt(int id, int value) { return m_values.setInt(id, value); }
QString CFieldForm::GetText(int id) const { return m_values.text(id); }
bool CFieldForm::SetText(int id, const QString& value) { return m_values.setText(id, value); }
QDate CFieldForm::GetDate(int id) const { return m_values.date(id); }
bool CFieldForm::SetDate(int id, const QDate& value) { return m_values.setDate(id, value); }
