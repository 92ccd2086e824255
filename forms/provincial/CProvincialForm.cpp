#include "CProvincialForm.h"

#include "MyDataStream.h"
#include "ProvFormFields.h"

#include <algorithm>

namespace {

const QVector<int>& idsForRole(int role)
{
    static const QVector<int> taxForm = ProvFormFields::taxFormIds();
    static const QVector<int> sch2 = ProvFormFields::sch2Ids();
    static const QVector<int> sch11 = ProvFormFields::sch11Ids();
    static const QVector<int> wizard = ProvFormFields::wizardIds();
    switch (role) {
    case CProvincialForm::RoleSch2:
        return sch2;
    case CProvincialForm::RoleSch11:
        return sch11;
    case CProvincialForm::RoleWizard:
        return wizard;
    default:
        return taxForm;
    }
}

} // namespace

CProvincialForm::CProvincialForm(int role, int province, quint16 type)
    : CTaxData_Form(role == RoleWizard ? KindWizard : KindForm, type), m_role(role), m_province(province),
      m_ids(&idsForRole(role)), m_values(m_ids->size(), 0.0)
{
    setMainTaxProvince(province);
}

CProvincialForm::~CProvincialForm() = default;

void CProvincialForm::ClearAll() { m_values.fill(0.0); }

int CProvincialForm::indexOf(int id) const
{
    const auto it = std::lower_bound(m_ids->cbegin(), m_ids->cend(), id);
    return it != m_ids->cend() && *it == id ? int(it - m_ids->cbegin()) : -1;
}

void CProvincialForm::CopyFrom(const CTaxData_Form* other)
{
    CTaxData_Form::CopyFrom(other);
    auto* same = qobject_cast<const CProvincialForm*>(other);
    if (same && same->m_ids == m_ids)
        m_values = same->m_values;
}

bool CProvincialForm::IsDifferent(const CTaxData_Form* other) const
{
    auto* same = qobject_cast<const CProvincialForm*>(other);
    return !same || same->m_ids != m_ids || same->m_values != m_values || CTaxData_Form::IsDifferent(other);
}

bool CProvincialForm::Serialize(int, const CString&, MyDataStream& ar)
{
    if (ar.IsStoring()) {
        ar << qint32(m_values.size());
        for (int i = 0; i < m_values.size(); ++i)
            ar << qint32(m_ids->at(i)) << m_values.at(i);
        return !ar.failed();
    }
    qint32 count = 0;
    ar >> count;
    if (ar.failed() || count < 0 || !ar.canRead(qint64(count) * 12))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        qint32 id = 0;
        double value = 0.0;
        ar >> id >> value;
        const int k = indexOf(id);
        if (k >= 0)
            m_values[k] = value;
    }
    return !ar.failed();
}

bool CProvincialForm::HasField(int id) const { return indexOf(id) >= 0; }

double CProvincialForm::GetAmount(int id) const
{
    const int k = indexOf(id);
    return k < 0 ? 0.0 : m_values.at(k);
}

bool CProvincialForm::SetAmount(int id, double value)
{
    const int k = indexOf(id);
    if (k < 0)
        return false;
    m_values[k] = value;
    return true;
}

int CProvincialForm::GetInt(int id) const { return int(GetAmount(id)); }
bool CProvincialForm::SetInt(int id, int value) { return SetAmount(id, value); }
