// What the filer enters survives the recalculation: every entered field of
// every class of the forms library, set to a value of its own, reads the same
// after two full recalculations of the household.
#include <QtTest>

#include <CFieldForm.h>
#include <FamilyTaxData.h>
#include <FieldValues.h>
#include <FormFactory.h>
#include <FormTypes.h>
#include <IndividualTaxData.h>
#include <ReturnFixtureBuilder.h>
#include <TaxData_T1New.h>

#include <memory>

namespace {

// A value of its own for the k-th field filled; the same k gives the same value.
int choiceCount(const FieldDef& f)
{
    return f.choices ? int(QString::fromUtf8(f.choices).count(QLatin1Char('|'))) + 1 : 0;
}

QVariant valueFor(const FieldDef& f, int k)
{
    switch (f.kind) {
    case FieldKind::Amount: return 100.0 + 1.25 * k;
    case FieldKind::Int: {
        const int n = choiceCount(f);
        return n > 1 ? 1 + k % (n - 1) : 1 + k % 3;
    }
    case FieldKind::Flag: return 1;
    case FieldKind::Text: return QStringLiteral("Entry %1").arg(k);
    case FieldKind::Date: return QDate(2025, 1 + k % 12, 1 + k % 28);
    case FieldKind::Table: break;
    }
    return QVariant();
}

void put(FieldValues& v, const FieldDef& f, const QVariant& x)
{
    switch (f.kind) {
    case FieldKind::Amount: v.setAmount(f.id, x.toDouble()); break;
    case FieldKind::Int:
    case FieldKind::Flag: v.setInt(f.id, x.toInt()); break;
    case FieldKind::Text: v.setText(f.id, x.toString()); break;
    case FieldKind::Date: v.setDate(f.id, x.toDate()); break;
    case FieldKind::Table: break;
    }
}

QVariant get(const FieldValues& v, const FieldDef& f)
{
    switch (f.kind) {
    case FieldKind::Amount: return v.amount(f.id);
    case FieldKind::Int:
    case FieldKind::Flag: return v.intValue(f.id);
    case FieldKind::Text: return v.text(f.id);
    case FieldKind::Date: return v.date(f.id);
    case FieldKind::Table: break;
    }
    return QVariant();
}

struct Entered
{
    QString where;      // "field 13000" or "field 20 row 0 field 1"
    int tableId;        // the table field of a row's column, -1 for a field of the object
    int row;
    const FieldDef* def;
    QVariant value;
};

// Fills every entered field of the values (one row of each table, its
// entered columns too) and records what was put.
void fill(FieldValues& v, int& k, int tableId, int rowIndex, const QString& prefix, QList<Entered>& out)
{
    for (const FieldDef& f : *v.table()) {
        if (f.isComputed() || !f.isSaved())
            continue;
        if (f.kind == FieldKind::Table) {
            const int row = v.addRow(f.id);
            if (FieldValues* r = v.row(f.id, row))
                fill(*r, k, f.id, row, prefix + QStringLiteral("field %1 row %2 ").arg(f.id).arg(row), out);
            continue;
        }
        const QVariant x = valueFor(f, k++);
        put(v, f, x);
        out.append({prefix + QStringLiteral("field %1").arg(f.id), tableId, rowIndex, &f, x});
    }
}

// The entered fields the calculation may overwrite, each with its reason.
struct Overwrite
{
    bool slip;
    int type;
    int id;
    const char* reason;
};
const char* const kSpouseSection = "the spouse section is cleared when no spouse amount, Schedule 2 or T1032 "
                                   "can be claimed, and the spouse data exchange fills it in a couple";
const char* const kSpouseAmounts = "the spouse data exchange fills the spouse's transferable amounts";
const char* const kSlipsToForeignCredit = "the slips' foreign income and tax and the basic federal tax go to the T2209";
const Overwrite kOverwrites[] = {
    {false, FORM_T1, 3, "the SIN is kept as its digits"},
    {false, FORM_T1, 42, kSpouseSection},
    {false, FORM_T1, 43, kSpouseSection},
    {false, FORM_T1, 44, kSpouseSection},
    {false, FORM_T1, 45, kSpouseSection},
    {false, FORM_T1, 46, kSpouseSection},
    {false, FORM_T1, 47, kSpouseSection},
    {false, FORM_T1, 48, kSpouseSection},
    {false, FORM_T1, 49, kSpouseSection},
    {false, FORM_T1, 50, kSpouseSection},
    {false, FORM_T1, 5101, kSpouseSection},
    {false, FORM_T1, 34, "the province of self-employment follows the main province when there are self-employment forms"},
    {false, FORM_T1, 49000, "the fee question keeps only the answer yes; any other answer is cleared"},
    {false, FORM_T1, 86, "the restricted farm loss choice is cleared when the farm loss is not above 2,500"},
    {false, FORM_SCH2, 23, "the choice to enter the spouse's amounts is cleared when the spouse's age amount may not be overwritten"},
    {false, FORM_SCH2, 26, kSpouseAmounts},
    {false, FORM_SCH2, 27, kSpouseAmounts},
    {false, FORM_SCH2, 35100, kSpouseAmounts},
    {false, FORM_SCH2, 35200, kSpouseAmounts},
    {false, FORM_SCH2, 35300, kSpouseAmounts},
    {false, FORM_SCH2, 35400, kSpouseAmounts},
    {false, FORM_SCH2, 35500, kSpouseAmounts},
    {false, FORM_T2209, 20, kSlipsToForeignCredit},
    {false, FORM_T2209, 21, kSlipsToForeignCredit},
    {false, FORM_T2209, 22, kSlipsToForeignCredit},
    {false, FORM_T2209, 23, kSlipsToForeignCredit},
    {false, FORM_T2209, 25, kSlipsToForeignCredit},
};

bool allowed(bool slip, int type, int id)
{
    for (const Overwrite& o : kOverwrites)
        if (o.slip == slip && o.type == type && o.id == id)
            return true;
    return false;
}
}

