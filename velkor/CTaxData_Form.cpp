/*
 * Gives every form object its defaults: base fields only and no behaviour. Copying and comparing
 * look only at the fields kept here. The other virtual operations do nothing or report that there
 * is nothing: no pages, no caption, no problems, and no carrying forward. Field access treats
 * every id as unknown. The writers for print files return -1, meaning nothing was written.
 */
#include "CTaxData_Form.h"

#include "CString.h"

CTaxData_Form::CTaxData_Form(int kind, quint16 type) : m_kind(kind), m_type(type) {}
CTaxData_Form::~CTaxData_Form() = default;

int CTaxData_Form::BuildPages(QList<BaseTaxPage*>&, QWidget*) { return 0; }
// Copies only the coupled flag, main province and flags word. Kind, type and the no-removal mark
// stay as they were. A null source changes nothing.
void CTaxData_Form::CopyFrom(const CTaxData_Form* other)
{
    if (!other)
        return;
    m_coupled = other->m_coupled;
    m_mainProvince = other->m_mainProvince;
    m_flags = other->m_flags;
}
bool CTaxData_Form::IsDifferent(const CTaxData_Form* other) const
{
    // A null object counts as different. Otherwise only the type and the flags word are compared,
    // so two objects that differ only in province or coupling compare equal here.
    return !other || other->m_type != m_type || other->m_flags != m_flags;
}
bool CTaxData_Form::CanCarryForward(int, int) const { return false; }
void CTaxData_Form::RollForward(bool) {}
void CTaxData_Form::CopyFromShared(const CTaxData_Form*) {}
bool CTaxData_Form::HasSharedPart() const { return false; }
// The base has no data of its own, so it reads and writes nothing and reports success.
bool CTaxData_Form::Serialize(int, const CString&, MyDataStream&) { return true; }
void CTaxData_Form::NotCalled1() {}
void CTaxData_Form::NotCalled2() {}
void CTaxData_Form::NotCalled3() {}
void CTaxData_Form::NotCalled4() {}
void CTaxData_Form::NotCalled5() {}
CString CTaxData_Form::GetCaption() const { return CString(); }
void CTaxData_Form::Update() {}
void CTaxData_Form::RecalcOwnAmounts() {}
void CTaxData_Form::NotCalled6() {}
void CTaxData_Form::GetPrefilingWarnings(QStringList&) const {}
int CTaxData_Form::Validate(int, QStringList&) const { return 0; }
void CTaxData_Form::PreCalculate() {}
void CTaxData_Form::WriteNetfileCodes(NetfileGenObjParamStru&) const {}
void CTaxData_Form::SetDependantInfo(DependantInfoStruct*) {}
// -1 is the non-zero "could not write" result that callers test for.
int CTaxData_Form::writeBlankFormXml(const QString&, const QString&, const QString&, int) const { return -1; }
int CTaxData_Form::writeJavaPrintSource(const QString&, const QString&, int) const { return -1; }
int CTaxData_Form::writePrintXmlTemplate(const QString&, const QString&, const QString&, int) const { return -1; }
void CTaxData_Form::PrepareTestPrint() {}

// Every id is unknown at this level: reads give 0, empty or a null date, and writes return false.
bool CTaxData_Form::HasField(int) const { return false; }
double CTaxData_Form::GetAmount(int) const { return 0.0; }
bool CTaxData_Form::SetAmount(int, double) { return false; }
int CTaxData_Form::GetInt(int) const { return 0; }
bool CTaxData_Form::SetInt(int, int) { return false; }
QString CTaxData_Form::GetText(int) const { return QString(); }
bool CTaxData_Form::SetText(int, const QString&) { return false; }
QDate CTaxData_Form::GetDate(int) const { return QDate(); }
bool CTaxData_Form::SetDate(int, const QDate&) { return false; }
