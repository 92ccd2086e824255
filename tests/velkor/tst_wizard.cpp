/*
 * Tests for binding a CWSBaseData record to a PpgWizardPage inside a WizardBase. Each record
 * registers its fields with addField under names that its page also gives to the matching widgets.
 * The tests check that showing a page fills the widgets without signalling changes, that each edit
 * reaches the record at once, and that read-only fields never change. They also check that a
 * record's CheckData and a page's validatePage decide whether the wizard moves on.
 * recordOperations covers the record on its own: serialising, the text and map forms, copying and
 * the new-year reset.
 */
#include <QtTest>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CWSBaseData.h"
#include "MyDataStream.h"
#include "PpgWizardPage.h"
#include "TypeTables.h"
#include "WizardBase.h"
#include "CT1ComboBox.h"

#include <QTimer>

namespace {
// Holds one field of each kind under the names that TestPage gives its widgets; shown uses the
// read-only constructor form.
class TestRecord : public CWSBaseData
{
public:
    TestRecord()
        : name(0, "", 50, 0x10000), amount(0.0, 0), shown(true, 0.0, 0, true, 0, 0, 0x10000), flag(0, 0),
          choice(0, 0), prov(0, 0, 0), date(0, 0)
    {
        addField(&name, "fld_Name");
        addField(&amount, "fld_Amount");
        addField(&shown, "fld_Shown");
        addField(&flag, "fld_Flag");
        addField(&choice, "fld_Choice");
        addField(&prov, "fld_Prov");
        addField(&date, "fld_Date");
    }
    ~TestRecord() = default;
    CStringField name;
    CFloatField amount;
    CFloatField shown;
    CBoolField flag;
    CIntField choice;
    CIntField prov;
    CDateField date;
};

class TestPage : public PpgWizardPage
{
public:
    // Every widget is named after the record field it shows, which is how binding pairs them.
    TestPage(CWSBaseData* record, QWidget* parent) : PpgWizardPage(record, nullptr, parent)
    {
        auto* layout = new QVBoxLayout(this);
        auto add = [&](QWidget* w, const char* name) {
            w->setObjectName(QString::fromLatin1(name));
            layout->addWidget(w);
            return w;
        };
        nameEdit = static_cast<QLineEdit*>(add(new QLineEdit, "fld_Name"));
        amountEdit = static_cast<QLineEdit*>(add(new QLineEdit, "fld_Amount"));
        shownEdit = static_cast<QLineEdit*>(add(new QLineEdit, "fld_Shown"));
        flagBox = static_cast<QCheckBox*>(add(new QCheckBox, "fld_Flag"));
        yes = new QRadioButton(QStringLiteral("Yes"));
        no = new QRadioButton(QStringLiteral("No"));
        layout->addWidget(yes);
        layout->addWidget(no);
        // The button group carries the field name, not the buttons, and the ids 0 and 1 are the
        // values that choice stores.
        group = new QButtonGroup(this);
        group->setObjectName(QStringLiteral("fld_Choice"));
        group->addButton(yes, 0);
        group->addButton(no, 1);
        provCombo = static_cast<QComboBox*>(add(new QComboBox, "fld_Prov"));
        // Each item's data holds the province number, which is what the field stores.
        for (int p = 1; p <= PROV_MAX; ++p)
            provCombo->addItem(GetProvinceName(p), p);
        dateEdit = static_cast<QDateEdit*>(add(new QDateEdit, "fld_Date"));
    }
    QLineEdit* nameEdit;
    QLineEdit* amountEdit;
    QLineEdit* shownEdit;
    QCheckBox* flagBox;
    QRadioButton* yes;
    QRadioButton* no;
    QButtonGroup* group;
    QComboBox* provCombo;
    QDateEdit* dateEdit;
};

// A record whose own check holds the amount to the shown limit.
class CappedRecord : public CWSBaseData
{
public:
    CappedRecord() : limit(true, 0.0, 0, true, 0, 0, 0x10000), amount(0.0, 0), choice(-1, 0), prov(0, 0, 0)
    {
        addField(&limit, "fld_Limit");
        addField(&amount, "fld_Amount");
        addField(&choice, "fld_Choice");
        addField(&prov, "fld_Prov");
    }
    ~CappedRecord() = default;
    // Lowers the amount to the limit and returns 1 when it goes over the limit; otherwise it
    // returns 0.
    int CheckData() override
    {
        if (amount.GetValue() > limit.GetValue()) {
            amount = limit.GetValue();
            return 1;
        }
        return 0;
    }
    CFloatField limit;
    CFloatField amount;
    CIntField choice;
    CIntField prov;
};

// A page laid out as the forms give it: radio buttons named key + "_k" in a
// group whose ids Designer chose, a province list filled after binding.
class FormLikePage : public PpgWizardPage
{
public:
    FormLikePage(CWSBaseData* record, QWidget* parent) : PpgWizardPage(record, nullptr, parent)
    {
        auto* layout = new QVBoxLayout(this);
        limitEdit = new QLineEdit(this);
        limitEdit->setObjectName(QStringLiteral("fld_Limit"));
        amountEdit = new QLineEdit(this);
        amountEdit->setObjectName(QStringLiteral("fld_Amount"));
        group = new QButtonGroup(this);
        group->setObjectName(QStringLiteral("fld_Choice"));
        for (int k = 0; k < 3; ++k) {
            auto* b = new QRadioButton(QString::number(k), this);
            b->setObjectName(QStringLiteral("fld_Choice_%1").arg(k));
            group->addButton(b); // automatic negative ids, as uic gives them
            layout->addWidget(b);
        }
        prov = new CT1ComboBox(this);
        prov->setObjectName(QStringLiteral("fld_Prov"));
        layout->addWidget(limitEdit);
        layout->addWidget(amountEdit);
        layout->addWidget(prov);
    }
    // The list is filled only after the base class has bound the fields, so the test expects no
    // current item and the field still at 0.
    int BindDataFields() override
    {
        const int n = PpgWizardPage::BindDataFields();
        prov->LoadProvs();
        return n;
    }
    // Runs the base check first, then refuses while refuse is set or while no province has been
    // chosen.
    bool validatePage() override
    {
        PpgWizardPage::validatePage();
        return refuse ? false : static_cast<CappedRecord*>(m_pData)->prov.GetValue() != 0;
    }
    QLineEdit* limitEdit;
    QLineEdit* amountEdit;
    QButtonGroup* group;
    CT1ComboBox* prov;
    bool refuse = false;
};

// setText does not emit editingFinished, so the signal is raised by hand, as if the user had left
// the field.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    emit edit->editingFinished();
}
} // namespace

