/*
 * Tests the pages that form objects build for editing. BuildPages appends BaseTaxPage widgets,
 * parented to the given widget, to a list and returns their count; each field gets a child widget
 * named fld_<id> whose class depends on the field's kind. The tests follow one order: build,
 * syncData to fill the widgets from the object, show when keys or clicks are sent, edit, then
 * store to write back. They check that each user commit emits signalCalc, that amount text is
 * parsed or rejected, and that a store right after syncData leaves the object unchanged. They also
 * cover the factories, the scroll wrapper and the combo box that lists forms.
 */
#include <QtTest>

#include "BaseTaxPage.h"
#include "CT1ComboBox.h"
#include "CFieldForm.h"
#include "DoubleLineEdit.h"
#include "FormFactory.h"
#include "FormTypes.h"
#include "ScrollTaxForm.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"
#include "TaxData_Sch5.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_T1New.h"
#include "TaxData_TaxNote.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

namespace {

// The destructor body runs before the members are destroyed, so the pages are deleted, and leave
// the parent's children, while the parent still exists; the parent's destructor then has no pages
// left to delete.
struct Pages
{
    QWidget parent;
    QList<BaseTaxPage*> list;
    ~Pages() { qDeleteAll(list); }
};

template <typename W>
W* fieldWidget(BaseTaxPage* page, int id)
{
    // findChild searches the whole subtree and returns null when no child has that name or the
    // child is not of type W.
    return page->findChild<W*>(QStringLiteral("fld_%1").arg(id));
}

// Types the text into the entry and leaves it, as the user does.
void typeInto(QLineEdit* edit, const QString& text)
{
    // Focus comes first so that Return ends the edit as it would for the user; select all and
    // Delete clear the old text before typing.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    // Return commits the entry; slipPageEditAndStore counts exactly one signalCalc for it.
    QTest::keyClick(edit, Qt::Key_Return);
}

std::unique_ptr<CTaxData_Form> copyOf(const CTaxData_Form& form, CTaxData_Form* fresh)
{
    // The returned pointer owns fresh from here on; CopyFrom then gives it the values of form.
    std::unique_ptr<CTaxData_Form> copy(fresh);
    copy->CopyFrom(&form);
    return copy;
}

} // namespace

class TestPages : public QObject
{
    Q_OBJECT
private slots:
    void t1Pages();
    void slipPageEditAndStore();
    void storeWithoutEditKeepsObject();
    void amountInput_data();
    void amountInput();
    void computedFieldsReadOnly();
    void otherEntries();
    void tableField();
    void notePage();
    void everyObjectBuildsPages();
    void scrollWrapper();
    void formList();
};

void TestPages::t1Pages()
{
    TaxData_T1New t1;
    Pages pages;
    // The T1 builds five pages, and the titles are compared in the order the pages were appended.
    QCOMPARE(t1.BuildPages(pages.list, &pages.parent), 5);
    QStringList titles;
    for (BaseTaxPage* p : pages.list)
        titles << p->getTitle();
    QCOMPARE(titles, QStringList({"Identification", "Total income", "Net and taxable income",
                                  "Non-refundable tax credits", "Refund or balance owing"}));
    // The widget class follows the field kind: text fields get a StringLineEdit and amount fields
    // a DoubleLineEdit.
    QVERIFY(fieldWidget<StringLineEdit>(pages.list[0], TaxData_T1New::FIRST_NAME));
    QVERIFY(fieldWidget<DoubleLineEdit>(pages.list[1], 15000));
    QVERIFY(fieldWidget<DoubleLineEdit>(pages.list[4], 48400));
    QVERIFY(fieldWidget<StringLineEdit>(pages.list[4], TaxData_T1New::DEPOSIT_ACCOUNT));
    // The return password is kept in memory only and is on no page.
    for (BaseTaxPage* p : pages.list)
        QVERIFY(!fieldWidget<QWidget>(p, TaxData_T1New::PASSWORD));
    // Every page is parented to the widget passed to BuildPages.
    for (BaseTaxPage* p : pages.list)
        QCOMPARE(p->parent(), &pages.parent);
}

