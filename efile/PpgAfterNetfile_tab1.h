#pragma once

#include "PpgWizardPage.h"

namespace Ui {
class PpgAfterNetfile_tab1;
}

// The page shown after an accepted NETFILE filing ("CRA Online Service"): it
// points the filer to the agency's online services that fit the outcome.
// Row 1 (My Account) when the return gave an e-mail address, row 2 (direct
// deposit) for a refund of a cent or more, row 3 (pay now or arrange to pay)
// for a balance owing of a cent or more.
class PpgAfterNetfile_tab1 : public PpgWizardPage
{
    Q_OBJECT
public:
    // amount: the filed return's balance, positive owing, negative refund.
    PpgAfterNetfile_tab1(bool showMyAccount, double amount, QWidget* parent = nullptr);
    ~PpgAfterNetfile_tab1() override;

    // Whether the page has anything to show, so the wizard is worth opening:
    // an e-mail address, or a balance of 0.01 or more in size.
    static bool hasGuidance(bool showMyAccount, double amount);

    // The agency pages the links open, on the configured government host.
    static QString pageUrl(const QString& path);

    int BindDataFields() override;
    bool validatePage() override;

    Ui::PpgAfterNetfile_tab1* form() const { return ui; }

private:
    bool m_showMyAccount;
    double m_amount;
    Ui::PpgAfterNetfile_tab1* ui;
};
