// The new-return wizard driven as a user would, on its real pages.
#include <QtTest>

#include <QApplication>
#include <QButtonGroup>
#include <QRadioButton>

#include <functional>
#include <memory>

#include "CT1ComboBox.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "NewReturnCommand.h"
#include "ScriptedPrompter.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"
#include "TaxFormEntry.h"
#include "TypeTables.h"
#include "WizardBase.h"

namespace {

// Runs the wizard; script acts on it once it shows (inside its exec()).
std::unique_ptr<FamilyTaxData> runWizard(const std::function<void(WizardBase*)>& script, QString* title = nullptr)
{
    // The timer fires inside the modal loop of createReturnWithWizard. A QVERIFY failure here
    // leaves only the lambda. The wizard is rejected if the script leaves it open, so a null
    // result means it was cancelled or refused.
    QTimer::singleShot(0, [&] {
        auto* wiz = qobject_cast<WizardBase*>(QApplication::activeModalWidget());
        QVERIFY(wiz);
        if (title)
            *title = wiz->windowTitle();
        script(wiz);
        if (wiz->isVisible())
            wiz->reject();
    });
    // The caller takes ownership of the household through the unique_ptr.
    return std::unique_ptr<FamilyTaxData>(createReturnWithWizard(nullptr));
}

// Warns with the page id when a name is missing, so a null pointer used later can be traced to its
// page.
template <typename W> W* widget(WizardBase* wiz, const char* name)
{
    W* w = wiz->currentPage()->findChild<W*>(QLatin1String(name));
    if (!w)
        qWarning("no widget %s on page %d", name, wiz->currentId());
    return w;
}

void type(WizardBase* wiz, const char* name, const QString& text)
{
    auto* edit = widget<StringLineEdit>(wiz, name);
    edit->setFocus();
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

void chooseProvince(WizardBase* wiz, const char* name, int code)
{
    auto* combo = widget<CT1ComboBox>(wiz, name);
    combo->setCurrentIndex(combo->findData(code));
}

// Builds the button name from the status, so 5 becomes fld_MaritalStatus_5.
void clickStatus(WizardBase* wiz, int status)
{
    widget<QRadioButton>(wiz, QStringLiteral("fld_MaritalStatus_%1").arg(status).toLatin1().constData())->click();
}

QList<int> types(const IndividualTaxData* p)
{
    QList<int> out;
    for (const TaxFormEntry* e : p->forms)
        out << e->type;
    return out;
}

// Asks a scratch household, set up in the given province, which provincial form pairs with a
// federal type. This lets the expectations follow the province's own table.
int counterpart(int province, int federalType)
{
    FamilyTaxData h;
    h.self->SetUpNewReturn(province, QStringLiteral("A"), QStringLiteral("B"), QString(), QDate(1980, 1, 1), 5,
                           QString(), QString(), QString(), QDate(), false);
    return h.GetProvCounterpartFormType(federalType);
}

} // namespace

// The prompter lives as long as the test object; init clears its records. cleanup removes any
// province hook a test installed.
class TestNewReturnWizard : public QObject
{
    Q_OBJECT
private slots:
    void init() { prompter.records.clear(); }
    void cleanup() { setProvinceSupportedCheck(nullptr); }
    void pagesAsAUserFillsThem();
    void flow_data();
    void flow();
    void pageChecks();
    void cancelOnEveryPage();
    void unsupportedProvince();

private:
    ScriptedPrompter prompter;
};

// Checks the first page's starting state: page 0, birth date 1980/01/01 in yyyy/MM/dd, no province
// and no status. The spouse's province follows the self's, even after going back and changing it.
// After Finish, both people hold forms 7, 12, 3 and British Columbia's counterpart of 3.
void TestNewReturnWizard::pagesAsAUserFillsThem()
{
    QString title;
    auto h = runWizard(
        [](WizardBase* wiz) {
            QCOMPARE(wiz->currentId(), 0);
            QCOMPARE(widget<StyledDateEdit>(wiz, "fld_dob")->date(), QDate(1980, 1, 1));
            QCOMPARE(widget<StyledDateEdit>(wiz, "fld_dob")->displayFormat(), QStringLiteral("yyyy/MM/dd"));
            QCOMPARE(widget<CT1ComboBox>(wiz, "fld_TaxPronv")->currentIndex(), -1);
            QVERIFY(!wiz->currentPage()->findChild<QButtonGroup*>(QStringLiteral("fld_MaritalStatus"))->checkedButton());
            type(wiz, "fld_LastName", QStringLiteral("Lee"));
            chooseProvince(wiz, "fld_TaxPronv", PROV_ON);
            clickStatus(wiz, 0);
            wiz->next();
            QCOMPARE(wiz->currentId(), 1);
            QCOMPARE(widget<CT1ComboBox>(wiz, "fld_TaxPronvSpouse")->currentData().toInt(), int(PROV_ON));
            wiz->back();
            chooseProvince(wiz, "fld_TaxPronv", PROV_BC);
            wiz->next();
            QCOMPARE(widget<CT1ComboBox>(wiz, "fld_TaxPronvSpouse")->currentData().toInt(), int(PROV_BC));
            type(wiz, "fld_FirstNameSpouse", QStringLiteral("Bob"));
            type(wiz, "fld_LastNameSpouse", QStringLiteral("Lee"));
            widget<StyledCheckBox>(wiz, "fld_Coupled")->click();
            wiz->next();
            QCOMPARE(wiz->currentId(), 2);
            widget<StyledCheckBox>(wiz, "fld_bSch7")->click();
            widget<StyledCheckBox>(wiz, "fld_bT776")->click();
            wiz->accept(); // Finish on the last page
        },
        &title);
    QCOMPARE(title, QStringLiteral("Create a new tax return"));
    QVERIFY(h);
    QVERIFY(h->IsCoupled());
    const int bc3 = counterpart(PROV_BC, 3);
    QVERIFY(bc3 > 0);
    for (IndividualTaxData* p : {h->GetSelf(), h->GetSpouse()}) {
        const QList<int> t = types(p);
        for (int want : {7, 12, 3, bc3})
            QVERIFY2(t.contains(want), qPrintable(QString::number(want)));
    }
    // These types are switched on only for the self in this run, and the spouse must hold none of
    // them.
    for (int none : {4, 210, 9, 205, 125})
        QVERIFY(!types(h->GetSpouse()).contains(none));
}

// pages lists the page ids seen, in order. A status of -1 clicks no button. Only statuses 0 and 1
// reach page 1, and only those rows expect form 3.
void TestNewReturnWizard::flow_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("coupled");
    QTest::addColumn<bool>("allSwitches");
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<bool>("expectCoupled");
    QTest::addColumn<bool>("form3");
    QTest::newRow("no status") << -1 << false << true << QList<int>{0, 2} << false << false;
    QTest::newRow("single") << 5 << false << true << QList<int>{0, 2} << false << false;
    QTest::newRow("widowed") << 2 << false << false << QList<int>{0, 2} << false << false;
    QTest::newRow("married not coupled") << 0 << false << true << QList<int>{0, 1, 2} << false << true;
    QTest::newRow("married coupled") << 0 << true << true << QList<int>{0, 1, 2} << true << true;
    QTest::newRow("common-law coupled") << 1 << true << false << QList<int>{0, 1, 2} << true << true;
}

