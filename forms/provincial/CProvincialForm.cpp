#include "CProvincialForm.h"

#include "ProvFormFields.h"

CProvincialForm::CProvincialForm(int role, int province, quint16 type)
    : CFieldForm(role == RoleWizard ? KindWizard : KindForm, type, ProvFormFields::tableFor(role, province),
                 ProvFormFields::titleFor(role, province)),
      m_role(role), m_province(province)
{
    setMainTaxProvince(province);
}

CProvincialForm::~CProvincialForm() = default;
