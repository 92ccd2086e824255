/*
 * Builds a provincial form whose field table and title come from ProvFormFields by role and
 * province; for the tax form it also limits the printed page to the lines that province shows.
 */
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

namespace {

template <int Province>
bool printedOn(int id)
{
    return ProvFormFields::printedOnTaxForm(Province, id);
}

using Filter = bool (*)(int);
// Indexed by province number 1 to 13; slot 0 is never read, because pageSections falls back to the
// base sections outside 1..13.
const Filter kPrinted[14] = {nullptr,         printedOn<1>,  printedOn<2>, printedOn<3>,  printedOn<4>,
                             printedOn<5>,    printedOn<6>,  printedOn<7>, printedOn<8>,  printedOn<9>,
                             printedOn<10>,   printedOn<11>, printedOn<12>, printedOn<13>};

} // namespace

QList<CFieldForm::PageSection> CProvincialForm::pageSections() const
{
    if (m_role != RoleTaxForm || m_province < 1 || m_province > 13)
        return CFieldForm::pageSections();
    return {PageSection{title(), kPrinted[m_province]}};
}