void TestNewReturnWizard::flow()
{
    QFETCH(int, status);
    QFETCH(bool, coupled);
    QFETCH(bool, allSwitches);
    QFETCH(QList<int>, pages);
    QFETCH(bool, expectCoupled);
    QFETCH(bool, form3);
    QList<int> seen;
    // seen records the page id before and after each Next, so a skipped page shows up as missing
    // from the list.
    auto h = runWizard([&](WizardBase* wiz) {
        seen << wiz->currentId();
        type(wiz, "fld_FirstName", QString()); // an empty first name is accepted
        type(wiz, "fld_LastName", QStringLiteral("Lee"));
        chooseProvince(wiz, "fld_TaxPronv", PROV_ON);
        if (status >= 0)
            clickStatus(wiz, status);
        wiz->next();
        seen << wiz->currentId();
        if (wiz->currentId() == 1) {
            type(wiz, "fld_FirstNameSpouse", QStringLiteral("Bob"));
            type(wiz, "fld_LastNameSpouse", QStringLiteral("Lee"));
            type(wiz, "fld_sinSpouse", QStringLiteral("193456787"));
            if (coupled)
                widget<StyledCheckBox>(wiz, "fld_Coupled")->click();
            wiz->next();
            seen << wiz->currentId();
        }
        // Each switch is clicked once. The check below expects every matching form present exactly
        // when this runs.
        if (allSwitches)
            for (const char* n : {"fld_bSch3", "fld_bSch4", "fld_bSch6", "fld_bSch7", "fld_bSch9", "fld_bSch11",
                                  "fld_bSch15", "fld_bT776", "fld_bT2125"})
                widget<StyledCheckBox>(wiz, n)->click();
        wiz->accept();
    });
    QCOMPARE(seen, pages);
    QVERIFY(h);
    QCOMPARE(h->IsCoupled(), expectCoupled);
    const QList<int> self = types(h->GetSelf());
    QCOMPARE(self.contains(3), form3);
    for (int t : {4, 210, 119, 7, 9, 11, 205, 12, 125})
        QCOMPARE(self.contains(t), allSwitches);
    if (expectCoupled) {
        const QList<int> sp = types(h->GetSpouse());
        QVERIFY(sp.contains(3));
        // The spouse of a coupled return gets only these four of the switched forms. The types
        // listed next stay with the self.
        for (int t : {7, 12, 11, 119})
            QCOMPARE(sp.contains(t), allSwitches);
        for (int t : {4, 210, 9, 205, 125})
            QVERIFY(!sp.contains(t));
    }
}

