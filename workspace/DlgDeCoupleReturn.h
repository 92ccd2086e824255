#pragma once

#include <QDialog>

class FamilyTaxData;

namespace Ui {
class DlgDeCoupleReturn;
}

// Splits a coupled return: the user keeps the taxpayer or the spouse as the
// taxpayer of a single return; Ok drops the other person's return data.
class DlgDeCoupleReturn : public QDialog
{
    Q_OBJECT

public:
    DlgDeCoupleReturn(FamilyTaxData* household, QWidget* parent);
    ~DlgDeCoupleReturn() override;

private slots:
    void on_buttonBox_accepted();

private:
    Ui::DlgDeCoupleReturn* ui;
    FamilyTaxData* m_household;
};