class TestWizard : public QObject
{
    Q_OBJECT
private slots:
    void pageBindsAndStores();
    void amountInput_data();
    void amountInput();
    void recordOperations();
    void formLikePage();
    void wizardOutcome();
};

void TestWizard::pageBindsAndStores()
{
    TestRecord rec;
    rec.name = QStringLiteral("Jane");
    rec.amount = 12.5;
    rec.prov = PROV_ON;
    rec.date.SetDate(QDate(1980, 5, 17));
    WizardBase wiz(nullptr, QStringLiteral("New Return"));
    auto* page = new TestPage(&rec, &wiz);
    // The first page added gets id 0.
    QCOMPARE(wiz.addPage(page), 0);
    wiz.initUI(660, 422);
    QSignalSpy changed(page->actionOnEvent(), &ActionOnEvent::fieldChanged);
    wiz.show();
    // Binding happens after the wizard is shown, so the test waits for it.
    QTRY_VERIFY(page->isBound());
    QCOMPARE(wiz.windowTitle(), QStringLiteral("New Return"));

    // The record is shown.
    QCOMPARE(page->nameEdit->text(), QStringLiteral("Jane"));
    // Amounts are shown with two decimals, so 12.5 appears as 12.50.
    QCOMPARE(page->amountEdit->text(), QStringLiteral("12.50"));
    QCOMPARE(page->shownEdit->text(), QString()); // zero shown blank
    QVERIFY(!page->shownEdit->isEnabled());
    // choice starts at 0, which checks the button whose id is 0.
    QVERIFY(page->yes->isChecked());
    QCOMPARE(page->provCombo->currentData().toInt(), int(PROV_ON));
    QCOMPARE(page->dateEdit->date(), QDate(1980, 5, 17));
    QCOMPARE(changed.count(), 0); // showing stores nothing

    // Edits land in the record at once.
    typeInto(page->nameEdit, QStringLiteral("Janet"));
    QCOMPARE(QString(rec.name.GetString()), QStringLiteral("Janet"));
    page->flagBox->click();
    QVERIFY(rec.flag.GetValue());
    page->no->click();
    QCOMPARE(rec.choice.GetValue(), 1);
    page->provCombo->setCurrentIndex(page->provCombo->findData(int(PROV_BC)));
    QCOMPARE(rec.prov.GetValue(), int(PROV_BC));
    page->dateEdit->setDate(QDate(1981, 1, 2));
    QCOMPARE(rec.date.GetDate(), QDate(1981, 1, 2));
    // Five edits give five fieldChanged signals, one each for the name, flag, choice, province and
    // date.
    QCOMPARE(changed.count(), 5);

    // Store without edits keeps the record.
    const double before = rec.amount.GetValue();
    // Storing every widget with no edits must leave the amount at its earlier value.
    page->PutDataToDoc();
    QCOMPARE(rec.amount.GetValue(), before);
    wiz.accept();
    QCOMPARE(wiz.result(), 1);
}

