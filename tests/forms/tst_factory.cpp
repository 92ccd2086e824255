/*
 * Tests the factory functions that build tax data objects from numeric codes, and the field-based
 * form class they return, using Qt Test. File-local helpers build an object from a source and type
 * code, give every field a value that differs from its initial one, and write or read an object
 * through MyDataStream over an in-memory QBuffer with fixed arguments. The data-driven tests rely
 * on addEveryObject to list every code the factories accept. The tests cover type and kind, save
 * and load round trips, copying and rolling forward, damaged or foreign blocks, print file output,
 * barcode codes, and copying between spouses' forms.
 */
#include <QtTest>

#include "CFieldForm.h"
#include "CString.h"
#include "FormFactory.h"
#include "MyDataStream.h"
#include "NetfileGenObjParamStru.h"
#include "TaxData_Sch9.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T778New.h"
#include "TaxData_TaxNote.h"

#include <memory>

namespace {

// These are the values of the source column, and typeAndKind uses them to index its kinds array,
// so their order must match that array.
enum Source { FormSource, SlipSource, NoteSource, WizardSource };

// Returns the object from the factory chosen by source, cast to CFieldForm, and the caller owns
// it. The cast gives null when the factory returns null or an object not derived from CFieldForm.
// An unknown source leaves obj null, and NoteSource ignores type.
CFieldForm* make(int source, int type)
{
    CTaxData_Form* obj = nullptr;
    switch (source) {
    case FormSource: obj = CreateForm(type); break;
    case SlipSource: obj = CreateSlip(type); break;
    case NoteSource: obj = CreateNote(); break;
    case WizardSource: obj = CreateWizardRecord(type); break;
    }
    return dynamic_cast<CFieldForm*>(obj);
}

// Gives every field of a value set a value that differs from its initial one.
void fillValues(FieldValues& v, int seed)
{
    const FieldTable& t = *v.table();
    for (int i = 0; i < t.count(); ++i) {
        const FieldDef& f = t.at(i);
        switch (f.kind) {
        // Adds seed, the field index and a quarter, so the result never equals the initial value:
        // initial 0, seed 3 and i 2 give 5.25.
        case FieldKind::Amount: v.setAmount(f.id, f.initial + seed + i + 0.25); break;
        // For a non-negative seed and i, (seed + i) % 5 lies in 0..4, so the increment lies in
        // 1..5 and is never zero.
        case FieldKind::Int: v.setInt(f.id, int(f.initial) + 1 + (seed + i) % 5); break;
        // Stores true when the initial value is zero and false otherwise, which inverts the
        // default.
        case FieldKind::Flag: v.setFlag(f.id, f.initial == 0.0); break;
        // The non-ASCII character makes round trips cover text encoding as well.
        case FieldKind::Text: v.setText(f.id, QStringLiteral("Texte %1 é").arg(seed + i)); break;
        // The month stays in 1..12 and the day in 1..28, so the date is valid in every month.
        case FieldKind::Date: v.setDate(f.id, QDate(2025, 1 + (seed + i) % 12, 1 + i % 28)); break;
        case FieldKind::Table:
            // Clearing first leaves exactly two rows. Each row is filled recursively with seeds 10
            // apart, so the two rows differ from each other.
            v.clearRows(f.id);
            for (int r = 0; r < 2; ++r)
                fillValues(*v.row(f.id, v.addRow(f.id)), seed + 10 * r);
            break;
        }
    }
}

// Writes with the same fixed arguments that load uses. The result of Serialize is not checked
// here; the tests judge what load reads back.
QByteArray save(CTaxData_Form& f)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    MyDataStream ar(&buf, MyDataStream::Storing);
    f.Serialize(66098, CString("3917lum58260471"), ar);
    return bytes;
}

// Takes bytes by value so the QBuffer wraps a local copy. Through pos it reports how far reading
// went, which lets callers check that exactly one block was consumed.
bool load(CTaxData_Form& f, QByteArray bytes, qint64* pos = nullptr)
{
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    MyDataStream ar(&buf, MyDataStream::Loading);
    const bool ok = f.Serialize(66098, CString("3917lum58260471"), ar);
    if (pos)
        *pos = buf.pos();
    return ok;
}