void TestNewReturnWizard::pageChecks()
{
    // A last name of blanks, then no province: Next refused. Married, Back,
    // single: page 2 skipped and its data unused.
    auto h = runWizard([](WizardBase* wiz) {
        type(wiz, "fld_LastName", QStringLiteral("   "));
        chooseProvince(wiz, "fld_TaxPronv", PROV_ON);
        wiz->next();
        QCOMPARE(wiz->currentId(), 0);
        type(wiz, "fld_LastName", QStringLiteral("Lee"));
        // Clears the province after a valid choice. The next Next still goes on, keeping the first
        // choice.
        widget<CT1ComboBox>(wiz, "fld_TaxPronv")->setCurrentIndex(-1);
        clickStatus(wiz, 0);
        wiz->next();
        QCOMPARE(wiz->currentId(), 1); // province kept from the first choice
        // Spouse page: both names required.
        type(wiz, "fld_FirstNameSpouse", QStringLiteral("Bob"));
        // Only the spouse's first name is filled, so Next stays on page 1.
        wiz->next();
        QCOMPARE(wiz->currentId(), 1);
        type(wiz, "fld_LastNameSpouse", QStringLiteral("Lee"));
        widget<StyledCheckBox>(wiz, "fld_Coupled")->click();
        wiz->next();
        QCOMPARE(wiz->currentId(), 2);
        // Back twice to page 0. Choosing single then makes Next skip page 1 and go to page 2.
        wiz->back();
        wiz->back();
        clickStatus(wiz, 5);
        wiz->next();
        QCOMPARE(wiz->currentId(), 2);
        wiz->accept();
    });
    QVERIFY(h);
    // The spouse data entered earlier is not used: the return is not coupled and the self has no
    // form 3.
    QVERIFY(!h->IsCoupled());
    QVERIFY(!types(h->GetSelf()).contains(3));
}

// For each page 0 to 2, reaches that page and rejects the wizard. Each result must be null, and no
// message may appear in any of the three runs.
void TestNewReturnWizard::cancelOnEveryPage()
{
    for (int page = 0; page < 3; ++page) {
        auto h = runWizard([page](WizardBase* wiz) {
            type(wiz, "fld_LastName", QStringLiteral("Lee"));
            chooseProvince(wiz, "fld_TaxPronv", PROV_ON);
            clickStatus(wiz, 0);
            if (page >= 1) {
                wiz->next();
                type(wiz, "fld_FirstNameSpouse", QStringLiteral("Bob"));
                type(wiz, "fld_LastNameSpouse", QStringLiteral("Lee"));
            }
            if (page >= 2)
                wiz->next();
            QCOMPARE(wiz->currentId(), page);
            wiz->reject();
        });
        QVERIFY(!h);
    }
    QVERIFY(prompter.records.isEmpty());
}

void TestNewReturnWizard::unsupportedProvince()
{
    // The hook reports every province supported except Ontario.
    setProvinceSupportedCheck([](int code) { return code != PROV_ON; });
    // No status is clicked, so Next goes straight to the last page. Finish must then be refused
    // with exactly one message and a null result.
    auto h = runWizard([](WizardBase* wiz) {
        type(wiz, "fld_LastName", QStringLiteral("Lee"));
        chooseProvince(wiz, "fld_TaxPronv", PROV_ON);
        wiz->next();
        wiz->accept();
    });
    QVERIFY(!h);
    QCOMPARE(prompter.texts(), QStringList{QStringLiteral("Tax Province is not supported!")});
}

QTEST_MAIN(TestNewReturnWizard)
#include "tst_newreturnwizard.moc"
