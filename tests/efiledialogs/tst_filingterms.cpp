// The terms dialog and the after-NETFILE guidance page, driven as a user would.
#include <QtTest>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

#include "DlgFilingTerm.h"
#include "PpgAfterNetfile_tab1.h"
#include "WizardBase.h"
#include "ui_DlgFilingTerm.h"
#include "ui_PpgAfterNetfile_tab1.h"

class TestFilingTerms : public QObject
{
    Q_OBJECT
private slots:
    void agreeBeforeOk();
    void closingRejects_data();
    void closingRejects();
    void content();
    void resources_data();
    void resources();
    void afterNetfileRows_data();
    void afterNetfileRows();
    void afterNetfileLinks();
    void afterNetfileWizardCloses();
};

void TestFilingTerms::agreeBeforeOk()
{
    // The constructor argument is the dialog's kind, which the content test reads back through
    // kind().
    DlgFilingTerm dlg(0);
    dlg.setContent(QStringLiteral("I agree to the terms and conditions"), QString(), QStringLiteral("ReFile Restrictions"),
                   ":/net/net/ReFilestmt.txt");
    dlg.show();
    QPushButton* ok = dlg.form()->buttonBox->button(QDialogButtonBox::Ok);
    // Before the agree box is ticked, OK leaves the dialog open with a result of 0.
    ok->click();
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.result(), 0);
    dlg.form()->fld_bAgree->click();
    dlg.form()->fld_bAgree->click(); // ticked, then unticked again
    // OK is refused again, so the dialog looks at the box's current state, not at whether it was
    // ever ticked.
    ok->click();
    QVERIFY(dlg.isVisible());
    dlg.form()->fld_bAgree->click();
    // Only with the box ticked does OK close the dialog and set the result to Accepted.
    ok->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // The third setContent argument becomes the window title.
    QCOMPARE(dlg.windowTitle(), QStringLiteral("ReFile Restrictions"));
}

void TestFilingTerms::closingRejects_data()
{
    // how picks the way the dialog is closed: 0 clicks Cancel, 1 presses Escape, 2 calls close().
    QTest::addColumn<int>("how");
    QTest::newRow("cancel") << 0;
    QTest::newRow("escape") << 1;
    QTest::newRow("close button") << 2;
}

void TestFilingTerms::closingRejects()
{
    QFETCH(int, how);
    DlgFilingTerm dlg(1);
    dlg.setContent(QStringLiteral("x"), QString(), QStringLiteral("t"), ":/net/net/netfileterm.txt");
    dlg.form()->fld_bAgree->click(); // ticked or not, closing rejects
    // exec() blocks in its own event loop, so the close is queued on a zero timer and runs once
    // that loop has started.
    QTimer::singleShot(0, &dlg, [&] {
        if (how == 0)
            dlg.form()->buttonBox->button(QDialogButtonBox::Cancel)->click();
        else if (how == 1)
            QTest::keyClick(&dlg, Qt::Key_Escape);
        else
            dlg.close();
    });
    // exec() returns 0 (Rejected) whichever way the dialog was closed, even with the agree box
    // ticked.
    QCOMPARE(dlg.exec(), 0);
}

void TestFilingTerms::content()
{
    DlgFilingTerm dlg(117);
    QCOMPARE(dlg.kind(), 117);
    // Only the top-alignment bit is compared, so any horizontal alignment on the agree label is
    // allowed.
    QCOMPARE(dlg.form()->lblAgree->alignment() & Qt::AlignTop, Qt::AlignTop);
    dlg.setContent(QStringLiteral("I agree to the terms and conditions"), QString(), QStringLiteral("T"),
                   ":/net/net/no-such-file.txt");
    // With no link given, the link label stays empty. A resource that does not exist leaves the
    // terms view empty and does not block the dialog.
    QVERIFY(dlg.form()->lblLink->text().isEmpty());
    QVERIFY(dlg.form()->fld_term->toPlainText().isEmpty());
    QCOMPARE(dlg.form()->lblAgree->text(), QStringLiteral("I agree to the terms and conditions"));
    // A missing text still lets the user agree.
    dlg.form()->fld_bAgree->click();
    dlg.form()->buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));

    const QString link = QStringLiteral("https://www.canada.ca/en/revenue-agency/x.html?a=1&b=2");
    DlgFilingTerm linked(0);
    // The link has a query containing an ampersand, which must be escaped inside the href
    // attribute.
    linked.setContent(QStringLiteral("a"), link, QStringLiteral("T"), ":/net/net/netfileterm.txt");
    QLabel* l = linked.form()->lblLink;
    // Rich text together with openExternalLinks lets a click on the label open the address
    // directly.
    QCOMPARE(l->textFormat(), Qt::RichText);
    QVERIFY(l->openExternalLinks());
    QTextDocument doc;
    doc.setHtml(l->text());
    QCOMPARE(doc.toPlainText(), link); // the address is its own text
    // In the href the & is written as &amp;, while the parsed document above shows the address as
    // it was typed.
    QVERIFY(l->text().contains(QStringLiteral("href=\"https://www.canada.ca/en/revenue-agency/x.html?a=1&amp;b=2\"")));
}