// Probes form and slip codes 0..260, frees each probe and adds a row for every code that builds an
// object. It then adds the note and wizard records 1..5. The two counts make every data function
// fail if the set of accepted codes changes.
void addEveryObject()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("type");
    int forms = 0, slips = 0;
    for (int t = 0; t <= 260; ++t) {
        std::unique_ptr<CTaxData_Form> f(CreateForm(t));
        if (f) {
            QTest::addRow("form %d", t) << int(FormSource) << t;
            ++forms;
        }
        std::unique_ptr<CTaxData_Form> s(CreateSlip(t));
        if (s) {
            QTest::addRow("slip %d", t) << int(SlipSource) << t;
            ++slips;
        }
    }
    QCOMPARE(forms, 87);
    QCOMPARE(slips, 23);
    QTest::addRow("note") << int(NoteSource) << 0;
    for (int w = 1; w <= 5; ++w)
        QTest::addRow("wizard %d", w) << int(WizardSource) << w;
}

} // namespace

// Each X_data slot feeds its rows to the test slot of the same name, following Qt Test's
// data-driven convention.
class TestFactory : public QObject
{
    Q_OBJECT
private slots:
    void factoriesRefuseOtherCodes();
    void typeAndKind_data() { addEveryObject(); }
    void typeAndKind();
    void roundTrip_data() { addEveryObject(); }
    void roundTrip();
    void copyAndRollForward_data() { addEveryObject(); }
    void copyAndRollForward();
    void damagedBlocks_data();
    void damagedBlocks();
    void unknownIdIsSkipped();
    void unknownObjectIsSteppedOver();
    void printFiles();
    void freeDataAndReturnInfoCopy();
    void counterpartCopy();
};

void TestFactory::factoriesRefuseOtherCodes()
{
    // Each code in these lists must give null. unique_ptr frees any object built by mistake.
    for (int t : {0, 8, 177, 214, -1, 65535})
        QVERIFY2(!std::unique_ptr<CTaxData_Form>(CreateForm(t)), qPrintable(QString::number(t)));
    for (int t : {0, 12, 19, 20, 27})
        QVERIFY(!std::unique_ptr<CTaxData_Form>(CreateSlip(t)));
    QVERIFY(!std::unique_ptr<CTaxData_Form>(CreateWizardRecord(6)));
    // Codes 2 and 131 must build objects that report their own code.
    std::unique_ptr<CTaxData_Form> placeholder(CreateForm(2));
    QCOMPARE(placeholder->getFormType(), quint16(2));
    std::unique_ptr<CTaxData_Form> commission(CreateForm(131));
    QCOMPARE(commission->getFormType(), quint16(131));
}

void TestFactory::typeAndKind()
{
    QFETCH(int, source);
    QFETCH(int, type);
    std::unique_ptr<CFieldForm> f(make(source, type));
    QVERIFY(f);
    const int kinds[] = {CTaxData_Form::KindForm, CTaxData_Form::KindSlip, CTaxData_Form::KindNote,
                         CTaxData_Form::KindWizard};
    QCOMPARE(f->getKind(), kinds[source]);
    // Notes are built without a type, so their form type is not compared.
    if (source != NoteSource)
        QCOMPARE(int(f->getFormType()), type);
    QVERIFY(!f->title().isEmpty());
    // Every id is declared once, in the rows of table fields too.
    QCOMPARE(f->fieldTable().duplicateId(), 0);
    // The columns of a table field form their own table and are checked on their own.
    for (const FieldDef& d : f->fieldTable())
        if (d.columns)
            QCOMPARE(d.columns->duplicateId(), 0);
}

void TestFactory::roundTrip()
{
    QFETCH(int, source);
    QFETCH(int, type);
    std::unique_ptr<CFieldForm> a(make(source, type));
    // Seeding with the type code gives different objects different values.
    fillValues(a->values(), type);
    a->setFlags(1);
    const QByteArray bytes = save(*a);

    std::unique_ptr<CFieldForm> b(make(source, type));
    // The fresh object must differ before loading, so the later equality shows that the load
    // worked, not that the defaults matched. An object with no fields cannot differ.
    QVERIFY(b->IsDifferent(a.get()) || a->fieldTable().count() == 0);
    qint64 pos = -1;
    // The three extra bytes must stay unread, so pos has to stop exactly at the end of the saved
    // block.
    QVERIFY(load(*b, bytes + QByteArray(3, 'x'), &pos));
    QCOMPARE(pos, qint64(bytes.size()));
    QVERIFY(!b->IsDifferent(a.get()));
    QVERIFY(!a->IsDifferent(b.get()));
    // The flags set before saving must come back as well.
    QCOMPARE(b->getFlags(), quint32(1));
}