void TestWizard::amountInput_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::newRow("separators") << "1,234.50" << 1234.5;
    QTest::newRow("dollar") << "$99" << 99.0;
    QTest::newRow("negative") << "-7.25" << -7.25;
    QTest::newRow("empty is zero") << "" << 0.0;
    // Text that is not a number keeps the earlier 42, while empty text stores zero.
    QTest::newRow("not a number keeps") << "abc" << 42.0;
}

void TestWizard::amountInput()
{
    QFETCH(QString, typed);
    QFETCH(double, stored);
    TestRecord rec;
    rec.amount = 42.0;
    TestPage page(&rec, nullptr);
    // Binding without a wizard returns how many fields were paired with widgets, which is seven
    // here.
    QCOMPARE(page.BindDataFields(), 7);
    // GetDataFromDoc fills the widgets from the record before anything is typed.
    page.GetDataFromDoc();
    typeInto(page.amountEdit, typed);
    QCOMPARE(rec.amount.GetValue(), stored);
    // A shown amount is never stored from its widget.
    typeInto(page.shownEdit, QStringLiteral("5"));
    QCOMPARE(rec.shown.GetValue(), 0.0);
}

void TestWizard::recordOperations()
{
    TestRecord rec;
    rec.name = QStringLiteral("Ren\xc3\xa9");
    rec.amount = 0.1 + 0.2;
    rec.flag = true;
    rec.prov = 12;
    rec.date.SetDate(QDate(2025, 12, 31));
    // The carried attribute on prov is what ChangeToNewYearData checks below.
    rec.prov.setAttr(FIELD_ATTR_CARRIED);

    QByteArray bytes;
    {
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        MyDataStream out(&buf, MyDataStream::Storing);
        QVERIFY(rec.Serialize(1, out));
    }
    TestRecord back;
    {
        QBuffer buf(&bytes);
        buf.open(QIODevice::ReadOnly);
        MyDataStream in(&buf, MyDataStream::Loading);
        QVERIFY(back.Serialize(1, in));
        QCOMPARE(in.bytesLeft(), qint64(0));
    }
    QVERIFY(back.name == rec.name && back.amount == rec.amount && back.flag == rec.flag && back.prov == rec.prov &&
            back.date == rec.date);
    {
        QBuffer buf(&bytes);
        // Chopping three bytes before opening the buffer makes the record's read fail.
        bytes.chop(3);
        buf.open(QIODevice::ReadOnly);
        MyDataStream in(&buf, MyDataStream::Loading);
        TestRecord damaged;
        QVERIFY(!damaged.Serialize(1, in));
    }

    CString text;
    rec.writeToString(text);
    // The text form writes one name=value line per field.
    QVERIFY(text.contains(QStringLiteral("fld_Prov=12\n")));
    std::map<std::string, CString> values;
    values["fld_Name"] = "Paul";
    values["fld_Unknown"] = "x";
    TestRecord fromMap;
    // A known name in the map sets its field, and an unknown name is ignored.
    fromMap.readFromStringMap(values);
    QCOMPARE(QString(fromMap.name.GetString()), QStringLiteral("Paul"));

    TestRecord copy;
    copy.copyFrom(rec);
    QVERIFY(copy.amount == rec.amount && copy.date == rec.date);
    copy.prov.setAttr(FIELD_ATTR_CARRIED);
    // The reset clears the name, amount, flag and date, while the carried province keeps 12.
    copy.ChangeToNewYearData(false);
    QVERIFY(copy.name.IsEmpty() && copy.amount.IsZero() && !copy.flag && copy.date.IsNull());
    QCOMPARE(copy.prov.GetValue(), 12); // carried
    // With every field cleared, the base CheckData reports 0.
    QCOMPARE(copy.CheckData(), 0);
}

