#pragma once

#include "CTaxData_Form.h"

#include <QVector>

// A provincial form, wizard record or schedule made by a provincial library.
// Its values are amounts by field id, declared once per form kind.
class CProvincialForm : public CTaxData_Form
{
    Q_OBJECT
public:
    // The roles a provincial form plays for its province.
    enum Role { RoleTaxForm = 0, RoleSch2 = 1, RoleSch11 = 2, RoleWizard = 3 };

    CProvincialForm(int role, int province, quint16 type);
    ~CProvincialForm() override;

    int role() const { return m_role; }
    int province() const { return m_province; }
    // Clears every value.
    void ClearAll();

    void CopyFrom(const CTaxData_Form* other) override;
    bool IsDifferent(const CTaxData_Form* other) const override;
    bool Serialize(int fileVersion, const CString& marker, MyDataStream& ar) override;

    bool HasField(int id) const override;
    double GetAmount(int id) const override;
    bool SetAmount(int id, double value) override;
    int GetInt(int id) const override;
    bool SetInt(int id, int value) override;

private:
    int indexOf(int id) const;

    int m_role;
    int m_province;
    const QVector<int>* m_ids;
    QVector<double> m_values;
};