void TestFactory::copyAndRollForward()
{
    QFETCH(int, source);
    QFETCH(int, type);
    std::unique_ptr<CFieldForm> a(make(source, type));
    fillValues(a->values(), 3);
    std::unique_ptr<CFieldForm> copy(make(source, type));
    copy->CopyFrom(a.get());
    QVERIFY(!copy->IsDifferent(a.get()));

    // With true, the copy must still equal the original. With false, each field is then checked on
    // its own.
    copy->RollForward(true);
    QVERIFY(!copy->IsDifferent(a.get()));

    copy->RollForward(false);
    std::unique_ptr<CFieldForm> fresh(make(source, type));
    const FieldTable& t = a->fieldTable();
    for (int i = 0; i < t.count(); ++i) {
        const FieldDef& f = t.at(i);
        // A carried field must keep the original's value, and any other field must match a freshly
        // built object.
        const FieldValues& expected = f.isCarried() ? a->values() : fresh->values();
        // Both sides are copies in which every field but i is reset, so differs compares field i
        // alone and the failure names its caption.
        FieldValues one(&t), other(&t);
        one.copyFrom(copy->values());
        other.copyFrom(expected);
        for (int k = 0; k < t.count(); ++k)
            if (k != i) {
                one.resetAt(k);
                other.resetAt(k);
            }
        QVERIFY2(!one.differs(other), f.caption);
    }
}

void TestFactory::damagedBlocks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Each row starts from a valid save of slip 1 with one amount set and damages it in one way.
    // Every row must make load fail.
    std::unique_ptr<CTaxData_Form> t4(CreateSlip(1));
    t4->SetAmount(14, 60100);
    const QByteArray good = save(*t4);
    // Drops the last five bytes of the block.
    QTest::newRow("truncated") << good.left(good.size() - 5);
    QByteArray longer = good;
    longer[3] = char(quint8(longer[3]) + 40); // the length says more than is left
    QTest::newRow("length exceeds bytes left") << longer;
    QByteArray count = good;
    count[7] = char(0x7f); // field count larger than the block can hold
    QTest::newRow("count exceeds length") << count;
    // An empty buffer must also fail rather than leave the defaults in place.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("huge length") << QByteArray("\xff\xff\xff\xf0\x00\x00\x00\x01", 8);
    QByteArray tag = good;
    tag[8 + 4] = char(99); // an unknown kind tag
    QTest::newRow("unknown kind tag") << tag;
}

void TestFactory::damagedBlocks()
{
    QFETCH(QByteArray, bytes);
    std::unique_ptr<CTaxData_Form> t4(CreateSlip(1));
    QVERIFY(!load(*t4, bytes));
}

void TestFactory::unknownIdIsSkipped()
{
    // A block written by a later version: an extra field and an extra table.
    static const FieldTable rows{QF_AMT(1, "x")};
    // Slip 1 must read back ids 14 and 22. Text 777 and table 778, whose row holds an amount, must
    // be passed over without disturbing field 22, which comes after them.
    static const FieldTable later{QF_AMT(14, "Box 14"), QF_TEXT(777, "New text"), QF_ROWS(778, "New rows", rows),
                                  QF_AMT(22, "Box 22")};
    FieldValues v(&later);
    v.setAmount(14, 60100);
    v.setText(777, QStringLiteral("later"));
    v.row(778, v.addRow(778))->setAmount(1, 5);
    v.setAmount(22, 9000.5);
    QByteArray bytes;
    {
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        MyDataStream ar(&buf, MyDataStream::Storing);
        // Writes only the field values through FieldValues::write, not through Serialize.
        v.write(ar);
    }
    std::unique_ptr<CTaxData_Form> t4(CreateSlip(1));
    qint64 pos = 0;
    QVERIFY(load(*t4, bytes, &pos));
    // The position at the end shows that the unknown entries were consumed rather than left in the
    // stream.
    QCOMPARE(pos, qint64(bytes.size()));
    QCOMPARE(t4->GetAmount(14), 60100.0);
    QCOMPARE(t4->GetAmount(22), 9000.5);
}

