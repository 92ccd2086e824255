/*
 * Exercises a form object whose fields come from a table of ids and kinds. The helpers build that
 * table, fill every field of a SampleForm, and save a form to bytes through a storing
 * MyDataStream. The tests then check typed access by id, a save and load round trip, copying,
 * comparison and rolling forward, and how a T1 of an earlier release is read. The wrong-kind
 * counter on FieldValues is shared by every form, so each test compares it with a value taken at
 * its start rather than with zero.
 */
#include <QtTest>

#include "CFieldForm.h"
#include "CString.h"
#include "MyDataStream.h"
#include "TaxData_T1New.h"

#include <memory>

namespace {

// Row layout for the table field 108: each row holds a text at id 1 and an amount at id 2.
const FieldTable& rowTable()
{
    // A function-local static, so the reference handed to each form stays valid after this call
    // returns.
    static const FieldTable t{
        QF_TEXT(1, "Name"),
        QF_AMT(2, "Amount"),
    };
    return t;
}

const FieldTable& sampleTable()
{
    // One field of each kind, plus a carried amount (106) and a text marked not saved (107), which
    // the RollForward and Serialize tests single out.
    static const FieldTable t{
        QF_AMT(100, "Entered amount"),
        QF_AMTC(101, "Computed amount"),
        QF_CHOICE(102, "Choice", "A|B|C"),
        QF_TEXT(103, "Name"),
        QF_DATE(104, "Date"),
        QF_FLAG(105, "Yes/no"),
        FieldDef{106, FieldKind::Amount, FieldCarried, "Carried amount"},
        FieldDef{107, FieldKind::Text, FieldNotSaved, "Password"},
        QF_ROWS(108, "Rows", rowTable()),
    };
    return t;
}

class SampleForm : public CFieldForm
{
public:
    // Field 103 is the caption field, so GetCaption returns the text of that field.
    SampleForm() : CFieldForm(KindForm, 7, sampleTable(), "Sample") { setCaptionField(103); }
};

// Gives every field a value other than its default, so a round trip or a copy that lost any field
// would show up as a difference.
void fill(SampleForm& f)
{
    f.SetAmount(100, 12.5);
    f.SetAmount(101, -3.25);
    f.SetInt(102, 2);
    f.SetText(103, QStringLiteral("Émile"));
    f.SetDate(104, QDate(2025, 3, 1));
    f.SetFlag(105, true);
    f.SetAmount(106, 99);
    f.SetText(107, QStringLiteral("secret"));
    for (int i = 0; i < 2; ++i) {
        // AddRow returns the index of the new row, which GetRow resolves; rows 0 and 1 get the
        // amounts 0.5 and 1.5.
        FieldValues* r = f.GetRow(108, f.AddRow(108));
        r->setText(1, QStringLiteral("row %1").arg(i));
        r->setAmount(2, i + 0.5);
    }
    // Form flags are set as well, so the round trip can check that they are saved.
    f.setFlags(1);
}

// The loading side passes the same version number and name to Serialize, so both directions use
// one layout.
QByteArray save(CFieldForm& f)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    MyDataStream ar(&buf, MyDataStream::Storing);
    f.Serialize(66098, CString("m"), ar);
    return bytes;
}

} // namespace

class TestFields : public QObject
{
    Q_OBJECT
private slots:
    void accessByIdAndKind();
    void roundTripAndCompare();
    void copyAndRollForward();
    void earlierT1AmountsMoveToTheirEntries();
};

void TestFields::accessByIdAndKind()
{
    SampleForm f;
    QVERIFY(f.HasField(100));
    QVERIFY(!f.HasField(99));
    QVERIFY(!f.SetAmount(99, 1));
    // An unknown id is no fault of kind; each access of the wrong kind is
    // reported and counted, and leaves the value as it was.
    const int before = FieldValues::wrongKindAccesses();
    // An unknown id reads as 0 and is not counted as a wrong-kind access.
    QCOMPARE(f.GetAmount(99), 0.0);
    QCOMPARE(FieldValues::wrongKindAccesses(), before);
    // Each expected warning is registered before the call that emits it; the text names the field,
    // its kind and the kind that was asked for.
    QTest::ignoreMessage(QtWarningMsg, "Field 103 is a field of kind text, accessed as amount");
    QVERIFY(!f.SetAmount(103, 1)); // a text field takes no amount
    QTest::ignoreMessage(QtWarningMsg, "Field 100 is a field of kind amount, accessed as text");
    QVERIFY(!f.SetText(100, QStringLiteral("x")));
    QVERIFY(f.SetAmount(100, 2500.75));
    QTest::ignoreMessage(QtWarningMsg, "Field 100 is a field of kind amount, accessed as integer");
    QCOMPARE(f.GetInt(100), 0); // an amount read as an integer
    QTest::ignoreMessage(QtWarningMsg, "Field 104 is a field of kind date, accessed as integer");
    QVERIFY(!f.SetInt(104, 3));
    // The four wrong-kind calls above are each counted once, and the stored 2500.75 is left
    // untouched.
    QCOMPARE(FieldValues::wrongKindAccesses(), before + 4);
    QCOMPARE(f.GetAmount(100), 2500.75);
    // Integers and flags are both integers.
    QVERIFY(f.SetInt(105, 7));
    // A flag field accepts the integer 7 but reads back 1.
    QCOMPARE(f.GetInt(105), 1);
    // A choice field takes a flag, since both are integer kinds; true reads back as 1 and adds
    // nothing to the counter.
    QVERIFY(f.SetFlag(102, true));
    QCOMPARE(f.GetInt(102), 1);
    QCOMPARE(FieldValues::wrongKindAccesses(), before + 4);
    QCOMPARE(QString(f.GetCaption()), QString());
    f.SetText(103, QStringLiteral("  Shop "));
    // The caption is the text of field 103 with the surrounding spaces trimmed.
    QCOMPARE(QString(f.GetCaption()), QStringLiteral("Shop"));
}