void TestFilingTerms::resources_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("heading");
    // Each row gives a terms resource and the heading its plain text must start with. Both tdd
    // resources share the same heading.
    QTest::newRow("refile") << ":/net/net/ReFilestmt.txt" << "ReFILE";
    QTest::newRow("netfile") << ":/net/net/netfileterm.txt" << "NETFILE Terms and Conditions and Privacy Notice";
    QTest::newRow("tax data") << ":/tdd/tdd/tdd_efile.txt" << "EFILE";
    QTest::newRow("notice") << ":/tdd/tdd/noa_efile.txt" << "EFILE";
}

void TestFilingTerms::resources()
{
    QFETCH(QString, path);
    QFETCH(QString, heading);
    DlgFilingTerm dlg(0);
    // setContent takes the resource path as a C string, hence the UTF-8 conversion.
    dlg.setContent(QStringLiteral("a"), QString(), QStringLiteral("t"), path.toUtf8().constData());
    const QString text = dlg.form()->fld_term->toPlainText();
    QVERIFY2(text.startsWith(heading), qPrintable(text.left(80)));
    QVERIFY(dlg.form()->fld_term->toHtml().contains(QStringLiteral("<p")));
    if (path.contains(QLatin1String("netfileterm")))
        QVERIFY(text.contains(QChar(0xe7))); // read as UTF-8
    if (path.contains(QLatin1String("tdd")))
        QVERIFY(dlg.form()->fld_term->toHtml().contains(QStringLiteral("represent-a-client")));
}

// Each row gives the balance, the e-mail flag, which of the three guidance rows must be visible,
// and what hasGuidance must return.
void TestFilingTerms::afterNetfileRows_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("email");
    QTest::addColumn<QList<bool>>("rows");
    QTest::addColumn<bool>("open");
    // The e-mail flag alone shows the first row. A negative amount shows the direct deposit row
    // and a positive one shows the pay-now row.
    QTest::newRow("refund, no e-mail") << -250.0 << false << QList<bool>{false, true, false} << true;
    QTest::newRow("owing, e-mail") << 80.0 << true << QList<bool>{true, false, true} << true;
    QTest::newRow("zero, e-mail") << 0.0 << true << QList<bool>{true, false, false} << true;
    QTest::newRow("one cent refund") << -0.01 << false << QList<bool>{false, true, false} << true;
    QTest::newRow("one cent owing") << 0.01 << false << QList<bool>{false, false, true} << true;
    // An amount smaller than a cent, such as 0.009, counts as neither refund nor owing. With
    // e-mail off nothing is left to show, so hasGuidance is false.
    QTest::newRow("under a cent") << 0.009 << false << QList<bool>{false, false, false} << false;
}

