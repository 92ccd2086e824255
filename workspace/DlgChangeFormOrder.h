#pragma once

#include <QDialog>
#include <QVector>

class IndividualTaxData;
struct TaxFormEntry;

namespace Ui {
class DlgChangeFormOrder;
}

// Lets the user rearrange a person's forms with Up and Down; Ok writes the
// new order into the person's form list. The return-information forms (93,
// 159) and type 165 are not listed and keep their places.
class DlgChangeFormOrder : public QDialog
{
    Q_OBJECT

public:
    DlgChangeFormOrder(IndividualTaxData* person, QWidget* parent);
    ~DlgChangeFormOrder() override;

    // The form types never listed nor moved.
    static bool isFixedType(int type);

private slots:
    void on_btnUp_clicked();
    void on_btnDown_clicked();
    void on_buttonBox_accepted();

private:
    void moveCurrent(int step);

    Ui::DlgChangeFormOrder* ui;
    IndividualTaxData* m_person;
    // The listed entries in their shown order.
    QVector<TaxFormEntry*> m_entries;
};