void TestPages::slipPageEditAndStore()
{
    std::unique_ptr<CTaxData_Form> t4(CreateSlip(SLIP_T4));
    Pages pages;
    QCOMPARE(t4->BuildPages(pages.list, &pages.parent), 1);
    BaseTaxPage* page = pages.list[0];
    // syncData fills the widgets before any edit; the parent is shown so that focus and key events
    // reach the entry.
    page->syncData();
    pages.parent.show();
    QSignalSpy calc(page, &BaseTaxPage::signalCalc);

    DoubleLineEdit* box14 = fieldWidget<DoubleLineEdit>(page, TaxData_Slip_T4::BOX_14);
    QVERIFY(box14);
    typeInto(box14, QStringLiteral("60100"));
    QCOMPARE(calc.count(), 1);
    // The signal carries a pointer to the edited object itself.
    QCOMPARE(calc.at(0).at(0).value<CTaxData_Form*>(), t4.get());
    // The typed value reaches the object only on store.
    page->store();
    QCOMPARE(t4->GetAmount(TaxData_Slip_T4::BOX_14), 60100.0);
    page->reload();
    // reload shows the stored amount with a thousands separator and two decimals, and clears the
    // entry's edited state.
    QCOMPARE(box14->text(), QStringLiteral("60,100.00"));
    QVERIFY(!box14->isEdited());
}

void TestPages::storeWithoutEditKeepsObject()
{
    // Values a page cannot show exactly (a third decimal) survive a store.
    std::unique_ptr<CTaxData_Form> t4(CreateSlip(SLIP_T4));
    // 1234.567 and -0.004 cannot be shown with two decimals, and the name has padding; a store
    // without edits must not write back the rounded or trimmed display.
    t4->SetAmount(TaxData_Slip_T4::BOX_14, 1234.567);
    t4->SetAmount(TaxData_Slip_T4::BOX_22, -0.004);
    t4->SetText(TaxData_Slip_T4::PAYER_NAME, QStringLiteral("  Acme  "));
    // The snapshot is taken before any page exists.
    const auto before = copyOf(*t4, CreateSlip(SLIP_T4));
    TaxData_T1New t1;
    t1.SetDate(TaxData_T1New::BIRTH_DATE, QDate(1970, 2, 3));
    t1.SetInt(TaxData_T1New::MARITAL_STATUS, 1);
    const auto t1Before = copyOf(t1, CreateForm(FORM_T1));

    Pages pages;
    t4->BuildPages(pages.list, &pages.parent);
    // Pages of both objects go into one list and are synced and stored together.
    t1.BuildPages(pages.list, &pages.parent);
    for (BaseTaxPage* p : pages.list) {
        p->syncData();
        p->store();
    }
    QVERIFY(!t4->IsDifferent(before.get()));
    QVERIFY(!t1.IsDifferent(t1Before.get()));
}

void TestPages::amountInput_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    // Accepted inputs are stored as parsed; each rejected input leaves the 500 set beforehand.
    QTest::newRow("thousands separator") << "1,234.50" << 1234.5;
    QTest::newRow("dollar sign") << "$99" << 99.0;
    QTest::newRow("leading minus") << "-12.5" << -12.5;
    // A blank entry stores 0 rather than keeping the old value.
    QTest::newRow("blank is zero") << "" << 0.0;
    QTest::newRow("letters keep the old value") << "abc" << 500.0;
    QTest::newRow("two points keep the old value") << "1.2.3" << 500.0;
    QTest::newRow("inner minus keeps the old value") << "12-5" << 500.0;
    QTest::newRow("exponent keeps the old value") << "1e3" << 500.0;
    QTest::newRow("lone minus keeps the old value") << "-" << 500.0;
}

void TestPages::amountInput()
{
    QFETCH(QString, typed);
    QFETCH(double, stored);
    std::unique_ptr<CTaxData_Form> t4(CreateSlip(SLIP_T4));
    // The preset 500 is what a rejected input must leave behind.
    t4->SetAmount(TaxData_Slip_T4::BOX_22, 500.0);
    Pages pages;
    t4->BuildPages(pages.list, &pages.parent);
    BaseTaxPage* page = pages.list[0];
    page->syncData();
    pages.parent.show();
    typeInto(fieldWidget<DoubleLineEdit>(page, TaxData_Slip_T4::BOX_22), typed);
    page->store();
    QCOMPARE(t4->GetAmount(TaxData_Slip_T4::BOX_22), stored);
}

void TestPages::computedFieldsReadOnly()
{
    TaxData_T1New t1;
    t1.SetAmount(15000, 7.0);
    Pages pages;
    t1.BuildPages(pages.list, &pages.parent);
    for (BaseTaxPage* p : pages.list)
        p->syncData();
    DoubleLineEdit* total = fieldWidget<DoubleLineEdit>(pages.list[1], 15000);
    QVERIFY(total->isReadOnly());
    QCOMPARE(total->text(), QStringLiteral("7.00"));
    QVERIFY(!fieldWidget<StringLineEdit>(pages.list[0], TaxData_T1New::FIRST_NAME)->isReadOnly());
}