void TestWizard::formLikePage()
{
    CappedRecord rec;
    rec.limit = 500.0;
    WizardBase wiz(nullptr, QStringLiteral("T"));
    auto* page = new FormLikePage(&rec, &wiz);
    wiz.addPage(page);
    auto* second = new QWizardPage(&wiz);
    // The second page gives Next somewhere to go, so a page that refuses is what keeps currentId
    // at 0.
    wiz.addPage(second);
    wiz.show();
    QTRY_VERIFY(page->isBound());

    // Buttons answer the number in their names; preset -1 checks none and
    // stays -1 through a store.
    for (int k = 0; k < 3; ++k)
        QCOMPARE(page->group->id(page->findChild<QRadioButton*>(QStringLiteral("fld_Choice_%1").arg(k))), k);
    QVERIFY(!page->group->checkedButton());
    page->PutDataToDoc();
    QCOMPARE(rec.choice.GetValue(), -1);
    page->group->button(2)->click();
    QCOMPARE(rec.choice.GetValue(), 2);

    // The province list: filled with nothing chosen, the field stays 0 and
    // the page refuses Next until a province is chosen.
    QCOMPARE(page->prov->count(), int(PROV_MAX));
    QCOMPARE(page->prov->currentIndex(), -1);
    QCOMPARE(page->prov->itemData(0).toInt(), 1);
    QCOMPARE(page->prov->focusPolicy(), Qt::StrongFocus);
    // Next is refused because validatePage still sees province 0.
    wiz.next();
    QCOMPARE(wiz.currentId(), 0);
    QCOMPARE(rec.prov.GetValue(), 0);
    page->prov->SetCurSelData(PROV_MB);
    QCOMPARE(rec.prov.GetValue(), int(PROV_MB));

    // The shown amount's edit is disabled and its field never changes.
    QVERIFY(!page->limitEdit->isEnabled());
    typeInto(page->limitEdit, QStringLiteral("9"));
    QCOMPARE(rec.limit.GetValue(), 500.0);

    // The record's own check lowers the amount; the page shows it at once.
    typeInto(page->amountEdit, QStringLiteral("800"));
    QCOMPARE(rec.amount.GetValue(), 500.0);
    // The page rewrites the edit with the lowered value in two-decimal form.
    QCOMPARE(page->amountEdit->text(), QStringLiteral("500.00"));

    // A page whose check fails keeps the wizard on it.
    page->refuse = true;
    wiz.next();
    QCOMPARE(wiz.currentId(), 0);
    page->refuse = false;
    wiz.next();
    QCOMPARE(wiz.currentId(), 1);
}

void TestWizard::wizardOutcome()
{
    // Runs once rejecting and once accepting. Either way the record keeps choice 0 and its empty
    // name, since nothing was edited.
    for (const bool finish : {false, true}) {
        TestRecord rec;
        rec.choice = 0; // preset to the first choice
        WizardBase wiz(nullptr, QStringLiteral("T"));
        auto* page = new TestPage(&rec, &wiz);
        wiz.addPage(page);
        // The zero-delay timer fires after exec has started its event loop and the page is
        // showing, so the preset choice can be checked.
        QTimer::singleShot(0, &wiz, [&] {
            QVERIFY(page->yes->isChecked());
            if (finish)
                wiz.accept();
            else
                wiz.reject();
        });
        const int result = wiz.exec();
        QCOMPARE(result == 1, finish);
        QCOMPARE(rec.choice.GetValue(), 0);
        QVERIFY(rec.name.IsEmpty());
    }
}

// Unlike the GUI-less form, QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TestWizard)
#include "tst_wizard.moc"