void TestFields::roundTripAndCompare()
{
    SampleForm a;
    fill(a);
    // Four extra bytes follow the form, so the reader can check that loading stops exactly at the
    // end of the form's own data.
    QByteArray bytes = save(a) + QByteArray("tail");
    SampleForm b;
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    MyDataStream ar(&buf, MyDataStream::Loading);
    QVERIFY(b.Serialize(66098, CString("m"), ar));
    QCOMPARE(buf.pos(), qint64(bytes.size() - 4));
    // The forms compare equal even though 107 holds "secret" in one and nothing in the other, so
    // that not-saved field is left out of IsDifferent.
    QVERIFY(!a.IsDifferent(&b));
    QCOMPARE(b.GetText(107), QString()); // in memory only
    QCOMPARE(b.getFlags(), quint32(1));
    // Row 1 holds 1 + 0.5; changing it to 1.75 must make the forms differ, so the comparison
    // reaches into rows.
    QCOMPARE(b.GetRow(108, 1)->amount(2), 1.5);
    b.GetRow(108, 1)->setAmount(2, 1.75);
    QVERIFY(a.IsDifferent(&b));
}

void TestFields::copyAndRollForward()
{
    SampleForm a;
    fill(a);
    SampleForm b;
    b.CopyFrom(&a);
    QVERIFY(!b.IsDifferent(&a));
    // CopyFrom copies the not-saved field too, unlike Serialize.
    QCOMPARE(b.GetText(107), QStringLiteral("secret"));

    SampleForm keep;
    keep.CopyFrom(&a);
    keep.RollForward(true);
    // RollForward(true) leaves the copy equal to the source.
    QVERIFY(!keep.IsDifferent(&a));

    // RollForward(false) clears the entered amount and the rows, but the carried amount 106 keeps
    // 99.
    a.RollForward(false);
    QCOMPARE(a.GetAmount(106), 99.0);
    QCOMPARE(a.GetAmount(100), 0.0);
    QCOMPARE(a.GetRowCount(108), 0);
    QVERIFY(a.CanCarryForward(0, 9));
}

// The main function needs only the class declaration, so the last slot can be defined below it.
QTEST_GUILESS_MAIN(TestFields)
// A T1 of an earlier release holds the typed amounts on the lines; reading it
// moves them to the entries the calculation now takes them from. A T1 saved
// with the entries keeps its values as they are.
void TestFields::earlierT1AmountsMoveToTheirEntries()
{
    using T1 = TaxData_T1New;
    // Saves the given T1 and loads it into a new object, which the returned unique_ptr owns.
    auto reload = [](T1& from) {
        QByteArray bytes = save(from);
        QBuffer buf(&bytes);
        buf.open(QIODevice::ReadOnly);
        MyDataStream ar(&buf, MyDataStream::Loading);
        auto t1 = std::make_unique<T1>();
        t1->Serialize(66098, CString("m"), ar);
        return t1;
    };
    // Amounts only on the lines, with no OWN_ entries: after loading, each OWN_ entry holds its
    // line's amount and DISABILITY_CLAIM is set.
    T1 earlier;
    earlier.SetAmount(T1::L_31270, 8000);
    earlier.SetAmount(T1::L_31800, 10138);
    earlier.SetAmount(T1::L_32400, 5000);
    earlier.SetAmount(T1::L_31600, 10138);
    auto read = reload(earlier);
    QCOMPARE(read->GetAmount(T1::OWN_31270), 8000.0);
    QCOMPARE(read->GetAmount(T1::OWN_31800), 10138.0);
    QCOMPARE(read->GetAmount(T1::OWN_32400), 5000.0);
    QVERIFY(read->GetFlag(T1::DISABILITY_CLAIM));

    // OWN_31270 (12000) is already set and differs from its line (10000); loading keeps 12000 and
    // does not set the flag.
    T1 current;
    current.SetAmount(T1::OWN_31270, 12000);
    current.SetAmount(T1::L_31270, 10000);
    read = reload(current);
    QCOMPARE(read->GetAmount(T1::OWN_31270), 12000.0);
    QVERIFY(!read->GetFlag(T1::DISABILITY_CLAIM));
}

#include "tst_fields.moc"