void TestPages::otherEntries()
{
    TaxData_T1New t1;
    Pages pages;
    t1.BuildPages(pages.list, &pages.parent);
    BaseTaxPage* id = pages.list[0];
    id->syncData();
    pages.parent.show();
    QSignalSpy calc(id, &BaseTaxPage::signalCalc);

    typeInto(fieldWidget<StringLineEdit>(id, TaxData_T1New::FIRST_NAME), QStringLiteral("Ann"));
    StyledCheckBox* refile = fieldWidget<StyledCheckBox>(id, TaxData_T1New::REFILE);
    // Clicks near the left edge at mid-height of the check box.
    QTest::mouseClick(refile, Qt::LeftButton, {}, QPoint(4, refile->height() / 2));
    CT1ComboBox* marital = fieldWidget<CT1ComboBox>(id, TaxData_T1New::MARITAL_STATUS);
    QCOMPARE(marital->currentText(), QStringLiteral("Single"));
    // setCurrentIndex alone does not emit activated, so the signal a user's choice would send is
    // emitted by hand.
    marital->setCurrentIndex(0);
    emit marital->activated(0);
    StyledDateEdit* birth = fieldWidget<StyledDateEdit>(id, TaxData_T1New::BIRTH_DATE);
    QVERIFY(birth->value().isNull());
    birth->setFocus();
    birth->setDate(QDate(1980, 5, 17));
    // The date signals are emitted by hand as well; the four edits above give exactly four
    // signalCalc.
    emit birth->userDateChanged(birth->date());
    emit birth->editingFinished();

    QCOMPARE(calc.count(), 4);
    QCOMPARE(t1.GetText(TaxData_T1New::FIRST_NAME), QStringLiteral("Ann"));
    QCOMPARE(t1.GetInt(TaxData_T1New::REFILE), 1);
    QCOMPARE(t1.GetInt(TaxData_T1New::MARITAL_STATUS), 0);
    QCOMPARE(t1.GetDate(TaxData_T1New::BIRTH_DATE), QDate(1980, 5, 17));

    // A reload shows the object's values without a signal.
    t1.SetText(TaxData_T1New::FIRST_NAME, QStringLiteral("Bea"));
    // reload shows the object's new name and emits no signal, so the count stays at 4.
    id->reload();
    QCOMPARE(fieldWidget<StringLineEdit>(id, TaxData_T1New::FIRST_NAME)->text(), QStringLiteral("Bea"));
    QCOMPARE(calc.count(), 4);
}