void TestFilingTerms::afterNetfileRows()
{
    QFETCH(double, amount);
    QFETCH(bool, email);
    QFETCH(QList<bool>, rows);
    QFETCH(bool, open);
    QCOMPARE(PpgAfterNetfile_tab1::hasGuidance(email, amount), open);
    WizardBase wiz(nullptr, QStringLiteral("CRA Online Service"));
    // The wizard is the page's parent and owns it. The page is bound only once the wizard shows
    // it, so QTRY_VERIFY polls isBound.
    auto* page = new PpgAfterNetfile_tab1(email, amount, &wiz);
    wiz.addPage(page);
    wiz.initUI(770, 540);
    wiz.show();
    QTRY_VERIFY(page->isBound());
    auto* f = page->form();
    QVERIFY(f->label->isVisible());
    // line1_2 and line3_6 follow the row beside them, so each is shown or hidden together with its
    // row.
    QCOMPARE(f->line1_myaccount->isVisible(), rows[0]);
    QCOMPARE(f->line1_2->isVisible(), rows[0]);
    QCOMPARE(f->line2_DirDeposit->isVisible(), rows[1]);
    QCOMPARE(f->line3_PayNow->isVisible(), rows[2]);
    QCOMPARE(f->line3_6->isVisible(), rows[2]);
    // Run under Xvfb with QUILLORA_SHOTS=<folder> to keep a picture of the page.
    const QString shots = qEnvironmentVariable("QUILLORA_SHOTS");
    // A picture is taken only for an owing amount with e-mail on, where the first and third rows
    // are both visible.
    if (!shots.isEmpty() && email && amount > 0) {
        QTest::qWait(200);
        QVERIFY(wiz.grab().save(shots + QStringLiteral("/after-netfile.png")));
    }
    // A hidden row keeps its labels' texts.
    if (!rows[2])
        QCOMPARE(f->line3_PayNow->text(), QStringLiteral("Pay now"));
}

void TestFilingTerms::afterNetfileLinks()
{
    WizardBase wiz(nullptr, QStringLiteral("CRA Online Service"));
    // The owing page sits in a wizard and the refund page has no parent. BindDataFields is called
    // by hand on each, so the labels get their texts without anything being shown.
    auto* owing = new PpgAfterNetfile_tab1(true, 80.0, &wiz);
    wiz.addPage(owing);
    owing->BindDataFields();
    // A separate refund page is needed because the direct deposit link belongs to a refund.
    PpgAfterNetfile_tab1 refund(false, -3.0);
    refund.BindDataFields();
    // Each expected label is an anchor whose href is this host followed by the listed path, and
    // whose text is the name at the same index in texts.
    const QString host = QStringLiteral("https://www.canada.ca");
    const QList<QPair<QLabel*, QString>> links = {
        {owing->form()->line1_myaccount,
         "/en/revenue-agency/services/e-services/e-services-individuals/account-individuals.html"},
        {refund.form()->line2_DirDeposit,
         "/en/public-services-procurement/services/payments-to-from-government/direct-deposit/individuals-canada/"
         "enrolment-form.html"},
        {owing->form()->line3_PayNow, "/en/revenue-agency/services/make-a-payment-canada-revenue-agency.html"},
        {owing->form()->line3_Pay,
         "/en/revenue-agency/services/tax/individuals/topics/about-your-tax-return/making-payments-individuals/"
         "payment-arrangements.html"},
    };
    const QStringList texts = {"My Account", "Direct Deposit", "Pay Now", "Arrange to pay"};
    for (int i = 0; i < links.size(); ++i) {
        QLabel* l = links[i].first;
        QCOMPARE(l->text(), QStringLiteral("<a href=\"%1\">%2</a>").arg(host + links[i].second, texts[i]));
        QCOMPARE(l->textFormat(), Qt::RichText);
        QVERIFY(l->openExternalLinks());
        // Each link must also be reachable from the keyboard, not only by mouse.
        QVERIFY(l->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
    }
}

void TestFilingTerms::afterNetfileWizardCloses()
{
    // Each way out gets a fresh wizard: Finish must make exec return 1 and Cancel must make it
    // return 0.
    for (const bool finish : {true, false}) {
        WizardBase wiz(nullptr, QStringLiteral("CRA Online Service"));
        wiz.addPage(new PpgAfterNetfile_tab1(false, 5.0, &wiz));
        // As in closingRejects, the click is queued so it runs after exec has started its event
        // loop.
        QTimer::singleShot(0, &wiz, [&] {
            if (finish)
                wiz.button(QWizard::FinishButton)->click();
            else
                wiz.button(QWizard::CancelButton)->click();
        });
        QCOMPARE(wiz.exec(), finish ? 1 : 0);
    }
}

QTEST_MAIN(TestFilingTerms)
#include "tst_filingterms.moc"
