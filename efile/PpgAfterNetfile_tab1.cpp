/*
 * Builds the guidance page shown after a NETFILE filing. The constructor keeps the My Account flag
 * and the balance, and BindDataFields shows or hides three rows of labels and turns the visible
 * link labels into anchors on the government host. hasGuidance uses the same one-cent threshold as
 * BindDataFields, so it is true exactly when at least one row would be shown.
 */
#include "PpgAfterNetfile_tab1.h"

#include <QLabel>

#include "TabWndApp.h"
#include "ui_PpgAfterNetfile_tab1.h"

namespace {
// A balance counts from one cent; compared with a margin so that a balance
// computed as 0.01 is never lost to binary rounding.
constexpr double kCent = 0.01 - 1e-9;

void makeLink(QLabel* label, const QString& path, const QString& text)
{
    // The text is wrapped in an anchor whose href is the full page URL, and setOpenExternalLinks
    // lets a click open it in the browser.
    label->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(PpgAfterNetfile_tab1::pageUrl(path), text));
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                   Qt::LinksAccessibleByKeyboard);
    label->setOpenExternalLinks(true);
}
} // namespace

PpgAfterNetfile_tab1::PpgAfterNetfile_tab1(bool showMyAccount, double amount, QWidget* parent)
    : PpgWizardPage(nullptr, nullptr, parent), m_showMyAccount(showMyAccount), m_amount(amount),
      ui(new Ui::PpgAfterNetfile_tab1)
{
    ui->setupUi(this);
}

PpgAfterNetfile_tab1::~PpgAfterNetfile_tab1()
{
    delete ui;
}

bool PpgAfterNetfile_tab1::hasGuidance(bool showMyAccount, double amount)
{
    return showMyAccount || amount >= kCent || amount <= -kCent;
}

QString PpgAfterNetfile_tab1::pageUrl(const QString& path)
{
    const TabWndApp* app = TabWndApp::instance();
    // Without an application instance, a default CT1AppConfig supplies the host.
    return app ? app->config.governmentSiteUrl(path) : CT1AppConfig().governmentSiteUrl(path);
}

int PpgAfterNetfile_tab1::BindDataFields()
{
    setBound(true);
    // A negative balance is a refund; with kCent, a balance of 0.005 in either direction shows
    // neither the refund row nor the owing row.
    const bool refund = m_amount <= -kCent;
    const bool owing = m_amount >= kCent;
    for (QWidget* w : {ui->line1_1, ui->line1_2, ui->line1_myaccount})
        w->setVisible(m_showMyAccount);
    for (QWidget* w : {ui->line2_1, ui->line2_2, ui->line2_DirDeposit})
        w->setVisible(refund);
    for (QWidget* w : {ui->line3_1, ui->line3_2, ui->line3_PayNow, ui->line3_4, ui->line3_Pay, ui->line3_6})
        w->setVisible(owing);
    // Links are set only on the rows that are visible.
    if (m_showMyAccount)
        makeLink(ui->line1_myaccount,
                 QStringLiteral("/en/revenue-agency/services/e-services/e-services-individuals/account-individuals.html"),
                 tr("My Account"));
    if (refund)
        makeLink(ui->line2_DirDeposit,
                 QStringLiteral("/en/public-services-procurement/services/payments-to-from-government/direct-deposit/"
                                "individuals-canada/enrolment-form.html"),
                 tr("Direct Deposit"));
    if (owing) {
        makeLink(ui->line3_PayNow, QStringLiteral("/en/revenue-agency/services/make-a-payment-canada-revenue-agency.html"),
                 tr("Pay Now"));
        makeLink(ui->line3_Pay,
                 QStringLiteral("/en/revenue-agency/services/tax/individuals/topics/about-your-tax-return/"
                                "making-payments-individuals/payment-arrangements.html"),
                 tr("Arrange to pay"));
    }
    return 0;
}

bool PpgAfterNetfile_tab1::validatePage()
{
    // The page has no input to check, so it always lets the wizard move on.
    return true;
}