void TestPages::tableField()
{
    std::unique_ptr<CTaxData_Form> form(CreateForm(FORM_SCH5));
    // CreateForm returns the base type, and the Schedule 5 object is a CFieldForm.
    auto* sch5 = static_cast<CFieldForm*>(form.get());
    const int r = sch5->AddRow(TaxData_Sch5::DEPENDANTS);
    sch5->GetRow(TaxData_Sch5::DEPENDANTS, r)->setText(TaxData_Sch5::DEP_NAME, QStringLiteral("Kim"));
    Pages pages;
    sch5->BuildPages(pages.list, &pages.parent);
    BaseTaxPage* page = pages.list[0];
    page->syncData();
    // A table field becomes a QTableWidget with one row per stored row; column 0 shows the
    // dependant's name.
    auto* grid = fieldWidget<QTableWidget>(page, TaxData_Sch5::DEPENDANTS);
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Kim"));
    QSignalSpy calc(page, &BaseTaxPage::signalCalc);
    QPushButton* add = nullptr;
    for (QPushButton* b : page->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Add row"))
            add = b;
    // Found by its text; the click adds a row to the object at once, and so does editing the new
    // cell: two signals and two rows, with no store call.
    add->click();
    grid->setItem(1, 0, new QTableWidgetItem(QStringLiteral("Lou")));
    QCOMPARE(calc.count(), 2);
    QCOMPARE(sch5->GetRowCount(TaxData_Sch5::DEPENDANTS), 2);
    QCOMPARE(sch5->GetRow(TaxData_Sch5::DEPENDANTS, 1)->text(TaxData_Sch5::DEP_NAME), QStringLiteral("Lou"));
}

void TestPages::notePage()
{
    TaxData_TaxNote note;
    note.SetText(TaxData_TaxNote::TEXT, QStringLiteral("first line\nsecond line"));
    Pages pages;
    QCOMPARE(note.BuildPages(pages.list, &pages.parent), 1);
    pages.list[0]->syncData();
    auto* text = fieldWidget<QPlainTextEdit>(pages.list[0], TaxData_TaxNote::TEXT);
    // The note text is shown in a QPlainTextEdit with its line break intact.
    QCOMPARE(text->toPlainText(), QStringLiteral("first line\nsecond line"));
    text->setPlainText(QStringLiteral("changed"));
    pages.list[0]->store();
    QCOMPARE(note.GetText(TaxData_TaxNote::TEXT), QStringLiteral("changed"));
}

// Every object of the factories builds at least one page, and a store right
// after the first showing changes nothing.
void TestPages::everyObjectBuildsPages()
{
    QList<CTaxData_Form*> objects;
    // Numbers with no object are skipped, because the factories return null for them; the expected
    // total is 87 forms, 23 slips, 5 wizard records and 1 note.
    for (int t = 1; t <= 213; ++t)
        if (CTaxData_Form* f = CreateForm(t))
            objects << f;
    for (int t = 1; t <= 26; ++t)
        if (CTaxData_Form* s = CreateSlip(t))
            objects << s;
    for (int w = 1; w <= 5; ++w)
        objects << CreateWizardRecord(w);
    objects << CreateNote();
    QCOMPARE(objects.size(), 87 + 23 + 5 + 1);
    for (CTaxData_Form* obj : objects) {
        Pages pages;
        const int n = obj->BuildPages(pages.list, &pages.parent);
        // A form object whose field table is empty may build no pages; every other object must
        // build at least one.
        const bool placeholder = obj->getKind() == CTaxData_Form::KindForm
                                 && dynamic_cast<CFieldForm*>(obj)->fieldTable().count() == 0;
        QVERIFY2(n >= (placeholder ? 0 : 1), qPrintable(QString::number(obj->getFormType())));
        QCOMPARE(n, pages.list.size());
        // A fresh object of the same kind and type; since obj is fresh too, the two must still be
        // equal after the store.
        std::unique_ptr<CTaxData_Form> copy(obj->getKind() == CTaxData_Form::KindSlip ? CreateSlip(obj->getFormType())
                                            : obj->getKind() == CTaxData_Form::KindWizard
                                                ? CreateWizardRecord(obj->getFormType())
                                            : obj->getKind() == CTaxData_Form::KindNote ? CreateNote()
                                                                                        : CreateForm(obj->getFormType()));
        for (BaseTaxPage* p : pages.list) {
            p->syncData();
            p->store();
        }
        QVERIFY(!obj->IsDifferent(copy.get()));
    }
    // The objects were created bare and are deleted here.
    qDeleteAll(objects);
}

void TestPages::scrollWrapper()
{
    TaxData_TaxNote note;
    Pages pages;
    note.BuildPages(pages.list, &pages.parent);
    // takeFirst removes the page from the list, so Pages does not delete it; the scroll form holds
    // it as its content.
    BaseTaxPage* page = pages.list.takeFirst();
    ScrollTaxForm scroll(QStringLiteral("#fafaf0"), &pages.parent, page);
    QCOMPARE(scroll.getCtntWgt(), page);
    // The colour string sets the window colour of the wrapper's palette; setBKColor also reaches
    // the content page.
    QCOMPARE(scroll.palette().color(QPalette::Window), QColor(QStringLiteral("#fafaf0")));
    scroll.setBKColor(QStringLiteral("black"));
    QCOMPARE(page->palette().color(QPalette::Window), QColor(Qt::black));
}

void TestPages::formList()
{
    CT1ComboBox combo;
    const QList<int> types{FORM_SCH9, FORM_T2125, FORM_T776, 999};
    // 999 is among the types but is not listed, so three are shown; each call replaces the items
    // and returns how many match the filter.
    QCOMPARE(combo.LoadTaxForms(1, types, QString()), 3);
    QCOMPARE(combo.LoadTaxForms(1, types, QStringLiteral("t2125")), 1);
    QCOMPARE(combo.itemData(0).toInt(), int(FORM_T2125));
    // "donations" matches Schedule 9, and "t2125" matches form T2125.
    QCOMPARE(combo.LoadTaxForms(1, types, QStringLiteral("donations")), 1);
    QCOMPARE(combo.itemData(0).toInt(), int(FORM_SCH9));
    QCOMPARE(combo.LoadTaxForms(1, types, QStringLiteral("nothing like it")), 0);
}

QTEST_MAIN(TestPages)
#include "tst_pages.moc"