void TestFactory::unknownObjectIsSteppedOver()
{
    std::unique_ptr<CTaxData_Form> t1(CreateForm(1));
    t1->SetText(1, QStringLiteral("Ann"));
    QByteArray bytes = save(*t1);
    // first marks where the slip block begins.
    const int first = bytes.size();
    std::unique_ptr<CTaxData_Form> t4(CreateSlip(1));
    t4->SetAmount(14, 1.5);
    bytes += save(*t4);
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    MyDataStream ar(&buf, MyDataStream::Loading);
    // SkipObjectData must step over the form block without building it, which leaves the stream at
    // the start of the slip block.
    QVERIFY(CFieldForm::SkipObjectData(ar));
    QCOMPARE(buf.pos(), qint64(first));
    std::unique_ptr<CTaxData_Form> back(CreateSlip(1));
    // Reads with an empty CString, unlike the save and load helpers.
    QVERIFY(back->Serialize(66098, CString(), ar));
    QCOMPARE(back->GetAmount(14), 1.5);
}

void TestFactory::printFiles()
{
    QTemporaryDir dir;
    std::unique_ptr<CTaxData_Form> t4(CreateSlip(1));
    std::unique_ptr<CTaxData_Form> sch5(CreateForm(6));
    // Each writer returns 0 on success.
    QCOMPARE(t4->writeBlankFormXml(dir.path(), QStringLiteral("T4"), QStringLiteral("t4.xml"), 66098), 0);
    QCOMPARE(t4->writePrintXmlTemplate(dir.path(), QStringLiteral("T4"), QStringLiteral("t4t.xml"), 66098), 0);
    QCOMPARE(sch5->writeJavaPrintSource(dir.filePath(QStringLiteral("java")), QStringLiteral("SCH5"), 0), 0);
    auto read = [&](const QString& name) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray blank = read(QStringLiteral("t4.xml"));
    QVERIFY(blank.contains("<field id=\"14\" kind=\"amount\""));
    // The blank form must contain no $$( placeholder, while the template writes field 14 as
    // $$(14).
    QVERIFY(!blank.contains("$$("));
    QVERIFY(read(QStringLiteral("t4t.xml")).contains(">$$(14)</field>"));
    // The Java writer puts CONST_ plus the given name into the java subfolder.
    const QByteArray java = read(QStringLiteral("java/CONST_SCH5.java"));
    QVERIFY(java.contains("public final class CONST_SCH5"));
    QVERIFY(java.contains("public static final int F_30300 = 30300;"));
    QVERIFY(java.contains("F_21_1 = 1;")); // a column of the dependants table
    // A folder that cannot be made is reported.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(t4->writeBlankFormXml(dir.filePath(QStringLiteral("file/sub")), QStringLiteral("T4"),
                                  QStringLiteral("x.xml"), 66098) != 0);
}

void TestFactory::freeDataAndReturnInfoCopy()
{
    // A form's barcode field codes: its present line amounts under their line numbers.
    std::unique_ptr<CTaxData_Form> sch9(CreateForm(9));
    sch9->SetAmount(32900, 120.5);
    // 33300 is set to a small nonzero amount, yet only 32900 may appear in the codes.
    sch9->SetAmount(33300, 0.004);
    NetfileCodeMap codes;
    NetfileGenObjParamStru block;
    block.edition = 1;
    block.secondFlag = 2;
    block.codes = &codes;
    // The cast makes the call go through CFieldForm.
    static_cast<CFieldForm*>(sch9.get())->WriteFreeData(1, block);
    QCOMPARE(codes.keys(), QList<int>({32900}));
    QCOMPARE(codes.value(32900).amount, 120.5);

    // The re-file copy of the return information keeps its own type.
    std::unique_ptr<CTaxData_Form> info(CreateForm(93)), refile(CreateForm(159));
    static_cast<CFieldForm*>(info.get())->values().setAmount(15000, 52000.0);
    *static_cast<TaxData_T1KSNew*>(refile.get()) = *static_cast<TaxData_T1KSNew*>(info.get());
    QCOMPARE(refile->getFormType(), quint16(159));
    QCOMPARE(refile->GetAmount(15000), 52000.0);
}

