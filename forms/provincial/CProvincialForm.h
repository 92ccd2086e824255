#pragma once

#include "CFieldForm.h"

// A provincial form, schedule or wizard record made by a provincial library:
// the province's tax form (428 with its 479 credits), the counterparts of
// Schedules 2 and 11, or the provincial wizard record (type 6).
class CProvincialForm : public CFieldForm
{
    Q_OBJECT
public:
    // The roles a provincial form plays for its province.
    enum Role { RoleTaxForm = 0, RoleSch2 = 1, RoleSch11 = 2, RoleWizard = 3, RoleCredits = 4, RoleLift = 5,
                RoleCount = 6 };

    CProvincialForm(int role, int province, quint16 type);
    ~CProvincialForm() override;

    int role() const { return m_role; }
    int province() const { return m_province; }

protected:
    // The tax form shows its own province's lines only.
    QList<PageSection> pageSections() const override;

private:
    int m_role;
    int m_province;
};