class TestEntered : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void survivesRecalculation_data();
    void survivesRecalculation();
};

void TestEntered::survivesRecalculation_data()
{
    QTest::addColumn<bool>("slip");
    QTest::addColumn<int>("type");
    for (int type = 1; type <= 213; ++type) {
        std::unique_ptr<CTaxData_Form> f(CreateForm(type));
        if (dynamic_cast<CFieldForm*>(f.get()))
            QTest::addRow("form %d %s", type, qPrintable(static_cast<CFieldForm*>(f.get())->title())) << false << type;
    }
    for (int type = 1; type <= 26; ++type) {
        std::unique_ptr<CTaxData_Form> f(CreateSlip(type));
        if (dynamic_cast<CFieldForm*>(f.get()))
            QTest::addRow("slip %d %s", type, qPrintable(static_cast<CFieldForm*>(f.get())->title())) << true << type;
    }
    // A note (type 0) and the wizard records (types 1 to 5) as negative types.
    QTest::newRow("note") << false << -100;
    for (int type = 1; type <= 5; ++type) {
        std::unique_ptr<CTaxData_Form> f(CreateWizardRecord(type));
        if (dynamic_cast<CFieldForm*>(f.get()))
            QTest::addRow("wizard record %d %s", type, qPrintable(static_cast<CFieldForm*>(f.get())->title()))
                << false << -type;
    }
}

void TestEntered::survivesRecalculation()
{
    QFETCH(bool, slip);
    QFETCH(int, type);
    // The taxpayer's object, in a couple.
    ReturnFixtureBuilder b(9);
    CTaxData_Form* object = nullptr;
    if (slip) {
        object = b.slip(type).current();
    } else if (type == -100) {
        object = b.note(1).current();
    } else if (type < 0) {
        object = b.person()->GetWizardData(-type, true);
    } else {
        object = b.person()->FindForm(type);
        if (!object)
            object = b.form(type).current();
    }
    // A married couple, so that nothing is cleared for want of a spouse.
    b.person()->GetT1()->SetInt(TaxData_T1New::MARITAL_STATUS, 0);
    b.spouse(9);
    b.person()->GetT1()->SetInt(TaxData_T1New::MARITAL_STATUS, 0);
    auto* form = dynamic_cast<CFieldForm*>(object);
    QVERIFY2(form, "the person takes no object of this type");
    std::unique_ptr<FamilyTaxData> h(b.build());

    QList<Entered> entered;
    int k = 0;
    fill(form->values(), k, -1, -1, QString(), entered);
    const int wrongKindBefore = FieldValues::wrongKindAccesses();
    // A wizard record holds no data of its own: its answers go to the return
    // when it is the object the filer changed.
    h->CalculateReturns(-1, type < 0 && type != -100 ? object : nullptr);
    h->CalculateReturns(-1, nullptr);
    QCOMPARE(FieldValues::wrongKindAccesses(), wrongKindBefore);

    QStringList changed;
    for (const Entered& e : entered) {
        // A row's value is read again through its table (the calculation
        // may have rebuilt the rows); a row that is gone reads as empty.
        const FieldValues* values = &form->values();
        if (e.tableId >= 0)
            values = form->values().row(e.tableId, e.row);
        const QVariant now = values ? get(*values, *e.def) : QVariant();
        const bool same = e.def->kind == FieldKind::Amount ? qAbs(now.toDouble() - e.value.toDouble()) < 0.001
                                                           : now == e.value;
        if (!same && !allowed(slip, type, e.def->id))
            changed << QStringLiteral("%1 %2 %3 \"%4\": %5 became %6")
                           .arg(slip ? "slip" : "form").arg(type)
                           .arg(e.where, QString::fromUtf8(e.def->caption), e.value.toString(), now.toString());
    }
    for (const QString& c : changed)
        qInfo("%s", qPrintable(c));
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("%1 entered fields changed").arg(changed.size())));
}

int runEnteredTests(int argc, char** argv)
{
    TestEntered t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_entered.moc"