// The copy a shared form takes from the spouse's counterpart: the entered
// values, not the computed ones nor those each person keeps as their own.
void TestFactory::counterpartCopy()
{
    std::unique_ptr<CTaxData_Form> a(CreateForm(9)), b(CreateForm(9));
    a->SetText(TaxData_Sch9::FULL_NAME, QStringLiteral("Ann"));
    a->SetAmount(TaxData_Sch9::CURRENT_DONATIONS, 300.0);
    a->SetAmount(TaxData_Sch9::L_34000, 99.0); // computed
    b->SetText(TaxData_Sch9::FULL_NAME, QStringLiteral("Bob"));
    b->CopyFromShared(a.get());
    QCOMPARE(b->GetAmount(TaxData_Sch9::CURRENT_DONATIONS), 300.0);
    QCOMPARE(b->GetText(TaxData_Sch9::FULL_NAME), QStringLiteral("Bob"));
    // L_34000 was set on a, but it must stay 0 on b.
    QCOMPARE(b->GetAmount(TaxData_Sch9::L_34000), 0.0);

    std::unique_ptr<CTaxData_Form> s1(CreateSlip(8)), s2(CreateSlip(8));
    s1->SetAmount(TaxData_Slip_T5::BOX_13, 80.0);
    s1->SetAmount(TaxData_Slip_T5::SHARE_PERCENT, 25.0);
    s2->SetAmount(TaxData_Slip_T5::SHARE_PERCENT, 75.0);
    s2->CopyFromShared(s1.get());
    // After the copy, s2's own 75 percent share of box 13's 80 must give CALC_BOX_13 as 60.
    s2->RecalcOwnAmounts();
    QCOMPARE(s2->GetAmount(TaxData_Slip_T5::CALC_BOX_13), 60.0);
    QVERIFY(s2->HasSharedPart());

    std::unique_ptr<CTaxData_Form> p(CreateForm(118)), t(CreateForm(118));
    p->SetInt(TaxData_T1032_New::ROLE, 0);
    p->SetAmount(TaxData_T1032_New::ELIGIBLE_PENSION, 4000.0);
    t->SetInt(TaxData_T1032_New::ROLE, 1);
    t->CopyFromShared(p.get());
    // ROLE stays per person, while the pension amount comes from p.
    QCOMPARE(t->GetInt(TaxData_T1032_New::ROLE), 1);
    QCOMPARE(t->GetAmount(TaxData_T1032_New::ELIGIBLE_PENSION), 4000.0);

    // The spouse's T778 takes the children, not the higher-income answer.
    std::unique_ptr<CTaxData_Form> c1(CreateForm(13)), c2(CreateForm(13));
    auto* mine = static_cast<TaxData_T778New*>(c1.get());
    mine->SetFlag(TaxData_T778New::HIGHER_INCOME, true);
    mine->GetRow(TaxData_T778New::CHILDREN, mine->AddRow(TaxData_T778New::CHILDREN))
        ->setText(TaxData_T778New::DEP_NAME, QStringLiteral("Kim"));
    auto* theirs = static_cast<TaxData_T778New*>(c2.get());
    // The sync must copy the single child row while HIGHER_INCOME stays false on theirs.
    theirs->SyncWithSpouseT778(mine);
    QCOMPARE(theirs->GetRowCount(TaxData_T778New::CHILDREN), 1);
    QCOMPARE(theirs->GetRow(TaxData_T778New::CHILDREN, 0)->text(TaxData_T778New::DEP_NAME), QStringLiteral("Kim"));
    QCOMPARE(theirs->GetFlag(TaxData_T778New::HIGHER_INCOME), false);
}

// Runs the tests under a core application object, without a GUI.
QTEST_GUILESS_MAIN(TestFactory)
#include "tst_factory.moc"
