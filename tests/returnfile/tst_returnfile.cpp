// The return file: the person record's layout and version gates, reading and
// saving a household with its result codes, the mandatory forms and the
// completion after a read, and the wizard records kept in step with the return.

#include "ReturnFileFixtures.h"
#include "ReturnFixtureBuilder.h"
#include "ScriptedPrompter.h"
#include "SlipTotalsStruct.h"
#include "TempHome.h"

#include <CFieldForm.h>
#include <CMultiProvsTaxMgr.h>
#include <CReservedArea.h>
#include <CReturnSettings.h>
#include <CTaxData_Form.h>
#include <EfileServices.h>
#include <CWizData_Dependant.h>
#include <CWizData_MedExp.h>
#include <DependantInfoStruct.h>
#include <FamilyTaxData.h>
#include <FieldValues.h>
#include <IndividualTaxData.h>
#include <MyDataStream.h>
#include <TaxData_LastYearAmounts.h>
#include <TaxData_RRSPContrib.h>
#include <TaxData_Sch11.h>
#include <TaxData_Sch7.h>
#include <TaxData_Sch9.h>
#include <TaxData_Slip_T5.h>
#include <TaxData_T1KSNew.h>
#include <TaxData_T1MNew.h>
#include <TaxData_T1New.h>
#include <TaxData_T2125_New.h>
#include <TaxData_Wizard_General.h>
#include <TypeTables.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace ReturnFileFixtures;
using Household = std::unique_ptr<FamilyTaxData>;

namespace {

// The exact texts the reader shows through the prompter; the tests compare recorded messages
// against these strings, so a change of wording in the reader must be made here too.
const QString DamagedText = QStringLiteral("The file being opened may be damaged, please verify the data after opening.");
const QString LaterText = QStringLiteral("The tax return file is prepared by a much later version of Quillora. "
                                         "Please use the right version of Quillora to open the tax return file.");

// An empty household to read into; each read starts from a new one so nothing from an earlier read
// can carry over.
Household fresh()
{
    return Household(new FamilyTaxData(0));
}

// The entries of a person as "type:id:link" in list order.
QStringList entryList(const QList<TaxFormEntry*>& list)
{
    // Joining type, id and share link lets one comparison check the order, the numbering and the
    // links of a whole list.
    QStringList out;
    for (const TaxFormEntry* e : list)
        out << QStringLiteral("%1:%2:%3").arg(e->type).arg(e->id).arg(e->shareLink);
    return out;
}

// Wizard record types in list order; the tests compare them as lists, so order counts.
QList<int> wizardTypes(const IndividualTaxData& p)
{
    QList<int> out;
    for (const TaxWizardEntry* e : p.wizardData)
        out << e->type;
    return out;
}

// The confirmed answer of the password prompt.
QStringList passwordRows(const QString& text)
{
    // The scripted reply to the password dialog is seven rows, all empty except index 5, which
    // carries the typed text. passwordPrompt checks that rows 0 to 4 are the dialog's labels.
    QStringList rows;
    for (int i = 0; i < 7; ++i)
        rows << QString();
    rows[5] = text;
    return rows;
}

// The bytes of one person record as the program writes it.
QByteArray personBytes(IndividualTaxData& p)
{
    // Serializes one person alone at edition 1. The damage tests use its length to find where the
    // spouse record and the dependants block start in a household's bytes.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer, MyDataStream::Storing);
    p.Serialize(1, ar);
    return buffer.data();
}

// Overwrites four bytes at offset with value in big-endian order, the order the stream writes
// integers in. For example, 14 becomes 00 00 00 0E. The array must already hold offset + 4 bytes.
void putInt(QByteArray& bytes, int offset, qint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char((quint32(value) >> (24 - 8 * i)) & 0xff);
}

// A device that takes the first limit bytes and then fails every write.
class FailingDevice : public QIODevice
{
public:
    // Opens itself for writing at construction, so it can be handed straight to WriteTo.
    explicit FailingDevice(qint64 limit) : m_limit(limit) { open(QIODevice::WriteOnly); }
    QByteArray written;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // A write that would take the total past the limit is refused whole, so written never holds
    // part of a chunk. With a limit of 5, a first 4-byte write is kept and the next 4-byte write
    // fails because 8 > 5.
    qint64 writeData(const char* data, qint64 len) override
    {
        if (written.size() + len > m_limit)
            return -1;
        written.append(data, int(len));
        return len;
    }

private:
    qint64 m_limit;
};

// Counters for the wait-cursor hook; waitCursorAroundEveryExit resets both before each read or
// write it checks.
int g_waitBegin = 0;
int g_waitEnd = 0;
void countWaitCursor(bool begin)
{
    (begin ? g_waitBegin : g_waitEnd)++;
}

} // namespace

// The tests run against a temporary home held in m_home. init and cleanup reset the global
// settings and hooks that single tests change.
class TestReturnFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // ---- layout and round trip ----
    void roundTrip_data();
    void roundTrip();
    void framingOfWrittenBytes();
    void writerAlwaysWritesCurrentVersion();
    void olderRecordVersions_data();
    void olderRecordVersions();
    void repeatedFormsOnRead();
    void t1mCarryAmountIsKept();
    void formsDroppedOnLoad_data();
    void formsDroppedOnLoad();
    void personReadCodes_data();
    void personReadCodes();

    // ---- opening and saving ----
    void householdReadCodes_data();
    void householdReadCodes();
    void passwordPrompt_data();
    void passwordPrompt();
    void openReturnFileCodes();
    void waitCursorAroundEveryExit();
    void dependantsSurviveTheGrowthToTwelve();
    void damagedFilesLeaveAnEmptyHousehold_data();
    void damagedFilesLeaveAnEmptyHousehold();
    void everyTruncationReadsAsDamaged();
    void missingProvincialLibraryReadsAsDamaged();
    void failingDeviceReportsFailure();
    void failedSaveKeepsTheOldFile();
    void fuzzFindings_data();
    void fuzzFindings();
    void writeFuzzSeeds();

    // ---- mandatory forms and completion ----
    void t2209MandatoryWhileAtMostOne();
    void refiledReturnGetsACopyOfTheReturnInfoForm();
    void editionDecidesTheT183();
    void completionOfAnEmptySpouseAddsNothing();
    void worksheetD1FollowsTheT1Amounts_data();
    void worksheetD1FollowsTheT1Amounts();
    void completionCreatesTheWizardRecords();

    // ---- wizard data and dependants ----
    void dependantNamesAreCutAtLetterBoundaries_data();
    void dependantNamesAreCutAtLetterBoundaries();
    void dependantsRoundTripThroughTheWizard();
    void generalRecordMakesSchedule9OnlyForAmounts_data();
    void generalRecordMakesSchedule9OnlyForAmounts();
    void rrspRecordWithoutAmounts();
    void rrspRecordFillsSchedule7();
    void lastYearUpdateTakesScheduleAmounts();
    void newSchedule7TakesLastYearAmounts();
    void medicalUpdateZeroesSpouseValuesWithoutSpouse();
    void missingRecordsAreNotCreated();

private:
    TempHome m_home;
};

void TestReturnFile::initTestCase()
{
    // Tests that save or open files write into this home, so it must exist before any of them
    // runs.
    QVERIFY(m_home.isValid());
    CReturnSettings::setEdition(1);
}

// Debug mode and edition are global and passwordPrompt turns debug mode on, so each test starts
// with debug off and edition 1.
void TestReturnFile::init()
{
    CReturnSettings::setDebugMode(false);
    CReturnSettings::setEdition(1);
}

void TestReturnFile::cleanup()
{
    // Clears the wait-cursor hook and the library override for 9, so a test that set them cannot
    // affect the next one.
    CReturnSettings::setWaitCursorHook(nullptr);
    CMultiProvsTaxMgr::SetLibFileNameOverride(9, QString());
}

// ---------------------------------------------------------------- layout and round trip

void TestReturnFile::roundTrip_data()
{
    QTest::addColumn<bool>("coupled");
    QTest::newRow("coupled") << true;
    QTest::newRow("single") << false;
}

// Writes a coupled or a single fixture, reads it into a fresh household and compares both persons
// entry by entry. It then writes the read household again and expects the very same bytes, so a
// read followed by a write loses and reorders nothing.
void TestReturnFile::roundTrip()
{
    QFETCH(bool, coupled);
    Household h(coupled ? coupledHousehold() : singleHousehold());
    QCOMPARE(h->IsCoupled(), coupled);
    ScriptedPrompter prompter;
    if (coupled)
        prompter.answerDialog(1, passwordRows(QStringLiteral("Secret")));
    const QByteArray bytes = write(*h);

    Household back = fresh();
    QCOMPARE(read(bytes, *back), 0);
    QVERIFY(back->IsSameAs(*h));
    QVERIFY(!back->IsDifferentFrom(*h));
    for (int index : { FamilyTaxData::SelfIndex, FamilyTaxData::SpouseIndex }) {
        const IndividualTaxData* a = h->GetPerson(index);
        const IndividualTaxData* b = back->GetPerson(index);
        QCOMPARE(entryList(b->forms), entryList(a->forms));
        QCOMPARE(entryList(b->slips), entryList(a->slips));
        QCOMPARE(b->notes.size(), a->notes.size());
        QCOMPARE(b->nextEntryId, a->nextEntryId);
        QCOMPARE(b->province, a->province);
        QCOMPARE(QString(b->password), QString(a->password));
        QCOMPARE(wizardTypes(*b), wizardTypes(*a));
        QCOMPARE(b->coupled, coupled);
        // Each form read back reports the coupled state of the household it belongs to.
        for (const TaxFormEntry* e : b->forms)
            QCOMPARE(e->object->isCoupledReturn(), coupled);
    }
    QVERIFY(back->viewState == h->viewState);
    // Twelve dependant slots after the read, the number the fixtures allocate.
    QCOMPARE(back->dependants->nCount, 12);
    QVERIFY(*back->dependants == *h->dependants);
    QCOMPARE(prompter.count(QStringLiteral("dialog")), coupled ? 1 : 0);
    // No information box appears, so neither file is taken for damaged.
    QCOMPARE(prompter.count(QStringLiteral("information")), 0);

    // Written again, the household gives the same bytes.
    QCOMPARE(write(*back), bytes);
}

// Reads the bytes of a written single household back one field at a time, pinning the layout. It
// expects two person records, the dependants block, a trailer of 1 and 0, the view state, and
// nothing after.
void TestReturnFile::framingOfWrittenBytes()
{
    Household h(singleHousehold());
    h->self->password = CString("pw");
    h->viewState.SetViewState(0, 6, 99);
    QByteArray bytes = write(*h);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer, MyDataStream::Loading);
    // Reads one big-endian 32-bit integer; a read past the end leaves v at 0 and sets the stream
    // status, which the final status check catches.
    auto nextInt = [&ar]() {
        qint32 v = 0;
        ar >> v;
        return v;
    };
    // The barcode block opens and closes with eight 'b' bytes.
    auto checkRun = [&]() {
        QByteArray run(8, '\0');
        QCOMPARE(ar.readRawData(run.data(), 8), 8);
        QCOMPARE(run, QByteArray("bbbbbbbb"));
    };

    // The taxpayer's record.
    QCOMPARE(nextInt(), 66098);
    // After the version come the tax year 2025, a constant 1 and -100, the two gated integers a
    // current record carries.
    QCOMPARE(nextInt(), 2025);
    QCOMPARE(nextInt(), 1);
    QCOMPARE(nextInt(), -100);
    CReservedArea area;
    QVERIFY(area.readFromArchive(ar));
    QCOMPARE(QString(area.GetString(1)), QStringLiteral("pw"));
    // Slot 2 holds the record marker in both records, whether or not slot 1 holds a password.
    QCOMPARE(QString(area.GetString(2)), QStringLiteral("3917lum58260471"));
    QCOMPARE(nextInt(), h->self->nextEntryId);
    QCOMPARE(nextInt(), 9);
    QCOMPARE(nextInt(), h->self->forms.size());
    QStringList forms;
    for (int i = 0; i < h->self->forms.size(); ++i) {
        // Each form is written as type, id and share link before its object, which SkipObjectData
        // steps over.
        const int type = nextInt(), id = nextInt(), link = nextInt();
        forms << QStringLiteral("%1:%2:%3").arg(type).arg(id).arg(link);
        QVERIFY(CFieldForm::SkipObjectData(ar));
    }
    QCOMPARE(forms, entryList(h->self->forms));
    // The return-information form, type 93, leads the list.
    QVERIFY(forms.first().startsWith(QLatin1String("93:")));
    // One slip follows: type 1, its id and share link 0, then its object.
    QCOMPARE(nextInt(), 1); // slips
    QCOMPARE(nextInt(), 1);
    QCOMPARE(nextInt(), h->self->slips.first()->id);
    QCOMPARE(nextInt(), 0);
    QVERIFY(CFieldForm::SkipObjectData(ar));
    // One note follows: a constant 1, key 3 from the fixture, then its object.
    QCOMPARE(nextInt(), 1); // notes
    QCOMPARE(nextInt(), 1);
    QCOMPARE(nextInt(), 3);
    QVERIFY(CFieldForm::SkipObjectData(ar));
    checkRun();
    // A zero length takes the place of a T1 page, with no page count after it.
    QCOMPARE(nextInt(), 0); // no barcode page
    checkRun();

    // The empty spouse record of a single return.
    QCOMPARE(nextInt(), 66098);
    QCOMPARE(nextInt(), 2025);
    QCOMPARE(nextInt(), 1);
    QCOMPARE(nextInt(), -100);
    QVERIFY(area.readFromArchive(ar));
    QCOMPARE(QString(area.GetString(1)), QString());
    QCOMPARE(QString(area.GetString(2)), QStringLiteral("3917lum58260471"));
    // The empty record still carries a next id of 100, then province 0 and zero forms, slips and
    // notes.
    QCOMPARE(nextInt(), 100);
    QCOMPARE(nextInt(), 0); // province
    QCOMPARE(nextInt(), 0);
    QCOMPARE(nextInt(), 0);
    QCOMPARE(nextInt(), 0);
    checkRun();
    QCOMPARE(nextInt(), 0);
    checkRun();

    // Dependants, trailer, view state, and nothing after it.
    DependantInfoStruct deps;
    // The dependants block is read at the current version and holds 12 slots, though the single
    // fixture filled none.
    QVERIFY(deps.serilize(66098, ar));
    QCOMPARE(deps.nCount, 12);
    QCOMPARE(nextInt(), 1);
    QCOMPARE(nextInt(), 0);
    // SetViewState(0, 6, 99) shows up as 1, 0, 6, 0, 99, 0.
    const QList<qint32> view { nextInt(), nextInt(), nextInt(), nextInt(), nextInt(), nextInt() };
    QCOMPARE(view, (QList<qint32> { 1, 0, 6, 0, 99, 0 }));
    // The view state is the last thing written.
    QVERIFY(ar.atEnd());
    QCOMPARE(ar.status(), QDataStream::Ok);
}

// Writing stamps the current version 66098 and tax year 2025 into both the bytes and the person.
// It also reorders the person's own form list so the return-information form comes first.
void TestReturnFile::writerAlwaysWritesCurrentVersion()
{
    Household h(singleHousehold());
    // A prior-year return read from an older file.
    h->self->fileVersion = 65900;
    h->self->taxYear = 2024;
    // The return-information form is written first wherever it stands.
    h->self->forms.move(0, h->self->forms.size() - 1);
    const QByteArray bytes = write(*h);
    // The first eight bytes are 66098 (0x00010232) and 2025 (0x07E9) as big-endian integers.
    QCOMPARE(bytes.left(8), QByteArray::fromHex("00010232000007e9"));
    QCOMPARE(h->self->fileVersion, 66098);
    QCOMPARE(h->self->taxYear, 2025);
    QCOMPARE(h->self->forms.first()->type, 93);
}

void TestReturnFile::olderRecordVersions_data()
{
    // The versions sit on both sides of the gates in writeLegacyPerson. 65776 and 65855 lack form
    // ids and 65856 lacks slip links. 66033 is read without a password prompt, and the 66063 and
    // 66064 rows differ in how the reader finds barcode pages.
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("barcodePages");
    QTest::newRow("65776: no barcode frame, forms numbered on read") << 65776 << 0;
    QTest::newRow("65855: notes, barcode frame, forms numbered on read") << 65855 << 0;
    QTest::newRow("65856: form ids and links, slips without links") << 65856 << 0;
    QTest::newRow("66033: password dropped") << 66033 << 2;
    QTest::newRow("66063: barcode pages found by the closing run") << 66063 << 2;
    QTest::newRow("66064: counted barcode pages") << 66064 << 2;
    QTest::newRow("66064: one barcode page") << 66064 << 1;
}

// Writes the coupled fixture in an older layout and reads it back; the checks follow which fields
// that version stores.
void TestReturnFile::olderRecordVersions()
{
    QFETCH(int, version);
    QFETCH(int, barcodePages);
    Household h(coupledHousehold());
    LegacyOptions options;
    options.version = version;
    options.password = QStringLiteral("Secret");
    options.barcodePages = barcodePages;
    const QByteArray bytes = writeLegacy(*h, options);

    ScriptedPrompter prompter;
    // Versions up to 66033 read with no prompt and leave the password empty, although the fixture
    // writes it into the reserved area.
    const bool asksPassword = version > 66033;
    if (asksPassword)
        prompter.answerDialog(1, passwordRows(QStringLiteral("secret")));
    Household back = fresh();
    QCOMPARE(read(bytes, *back), 0);
    QCOMPARE(prompter.count(QStringLiteral("dialog")), asksPassword ? 1 : 0);
    QCOMPARE(prompter.count(QStringLiteral("information")), 0);
    // The record's own version and its 2024 tax year are kept on read; only a write stamps the
    // current ones.
    QCOMPARE(back->self->fileVersion, version);
    QCOMPARE(back->self->taxYear, 2024);
    QCOMPARE(QString(back->self->password), asksPassword ? QStringLiteral("Secret") : QString());
    // Before form ids were stored, a multiple form is told apart by the id
    // the read gives it, so only later records compare as the same return.
    if (version > 65855)
        QVERIFY(back->IsSameAs(*h));
    QVERIFY(back->viewState == h->viewState);
    QVERIFY(*back->dependants == *h->dependants);

    for (int index : { FamilyTaxData::SelfIndex, FamilyTaxData::SpouseIndex }) {
        const IndividualTaxData* a = h->GetPerson(index);
        const IndividualTaxData* b = back->GetPerson(index);
        // Form ids are kept or, before they were stored, given again from
        // the record's next id in list order; links are kept once stored.
        QCOMPARE(b->forms.size(), a->forms.size());
        for (int i = 0; i < a->forms.size(); ++i) {
            QCOMPARE(b->forms[i]->type, a->forms[i]->type);
            // Before ids were stored, the read numbers forms from the record's next id. With a
            // next id of N, the forms get N, N + 1 and so on in list order.
            QCOMPARE(b->forms[i]->id, version > 65855 ? a->forms[i]->id : a->nextEntryId + i);
            QCOMPARE(b->forms[i]->shareLink, version > 65855 ? a->forms[i]->shareLink : 0);
            QVERIFY(!b->forms[i]->object->IsDifferent(a->forms[i]->object));
        }
        QCOMPARE(b->slips.size(), a->slips.size());
        for (int i = 0; i < a->slips.size(); ++i) {
            QCOMPARE(b->slips[i]->id, a->slips[i]->id);
            QVERIFY(!b->slips[i]->object->IsDifferent(a->slips[i]->object));
            // Slip ids are written at every version, so they always match; share links exist from
            // 65857 on.
            QCOMPARE(b->slips[i]->shareLink, version > 65856 ? a->slips[i]->shareLink : 0);
        }
        QCOMPARE(b->notes.size(), a->notes.size());
        // Whatever the numbering, the next id ends above every form and slip id.
        for (const TaxFormEntry* e : b->forms + b->slips)
            QVERIFY(e->id < b->nextEntryId);
    }
}

void TestReturnFile::repeatedFormsOnRead()
{
    // Stores a second type-93 form and a second T1. On read the second 93 is discarded and the
    // first kept. For the T1 one entry remains, holding the data read last and the id of the
    // first.
    Household h(singleHousehold());
    h->self->FindForm(93)->SetText(TaxData_T1KSNew::FULL_NAME, QStringLiteral("first"));
    TaxFormEntry* second = h->self->AddForm(93, 0, true, 0, false);
    second->object->SetText(TaxData_T1KSNew::FULL_NAME, QStringLiteral("second"));
    // A form that may occur once, stored twice: the one entry takes the data
    // read last.
    TaxFormEntry* t1 = h->self->AddForm(1, 0, true, 0, false);
    t1->object->SetText(TaxData_T1New::FIRST_NAME, QStringLiteral("Later"));
    QList<TaxFormEntry*> t1s;
    h->self->GetFormEntriesOfType(1, t1s);
    const int t1Id = t1s.first()->id;
    const int formsWritten = h->self->forms.size();
    const QByteArray bytes = write(*h);

    Household back = fresh();
    QCOMPARE(read(bytes, *back), 0);
    QCOMPARE(back->self->CountFormsOfType(93), 1);
    QCOMPARE(back->self->CountFormsOfType(1), 1);
    // Both duplicates are gone, leaving two entries fewer than were written.
    QCOMPARE(back->self->forms.size(), formsWritten - 2);
    QCOMPARE(back->self->FindForm(93)->GetText(TaxData_T1KSNew::FULL_NAME), QStringLiteral("first"));
    QCOMPARE(back->self->GetT1()->GetText(TaxData_T1New::FIRST_NAME), QStringLiteral("Later"));
    QCOMPARE(back->self->FindFormEntry(1)->id, t1Id);
    // The slips after the discarded forms were read in step.
    QCOMPARE(back->self->slips.size(), 1);
}

void TestReturnFile::t1mCarryAmountIsKept()
{
    // The carry amount of a type-102 form is copied into the person's t1mCarryAmount when the
    // return is read.
    Household h(singleHousehold());
    h->self->AddForm(102, 0, true, 0, false)->object->SetAmount(TaxData_T1MNew::CARRY_AMOUNT, 1234.5);
    const QByteArray bytes = write(*h);
    Household back = fresh();
    QCOMPARE(read(bytes, *back), 0);
    QCOMPARE(back->self->t1mCarryAmount, 1234.5);
}

void TestReturnFile::formsDroppedOnLoad_data()
{
    // Types 19, 22 and 33 are dropped for 2008. For 2007 the expected answer is taken from
    // IsFormExpired itself, so those rows follow the table rather than a fixed value.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("taxYear");
    QTest::addColumn<bool>("dropped");
    for (int type : { 19, 22, 33 }) {
        QTest::addRow("%d in 2008", type) << type << 2008 << true;
        QTest::addRow("%d in 2007 (the table decides)", type) << type << 2007 << IsFormExpired(type, 0);
    }
    // These six are dropped whatever the year; 2007 is just the year the rows use.
    for (int type : { 100, 141, 134, 114, 115, 120 })
        QTest::addRow("%d always", type) << type << 2007 << true;
    QTest::newRow("T1 kept") << 1 << 2025 << false;
    QTest::newRow("T2125 kept") << 125 << 2025 << false;
    // A type code the reader does not know is dropped as well.
    QTest::newRow("unknown code") << 8 << 2025 << true;
}

void TestReturnFile::formsDroppedOnLoad()
{
    QFETCH(int, type);
    QFETCH(int, taxYear);
    QFETCH(bool, dropped);
    // A bare person with only its tax year set is enough for this call.
    IndividualTaxData p;
    p.taxYear = taxYear;
    QCOMPARE(p.IsFormDroppedOnLoad(type), dropped);
}

void TestReturnFile::personReadCodes_data()
{
    // 65535 and 131072 read as damaged with code 111. 66099, one above the current version, gives
    // 111 with the later-version text. Province 14 gives 119 and a negative province ReadCorrupt,
    // both without a message.
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("province");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("65535") << 65535 << 9 << 111 << DamagedText;
    QTest::newRow("131072") << 131072 << 9 << 111 << DamagedText;
    QTest::newRow("66099") << 66099 << 9 << 111 << LaterText;
    QTest::newRow("province 14") << 66098 << 14 << 119 << QString();
    QTest::newRow("province -2") << 66098 << -2 << int(IndividualTaxData::ReadCorrupt) << QString();
}

// Reads one person record directly and checks the code, the message, and how far the stream got
// before stopping.
void TestReturnFile::personReadCodes()
{
    QFETCH(int, version);
    QFETCH(int, province);
    QFETCH(int, code);
    QFETCH(QString, message);
    Household h(singleHousehold());
    h->self->province = province;
    LegacyOptions options;
    options.version = version;
    QByteArray bytes = writeLegacy(*h, options);

    // Where the record stands right after the province.
    QBuffer prefix;
    prefix.open(QIODevice::WriteOnly);
    {
        MyDataStream ar(&prefix, MyDataStream::Storing);
        ar << qint32(version) << qint32(2024) << qint32(1) << qint32(-100);
        CReservedArea area;
        area.SetString(1, QString());
        area.SetString(2, QString::fromLatin1(IndividualTaxData::RecordMarker));
        area.writeToArchive(ar);
        ar << qint32(h->self->nextEntryId) << qint32(province);
    }

    ScriptedPrompter prompter;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer, MyDataStream::Loading);
    IndividualTaxData p;
    QCOMPARE(p.Serialize(1, ar), code);
    QCOMPARE(prompter.texts(), message.isEmpty() ? QStringList() : QStringList { message });
    // On a bad version the read stops after the version and the tax year, 8 bytes in.
    if (code == 111)
        QCOMPARE(buffer.pos(), qint64(8));
    // On province 14 it stops right after the province.
    if (code == 119)
        QCOMPARE(buffer.pos(), qint64(prefix.size()));
    // None of the rows reads any form.
    QVERIFY(p.forms.isEmpty());
}

// ---------------------------------------------------------------- opening and saving

void TestReturnFile::householdReadCodes_data()
{
    // At household level, 119 passes through silently, while damage and version trouble become -1.
    // A later version shows its own text before the damaged one. 65535 shows the damaged text
    // twice, once from the person read and once from the household.
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("province");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("province 14: not for this version") << 66098 << 14 << 119 << QStringList();
    QTest::newRow("province 0: damaged") << 66098 << 0 << -1 << QStringList { DamagedText };
    QTest::newRow("negative province") << 66098 << -5 << -1 << QStringList { DamagedText };
    QTest::newRow("later version") << 66099 << 9 << -1 << QStringList { LaterText, DamagedText };
    QTest::newRow("version 65535") << 65535 << 9 << -1 << QStringList { DamagedText, DamagedText };
}

void TestReturnFile::householdReadCodes()
{
    QFETCH(int, version);
    QFETCH(int, province);
    QFETCH(int, code);
    QFETCH(QStringList, messages);
    Household h(singleHousehold());
    h->self->province = province;
    LegacyOptions options;
    options.version = version;
    const QByteArray bytes = writeLegacy(*h, options);

    ScriptedPrompter prompter;
    // The 119 path logs an info message; ignoreMessage makes the test fail if that message is not
    // logged.
    if (code == 119)
        QTest::ignoreMessage(QtInfoMsg, "data file not for this version");
    Household back = fresh();
    QCOMPARE(read(bytes, *back), code);
    QCOMPARE(prompter.texts(), messages);
    // Every message box carries the same title.
    for (const auto& r : prompter.records)
        QCOMPARE(r.title, QStringLiteral("Quillora 2020"));
    // A -1 read leaves the household empty.
    if (code == -1)
        QVERIFY(isEmpty(*back));
}

void TestReturnFile::passwordPrompt_data()
{
    // The password is compared without regard to case. Cancelling fails with 112 even with the
    // right text. In debug mode any confirmed text opens the file, but cancelling still fails.
    QTest::addColumn<bool>("debug");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("code");
    QTest::newRow("right password") << false << 1 << "Secret" << 0;
    QTest::newRow("case differs") << false << 1 << "sECRET" << 0;
    QTest::newRow("wrong password") << false << 1 << "Secret!" << 112;
    QTest::newRow("cancelled with the right text") << false << 0 << "Secret" << 112;
    QTest::newRow("debug switch: any confirmed text") << true << 1 << "whatever" << 0;
    QTest::newRow("debug switch: cancelled") << true << 0 << "whatever" << 112;
}

void TestReturnFile::passwordPrompt()
{
    QFETCH(bool, debug);
    QFETCH(int, result);
    QFETCH(QString, typed);
    QFETCH(int, code);
    Household h(coupledHousehold());
    const QByteArray bytes = write(*h);
    CReturnSettings::setDebugMode(debug);
    ScriptedPrompter prompter;
    prompter.answerDialog(result, passwordRows(typed));
    Household back = fresh();
    QCOMPARE(read(bytes, *back), code);
    // Exactly one record is shown, the password dialog, whose first five rows are its labels.
    QCOMPARE(prompter.records.size(), 1);
    const ScriptedPrompter::Record& r = prompter.records.first();
    QCOMPARE(r.title, QStringLiteral("dlgGeneralInput"));
    QCOMPARE(r.rows.mid(0, 5),
             (QStringList { "Enter password to open file", "Please enter the password for this return file",
                            "This return file is proetected by a password", "", "Press 'Cancel' button to cancel" }));
    // On a refused password both persons are already read, so the prompt comes after the person
    // records and before the view state, which stays unread.
    if (code == 112) {
        // Both persons as read; the view state (after the prompt) not read.
        QCOMPARE(back->self->slips.size(), h->self->slips.size());
        QCOMPARE(back->spouse->slips.size(), h->spouse->slips.size());
        QCOMPARE(back->viewState.spouseItem, 0);
    }
}

void TestReturnFile::openReturnFileCodes()
{
    // A missing file gives a null household and code 107. A saved file opens with 0 and compares
    // equal. A file of junk bytes still gives a household, empty and with code -1.
    int code = 0;
    QVERIFY(!FamilyTaxData::OpenReturnFile(m_home.filePath("missing.r25"), code));
    QCOMPARE(code, 107);

    Household h(singleHousehold());
    const QString path = m_home.filePath("cleo.r25");
    QCOMPARE(h->SaveReturnFile(path, 1), 0);
    Household back(FamilyTaxData::OpenReturnFile(path, code));
    QVERIFY(back);
    QCOMPARE(code, 0);
    QVERIFY(back->IsSameAs(*h));

    QFile damaged(m_home.filePath("damaged.r25"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a return");
    damaged.close();
    ScriptedPrompter prompter;
    Household bad(FamilyTaxData::OpenReturnFile(damaged.fileName(), code));
    QVERIFY(bad);
    QCOMPARE(code, -1);
    QVERIFY(isEmpty(*bad));
}

void TestReturnFile::waitCursorAroundEveryExit()
{
    // Each exit of a read (accepted, cancelled, 119 and -1) and one write must call the hook
    // exactly once to begin and once to end the wait cursor.
    CReturnSettings::setWaitCursorHook(&countWaitCursor);
    Household h(coupledHousehold());
    const QByteArray good = write(*h);
    Household single(singleHousehold());
    single->self->province = 14;
    // Province 14 makes the 119 file and province 0 the damaged one, both at the default version
    // 66098.
    const QByteArray notThis = writeLegacy(*single, LegacyOptions());
    single->self->province = 0;
    const QByteArray damaged = writeLegacy(*single, LegacyOptions());

    struct Case
    {
        QByteArray bytes;
        int answer;
        int code;
    };
    const Case cases[] = { { good, 1, 0 }, { good, 0, 112 }, { notThis, 0, 119 }, { damaged, 0, -1 } };
    for (const Case& c : cases) {
        ScriptedPrompter prompter;
        // The dialog reply is scripted for every case; only the good file, which has a password,
        // shows the dialog.
        prompter.answerDialog(c.answer, passwordRows(QStringLiteral("Secret")));
        g_waitBegin = g_waitEnd = 0;
        if (c.code == 119)
            QTest::ignoreMessage(QtInfoMsg, "data file not for this version");
        Household back = fresh();
        QCOMPARE(read(c.bytes, *back), c.code);
        QCOMPARE(g_waitBegin, 1);
        QCOMPARE(g_waitEnd, 1);
    }
    g_waitBegin = g_waitEnd = 0;
    write(*h);
    QCOMPARE(g_waitBegin, 1);
    QCOMPARE(g_waitEnd, 1);
}

void TestReturnFile::dependantsSurviveTheGrowthToTwelve()
{
    // A household with only three dependant slots is written. The read grows the block to twelve,
    // keeps the three, and leaves the fourth unused.
    Household h(singleHousehold());
    h->dependants->FreeData();
    h->dependants->AllocData(3);
    h->dependants->pData[0].SetFirstName(QStringLiteral("Ada"));
    h->dependants->pData[2].SetLastName(QStringLiteral("Zhou"));
    h->dependants->pData[2].count = 7;
    const QByteArray bytes = write(*h);

    Household back = fresh();
    QCOMPARE(read(bytes, *back), 0);
    QCOMPARE(back->dependants->nCount, 12);
    for (int i = 0; i < 3; ++i)
        QVERIFY(back->dependants->pData[i] == h->dependants->pData[i]);
    QVERIFY(!back->dependants->pData[3].IsUsed());
}

void TestReturnFile::damagedFilesLeaveAnEmptyHousehold_data()
{
    // Each row damages one field of a written coupled household, and boxes is how many information
    // messages the read shows. A later spouse version shows two: the later-version text, then the
    // damaged text.
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("boxes");
    QTest::newRow("spouse record of a later version") << "spouse version" << 2;
    QTest::newRow("spouse record with an impossible form count") << "spouse form count" << 1;
    QTest::newRow("spouse record naming province 14") << "spouse province" << 1;
    QTest::newRow("taxpayer's form count beyond the file") << "self form count" << 1;
    QTest::newRow("taxpayer's first object longer than the file") << "self object length" << 1;
    QTest::newRow("taxpayer's slip of no known type") << "self slip type" << 1;
    QTest::newRow("dependants block damaged") << "dependants" << 1;
}

void TestReturnFile::damagedFilesLeaveAnEmptyHousehold()
{
    // Patches one field in place by offset. It then checks that the read fails as damaged, empties
    // the household and ends with the damaged text.
    QFETCH(QString, what);
    QFETCH(int, boxes);
    Household h(coupledHousehold());
    // Without a password both reserved areas are the same size, so the same offsets hold in both
    // records and no dialog interrupts the read.
    h->self->password.Empty();
    QByteArray bytes = write(*h);
    Household copy(coupledHousehold());
    copy->self->password.Empty();
    // An identical copy gives the length of each person record written alone. The household bytes
    // hold self, then spouse, then dependants, so these lengths give their starts.
    const int selfSize = personBytes(*copy->self).size();
    const int spouseSize = personBytes(*copy->spouse).size();
    // Offsets inside a record: version, tax year, 1, marker, then the
    // reserved area at 16 (the same size in both records: no password).
    QBuffer probe;
    probe.open(QIODevice::WriteOnly);
    {
        MyDataStream ar(&probe, MyDataStream::Storing);
        CReservedArea area;
        area.SetString(1, QString());
        area.SetString(2, QString::fromLatin1(IndividualTaxData::RecordMarker));
        area.writeToArchive(ar);
    }
    // After the reserved area come the next id (+0), province (+4) and form count (+8). Then come
    // the first form's type, id and link (+12 to +20) and its 4-byte object length (+24).
    const int afterArea = 16 + int(probe.size());

    // For example, the spouse's version is at selfSize and its province at selfSize + afterArea +
    // 4; the dependants block begins at selfSize + spouseSize.
    if (what == "spouse version")
        putInt(bytes, selfSize, 66200);
    else if (what == "spouse form count")
        putInt(bytes, selfSize + afterArea + 8, 0x7fffffff);
    else if (what == "spouse province")
        putInt(bytes, selfSize + afterArea + 4, 14);
    else if (what == "self form count")
        putInt(bytes, afterArea + 8, 1000000);
    else if (what == "self object length")
        putInt(bytes, afterArea + 12 + 12, 0x7ffffff0);
    else if (what == "self slip type") {
        // The first slip's type, right after the forms.
        int at = afterArea + 12;
        // Steps over each form: 12 bytes of type, id and link, then the 4-byte length and that
        // many bytes of object. After the loop, at points to the slip count, so at + 4 is the
        // first slip's type.
        for (int i = 0; i < h->self->forms.size(); ++i) {
            at += 12;
            at += 4 + int(qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData() + at)));
        }
        putInt(bytes, at + 4, 12);
    } else if (what == "dependants")
        putInt(bytes, selfSize + spouseSize, 0x40000000);

    ScriptedPrompter prompter;
    Household back = fresh();
    QCOMPARE(read(bytes, *back), -1);
    QVERIFY(isEmpty(*back));
    QCOMPARE(prompter.count(QStringLiteral("information")), boxes);
    QCOMPARE(prompter.texts().last(), DamagedText);
}

void TestReturnFile::everyTruncationReadsAsDamaged()
{
    // Cuts the file at every length from 0 to one byte short. Each prefix must read as damaged and
    // leave the household empty, and the failure message gives the cut point. One prompter takes
    // every message.
    Household h(singleHousehold());
    const QByteArray bytes = write(*h);
    ScriptedPrompter prompter;
    for (int size = 0; size < bytes.size(); ++size) {
        Household back = fresh();
        const int code = read(bytes.left(size), *back);
        if (code != -1 || !isEmpty(*back))
            QFAIL(qPrintable(QStringLiteral("cut at %1 of %2: code %3").arg(size).arg(bytes.size()).arg(code)));
    }
    Household whole = fresh();
    QCOMPARE(read(bytes, *whole), 0);
}

void TestReturnFile::missingProvincialLibraryReadsAsDamaged()
{
    // Points the library for 9 at a file that does not exist. The read fails as damaged and logs a
    // warning. It shows a file-path record first, then the damaged text with the library's path
    // added.
    Household h(singleHousehold());
    const QByteArray bytes = write(*h);
    CMultiProvsTaxMgr::SetLibFileNameOverride(9, m_home.filePath("libquillora-no-such-province.so"));
    ScriptedPrompter prompter;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("provincial library .*"));
    Household back = fresh();
    QCOMPARE(read(bytes, *back), -1);
    QVERIFY(isEmpty(*back));
    QCOMPARE(prompter.records.size(), 2);
    QCOMPARE(prompter.records[0].title, QStringLiteral("file path"));
    QCOMPARE(prompter.records[1].text,
             DamagedText + QStringLiteral("\n\nThe provincial library ") + m_home.filePath("libquillora-no-such-province.so")
                 + QStringLiteral(" could not be loaded."));
}

void TestReturnFile::failingDeviceReportsFailure()
{
    Household h(coupledHousehold());
    const QByteArray full = write(*h);
    // Every limit below the full size, from nothing at all to one byte short, makes WriteTo report
    // ReturnCannotSave.
    for (qint64 limit : { qint64(0), qint64(5), qint64(full.size() / 2), qint64(full.size() - 1) }) {
        FailingDevice device(limit);
        QCOMPARE(h->WriteTo(&device, 1), int(FamilyTaxData::ReturnCannotSave));
    }
    // A device allowed exactly the full size takes all of it, since refusal needs more than the
    // limit, and receives the same bytes the buffer writer produces.
    FailingDevice roomy(full.size());
    QCOMPARE(h->WriteTo(&roomy, 1), 0);
    QCOMPARE(roomy.written, full);
}

void TestReturnFile::failedSaveKeepsTheOldFile()
{
#ifndef Q_OS_UNIX
    QSKIP("needs a file size limit to make the disk refuse writes");
#else
    // Saves a file, then limits the process's file size to that size and saves a bigger return
    // over it. The save must fail with an error text and leave the old file, alone, on disk.
    QTemporaryDir dir(m_home.filePath("saves-XXXXXX"));
    const QString path = dir.filePath("family.r25");
    Household h(singleHousehold());
    QCOMPARE(h->SaveReturnFile(path, 1), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();

    // The return grows, and the disk takes no more than the old size.
    Household bigger(coupledHousehold());
    bigger->self->password.Empty();
    // The limit only bites if the new return is larger than the old file.
    QVERIFY(write(*bigger).size() > old.size());
    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ would otherwise end the process when the limit is reached; with it ignored, the
    // write fails with an error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    limited.rlim_cur = rlim_t(old.size());
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    QString error;
    const int code = bigger->SaveReturnFile(path, 1, &error);
    // Limit and handler are restored before any check, because a failing QCOMPARE returns at once
    // and would leave them set for the rest of the run.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(code, int(FamilyTaxData::ReturnCannotSave));
    QVERIFY(!error.isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    file.close();
    // No second file remains in the folder beside the return.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "family.r25" });
    // What is on disk is still the old return: the household differs from it.
    int openCode = 0;
    Household onDisk(FamilyTaxData::OpenReturnFile(path, openCode));
    QCOMPARE(openCode, 0);
    // The file on disk still reads as the old return, so it differs from the bigger household.
    QVERIFY(bigger->IsDifferentFrom(*onDisk));
#endif
}

// Inputs like those the fuzzer found. Each reads with one of the codes of a
// read; one that reads as whole has positive, unique ids and, written again,
// reads back to the same bytes.
void TestReturnFile::fuzzFindings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");
    QTest::newRow("empty") << QByteArray() << -1;
    // The rows build on one household changed step by step, so later rows keep earlier changes;
    // the slip-id rows also carry the ids read twice.
    Household h(coupledHousehold());
    h->self->password.Empty();
    // An old record numbers its forms from its next id: one that is no id
    // is damage.
    for (int next : { -134217618, 0, 2147483647 }) {
        // A 65776 record numbers its forms from its next id; with these three next ids the read
        // must end as damage.
        h->self->nextEntryId = next;
        LegacyOptions options;
        options.version = 65776;
        QTest::addRow("65776 record with next id %d", next) << writeLegacy(*h, options) << -1;
    }
    h->self->nextEntryId = 100;
    LegacyOptions old;
    old.version = 65776;
    // With a next id of 100, the forms numbered on read take ids the slips already hold, and the
    // read still succeeds.
    QTest::newRow("65776 record numbering its forms over its slips' ids") << writeLegacy(*h, old) << 0;
    // Stored ids read twice are given new ones.
    h->self->slips.first()->id = h->self->forms.first()->id;
    // A slip and a form share an id, and two spouse forms share one; the read gives new ids and
    // succeeds.
    h->spouse->forms.last()->id = h->spouse->forms.first()->id;
    QTest::newRow("ids read twice") << writeLegacy(*h, LegacyOptions()) << 0;
    // Negative, zero or maximal slip ids read as damage.
    for (int id : { -7, 0, 2147483647 }) {
        h->self->slips.last()->id = id;
        QTest::addRow("slip id %d", id) << writeLegacy(*h, LegacyOptions()) << -1;
    }
}

void TestReturnFile::fuzzFindings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    ScriptedPrompter prompter;
    Household back = fresh();
    QCOMPARE(read(bytes, *back), code);
    // A failed row must leave the household empty. A good one needs ids of 1 and up, below the
    // next id and unique across each person's forms and slips. Written, read and written again, it
    // must give the same bytes. The second write is what is compared, since the first may differ
    // from the fuzz input.
    if (code != 0) {
        QVERIFY(isEmpty(*back));
        return;
    }
    for (const IndividualTaxData* p : { back->self, back->spouse }) {
        QSet<int> ids;
        for (const TaxFormEntry* e : p->forms + p->slips) {
            QVERIFY(e->id >= 1);
            QVERIFY(e->id < p->nextEntryId);
            QVERIFY(!ids.contains(e->id));
            ids.insert(e->id);
        }
    }
    const QByteArray again = write(*back);
    Household second = fresh();
    QCOMPARE(read(again, *second), 0);
    QCOMPARE(write(*second), again);
}

// The fixtures above as the fuzzer's seed corpus, written when
// QUILLORA_FUZZ_SEEDS names a folder (fuzz/corpus/fuzz_returnfile).
void TestReturnFile::writeFuzzSeeds()
{
    const QString folder = qEnvironmentVariable("QUILLORA_FUZZ_SEEDS");
    if (folder.isEmpty())
        QSKIP("QUILLORA_FUZZ_SEEDS is not set");
    QVERIFY(QDir().mkpath(folder));
    // QVERIFY and QCOMPARE inside the lambda return from the lambda only; a failure is recorded
    // and the remaining files are still written.
    auto save = [&folder](const QString& name, const QByteArray& bytes) {
        QFile file(QDir(folder).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    };
    // The current files carry their barcode pages: valid SINs and the
    // archive writer of the filing library.
    installEfileServices();
    Household single(singleHousehold());
    single->self->AddForm(102, 0, true, 0, false)->object->SetAmount(TaxData_T1MNew::CARRY_AMOUNT, 75);
    single->self->GetT1()->SetText(TaxData_T1New::SIN, QStringLiteral("527000145"));
    save("single.r25", write(*single));
    Household coupled(coupledHousehold());
    coupled->self->GetT1()->SetText(TaxData_T1New::SIN, QStringLiteral("527000145"));
    coupled->spouse->GetT1()->SetText(TaxData_T1New::SIN, QStringLiteral("123456782"));
    // The coupled return is saved once with the fixture's password and once without it.
    save("coupled-password.r25", write(*coupled));
    coupled->self->password.Empty();
    save("coupled.r25", write(*coupled));
    CReturnSettings::setBarcodeArchiveHook(nullptr);
    // The three current files are written before the barcode archive hook is cleared, and the
    // older layouts after. There is one file per version gate, and versions from 66063 on get two
    // barcode pages.
    for (int version : { 65716, 65776, 65855, 65856, 65866, 65989, 66033, 66063, 66064 }) {
        LegacyOptions options;
        options.version = version;
        options.barcodePages = version >= 66063 ? 2 : 0;
        save(QStringLiteral("coupled-%1.r25").arg(version), writeLegacy(*coupled, options));
    }
    // A household naming province 14, the file the reader answers with 119.
    single->self->province = 14;
    save("province-14.r25", writeLegacy(*single, LegacyOptions()));
}

// ---------------------------------------------------------------- mandatory forms and completion

void TestReturnFile::t2209MandatoryWhileAtMostOne()
{
    // A type-8 slip with box 16 makes the slip totals require form 35. One form 35, added by the
    // builder, is still mandatory and two are not. Completion leaves the two as they are.
    ReturnFixtureBuilder b(9);
    b.slip(8).amount(TaxData_Slip_T5::BOX_16, 250);
    b.form(35);
    Household h(b.build());
    IndividualTaxData& p = *h->self;
    SlipTotalsStruct totals;
    QSet<int> required;
    p.CalculateSlipTotals(totals, required);
    QVERIFY(required.contains(35));
    QVERIFY(p.IsFormMandatory(35));
    p.AddForm(35, 0, true, 0, false);
    QVERIFY(!p.IsFormMandatory(35));
    // Completion does not add a third one either.
    p.CompleteAfterLoad(2);
    QCOMPARE(p.CountFormsOfType(35), 2);
}

void TestReturnFile::refiledReturnGetsACopyOfTheReturnInfoForm()
{
    // Runs without and then with a copy present. A refiled return requires form 159. Completion
    // adds one only when it is missing, copying the full name from form 93, and keeps an existing
    // copy's text.
    for (bool hasCopy : { false, true }) {
        Household h(singleHousehold(2));
        IndividualTaxData& p = *h->self;
        p.GetT1()->SetInt(TaxData_T1New::REFILE, 1);
        p.FindForm(93)->SetText(TaxData_T1KSNew::FULL_NAME, QStringLiteral("Cleo Park"));
        if (hasCopy)
            p.AddForm(159, 0, true, 0, false)->object->SetText(TaxData_T1KSNew::FULL_NAME, QStringLiteral("as filed"));
        QVERIFY(p.IsFormMandatory(159));
        p.CompleteAfterLoad(2);
        QCOMPARE(p.CountFormsOfType(159), 1);
        QCOMPARE(p.FindForm(159)->GetText(TaxData_T1KSNew::FULL_NAME),
                 hasCopy ? QStringLiteral("as filed") : QStringLiteral("Cleo Park"));
    }
}

void TestReturnFile::editionDecidesTheT183()
{
    // An edition-2 household has no form 96. The same bytes read at edition 1 gain it for the
    // taxpayer, while the empty spouse gains it at neither edition.
    Household h(singleHousehold(2));
    QVERIFY(!h->self->HasForm(96));
    const QByteArray bytes = write(*h, 2);
    for (int edition : { 1, 2 }) {
        Household back = fresh();
        QCOMPARE(read(bytes, *back, edition), 0);
        QCOMPARE(back->self->HasForm(96), edition == 1);
        QCOMPARE(back->spouse->HasForm(96), false);
    }
}

void TestReturnFile::completionOfAnEmptySpouseAddsNothing()
{
    // Completing an empty spouse creates no forms or wizard records, so the household stays
    // single.
    Household h(singleHousehold());
    IndividualTaxData& spouse = *h->spouse;
    spouse.CompleteAfterLoad(1);
    QVERIFY(spouse.forms.isEmpty());
    QVERIFY(spouse.wizardData.isEmpty());
    QVERIFY(!h->IsCoupled());
}

void TestReturnFile::worksheetD1FollowsTheT1Amounts_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("mandatory");
    QTest::newRow("11300 at 0.009") << int(TaxData_T1New::L_11300) << 0.009 << true;
    QTest::newRow("11300 at -0.009") << int(TaxData_T1New::L_11300) << -0.009 << true;
    QTest::newRow("11900 at 12") << int(TaxData_T1New::L_11900) << 12.0 << true;
    QTest::newRow("11300 at 0.0089") << int(TaxData_T1New::L_11300) << 0.0089 << false;
    QTest::newRow("both at 0") << int(TaxData_T1New::L_11300) << 0.0 << false;
}

void TestReturnFile::worksheetD1FollowsTheT1Amounts()
{
    QFETCH(int, line);
    QFETCH(double, amount);
    QFETCH(bool, mandatory);
    Household h(singleHousehold());
    IndividualTaxData& p = *h->self;
    // Mandatory follows the amount, and completion creates the form when it is mandatory.
    p.GetT1()->SetAmount(line, amount);
    QCOMPARE(p.IsFormMandatory(210), mandatory);
    p.CompleteAfterLoad(1);
    QCOMPARE(p.HasForm(210), mandatory);
    // Once made, it stays when the amounts fall away.
    p.GetT1()->SetAmount(line, 0);
    // With the amount back at 0 the form is no longer mandatory, yet completion does not remove
    // the one it made.
    QVERIFY(!p.IsFormMandatory(210));
    p.CompleteAfterLoad(1);
    QCOMPARE(p.HasForm(210), mandatory);
}

void TestReturnFile::completionCreatesTheWizardRecords()
{
    Household h(singleHousehold());
    IndividualTaxData& p = *h->self;
    // Completion of the fixture made wizard records of types 1 to 6. A read makes them again, for
    // the taxpayer only, alongside forms 93 and 1.
    QCOMPARE(wizardTypes(p), (QList<int> { 1, 2, 3, 4, 5, 6 }));
    // Wizard records are not stored: a read makes them again.
    const QByteArray bytes = write(*h);
    Household back = fresh();
    QCOMPARE(read(bytes, *back), 0);
    QCOMPARE(wizardTypes(*back->self), (QList<int> { 1, 2, 3, 4, 5, 6 }));
    QVERIFY(back->spouse->wizardData.isEmpty());
    QVERIFY(back->self->HasForm(93) && back->self->HasForm(1));
}

// ---------------------------------------------------------------- wizard data and dependants

void TestReturnFile::dependantNamesAreCutAtLetterBoundaries_data()
{
    // Names are stored as UTF-8 of at most 79 bytes, cut only between letters. 100 'a' keep 79. 50
    // two-byte é keep 39, since 39 × 2 = 78 and a 40th would make 80. 'a' plus é keeps 1 + 39 × 2
    // = 79 bytes. Thirty three-byte letters keep 26, since 27 × 3 = 81.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    const QString ascii = QString(100, QLatin1Char('a'));
    QTest::newRow("100 plain letters") << ascii << ascii.left(79);
    QTest::newRow("79 bytes exactly") << QString(79, QLatin1Char('b')) << QString(79, QLatin1Char('b'));
    const QString accented = QString(50, QChar(0xe9));
    QTest::newRow("two-byte letters, cut inside the 40th") << accented << accented.left(39);
    QTest::newRow("cut falls after a whole letter") << (QStringLiteral("a") + accented) << (QStringLiteral("a") + accented.left(39));
    const QString cjk = QString(30, QChar(0x4e2d)); // three bytes each
    QTest::newRow("three-byte letters") << cjk << cjk.left(26);
    QTest::newRow("short name") << QStringLiteral("Zoë") << QStringLiteral("Zoë");
}

void TestReturnFile::dependantNamesAreCutAtLetterBoundaries()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    Household h(singleHousehold());
    IndividualTaxData& p = *h->self;
    // The dependant wizard record, type 3; when applied, its row 4 feeds slot 4 of the shared
    // dependant block.
    auto* wiz = dynamic_cast<CFieldForm*>(p.GetWizardData(3, false));
    QVERIFY(wiz);
    wiz->GetRow(CWizData_Dependant::DEPENDANTS, 4)->setText(CWizData_Dependant::D_FIRST_NAME, name);
    wiz->GetRow(CWizData_Dependant::DEPENDANTS, 4)->setText(CWizData_Dependant::D_LAST_NAME, name);
    p.ApplyWizardData(3);
    const DependantInfo& d = h->dependants->pData[4];
    QVERIFY(strnlen(d.firstName, 80) <= 79);
    QCOMPARE(d.GetFirstName(), stored);
    QCOMPARE(d.GetLastName(), stored);
    // The stored bytes are whole UTF-8.
    QCOMPARE(QString::fromUtf8(d.firstName).toUtf8(), QByteArray(d.firstName));
}

void TestReturnFile::dependantsRoundTripThroughTheWizard()
{
    // Fills row 11 of the dependant record and applies it to slot 11. It then changes the shared
    // block and checks that UpdateWizardData carries the change back into the dependant record and
    // into the medical record, type 4. The medical record also takes the taxpayer's first name.
    Household h(singleHousehold());
    IndividualTaxData& p = *h->self;
    auto* wiz = dynamic_cast<CFieldForm*>(p.GetWizardData(3, false));
    FieldValues* row = wiz->GetRow(CWizData_Dependant::DEPENDANTS, 11);
    row->setText(CWizData_Dependant::D_FIRST_NAME, QStringLiteral("Noor"));
    row->setDate(CWizData_Dependant::D_BIRTH_DATE, QDate(2019, 9, 9));
    row->setInt(CWizData_Dependant::D_CODE, DEP_REL_CHILD);
    row->setAmount(CWizData_Dependant::D_AMOUNT, 120.5);
    row->setInt(CWizData_Dependant::D_FLAG, DEP_FLAG_INFIRM);
    row->setText(CWizData_Dependant::D_TEXT_2, QStringLiteral("12 Elm St"));
    row->setInt(CWizData_Dependant::D_COUNT, 8);
    p.ApplyWizardData(3);
    const DependantInfo& d = h->dependants->pData[11];
    QCOMPARE(d.GetFirstName(), QStringLiteral("Noor"));
    QCOMPARE(d.birthDate, QDate(2019, 9, 9));
    QCOMPARE(d.code, int(DEP_REL_CHILD));
    QCOMPARE(d.amount, 120.5);
    QCOMPARE(d.flag, int(DEP_FLAG_INFIRM));
    QCOMPARE(d.text2, QStringLiteral("12 Elm St"));
    QCOMPARE(d.count, 8.0);

    // The shared record changes (the spouse's wizard, say): the records follow.
    h->dependants->pData[11].count = 5.0;
    h->dependants->pData[0].SetLastName(QStringLiteral("Park"));
    p.UpdateWizardData();
    QCOMPARE(row->intValue(CWizData_Dependant::D_COUNT), 5);
    QCOMPARE(wiz->GetRow(CWizData_Dependant::DEPENDANTS, 0)->text(CWizData_Dependant::D_LAST_NAME), QStringLiteral("Park"));
    auto* med = dynamic_cast<CFieldForm*>(p.GetWizardData(4, false));
    QCOMPARE(med->GetRow(CWizData_MedExp::DEPENDANTS, 11)->text(CWizData_MedExp::M_FIRST_NAME), QStringLiteral("Noor"));
    QCOMPARE(med->GetText(CWizData_MedExp::SELF_FIRST_NAME), QStringLiteral("Cleo"));
}

void TestReturnFile::generalRecordMakesSchedule9OnlyForAmounts_data()
{
    // Schedule 9 is made when either amount is at least 0.009 either side of zero: 0.008 with 0
    // makes none, while 0.01 or -25 make one.
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<bool>("made");
    QTest::newRow("both below 0.009") << 0.008 << 0.0 << false;
    QTest::newRow("first at 0.01") << 0.01 << 0.0 << true;
    QTest::newRow("second negative") << 0.0 << -25.0 << true;
}

void TestReturnFile::generalRecordMakesSchedule9OnlyForAmounts()
{
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(bool, made);
    Household h(singleHousehold());
    IndividualTaxData& p = *h->self;
    CTaxData_Form* general = p.GetWizardData(1, false);
    general->SetAmount(TaxData_Wizard_General::SCH9_AMOUNT_1, first);
    general->SetAmount(TaxData_Wizard_General::SCH9_AMOUNT_2, second);
    general->SetAmount(TaxData_Wizard_General::INSTALMENTS, 800);
    general->SetInt(TaxData_Wizard_General::ANSWER_3, 2);
    // ApplyWizardData returns the record it applied; instalments and answer 3 go to the T1 whether
    // or not Schedule 9 is made.
    QCOMPARE(p.ApplyWizardData(1), general);
    QCOMPARE(p.HasForm(9), made);
    QCOMPARE(p.GetT1()->GetAmount(TaxData_T1New::L_47600), 800.0);
    QCOMPARE(p.GetT1()->GetInt(TaxData_T1New::ANSWER_3), 2);
    if (made) {
        QCOMPARE(p.FindForm(9)->GetAmount(TaxData_Sch9::CURRENT_DONATIONS), first);
        QCOMPARE(p.FindForm(9)->GetAmount(TaxData_Sch9::CARRIED_DONATIONS), second);
    }
    // Back the other way: no Schedule 9 gives 0.
    p.GetT1()->SetAmount(TaxData_T1New::L_47600, 650);
    p.UpdateWizardData();
    QCOMPARE(general->GetAmount(TaxData_Wizard_General::INSTALMENTS), 650.0);
    QCOMPARE(general->GetAmount(TaxData_Wizard_General::SCH9_AMOUNT_1), made ? first : 0.0);
}

void TestReturnFile::rrspRecordWithoutAmounts()
{
    // With no own contribution, applying the RRSP record makes no Schedule 7. It sets the T1's
    // RRSP limit to 0 but leaves the unused amount at 55.
    Household h(singleHousehold());
    IndividualTaxData& p = *h->self;
    CTaxData_Form* t1 = p.GetT1();
    t1->SetAmount(TaxData_T1New::RRSP_LIMIT, 9000);
    t1->SetAmount(TaxData_T1New::RRSP_UNUSED, 55);
    CTaxData_Form* rrsp = p.GetWizardData(5, false);
    rrsp->SetAmount(TaxData_RRSPContrib::OWN_CURRENT, 0);
    p.ApplyWizardData(5);
    QVERIFY(!p.HasForm(7));
    QCOMPARE(t1->GetAmount(TaxData_T1New::RRSP_LIMIT), 0.0);
    QCOMPARE(t1->GetAmount(TaxData_T1New::RRSP_UNUSED), 55.0);
}

void TestReturnFile::rrspRecordFillsSchedule7()
{
    // All four contributions, the limit and the unused amount go to a new Schedule 7; the limit
    // and the unused amount also go to the T1.
    Household h(singleHousehold());
    IndividualTaxData& p = *h->self;
    CTaxData_Form* rrsp = p.GetWizardData(5, false);
    rrsp->SetAmount(TaxData_RRSPContrib::RRSP_LIMIT, 18000);
    rrsp->SetAmount(TaxData_RRSPContrib::RRSP_UNUSED, 300);
    rrsp->SetAmount(TaxData_RRSPContrib::OWN_PRIOR, 1000);
    rrsp->SetAmount(TaxData_RRSPContrib::SPOUSAL_PRIOR, 2000);
    rrsp->SetAmount(TaxData_RRSPContrib::OWN_CURRENT, 3000);
    rrsp->SetAmount(TaxData_RRSPContrib::SPOUSAL_CURRENT, 4000);
    p.ApplyWizardData(5);
    const CTaxData_Form* sch7 = p.FindForm(7);
    QVERIFY(sch7);
    QCOMPARE(sch7->GetAmount(TaxData_Sch7::OWN_PRIOR), 1000.0);
    QCOMPARE(sch7->GetAmount(TaxData_Sch7::SPOUSAL_PRIOR), 2000.0);
    QCOMPARE(sch7->GetAmount(TaxData_Sch7::OWN_CURRENT), 3000.0);
    QCOMPARE(sch7->GetAmount(TaxData_Sch7::SPOUSAL_CURRENT), 4000.0);
    QCOMPARE(sch7->GetAmount(TaxData_Sch7::L_24500), 300.0);
    QCOMPARE(sch7->GetAmount(TaxData_Sch7::RRSP_LIMIT), 18000.0);
    QCOMPARE(p.GetT1()->GetAmount(TaxData_T1New::RRSP_LIMIT), 18000.0);
    QCOMPARE(p.GetT1()->GetAmount(TaxData_T1New::RRSP_UNUSED), 300.0);

    // The schedule edited on its page: the record follows it.
    const_cast<CTaxData_Form*>(sch7)->SetAmount(TaxData_Sch7::OWN_CURRENT, 3500);
    // An amount edited on Schedule 7 comes back into the record on update.
    p.UpdateWizardData();
    QCOMPARE(rrsp->GetAmount(TaxData_RRSPContrib::OWN_CURRENT), 3500.0);
}

void TestReturnFile::lastYearUpdateTakesScheduleAmounts()
{
    // Updating takes the tuition carry of an existing Schedule 11, 900, over the T1's 100, and
    // writes it into the T1 too; the HBP repayment comes from the T1.
    Household h(singleHousehold());
    IndividualTaxData& p = *h->self;
    CTaxData_Form* t1 = p.GetT1();
    t1->SetAmount(TaxData_T1New::TUITION_CARRY_FED, 100);
    t1->SetAmount(TaxData_T1New::HBP_REPAYMENT, 700);
    p.AddForm(11, 0, true, 0, false)->object->SetAmount(TaxData_Sch11::TUITION_CARRY, 900);
    p.UpdateWizardData();
    CTaxData_Form* last = p.GetWizardData(2, false);
    QCOMPARE(last->GetAmount(TaxData_LastYearAmounts::TUITION_FED), 900.0);
    QCOMPARE(t1->GetAmount(TaxData_T1New::TUITION_CARRY_FED), 900.0);
    QCOMPARE(last->GetAmount(TaxData_LastYearAmounts::HBP_REPAYMENT), 700.0);

    // And applied, the record fills the T1 and the schedules that exist.
    last->SetAmount(TaxData_LastYearAmounts::TUITION_FED, 1200);
    // Applied, the record writes Schedule 11 and the T1 and sets the T1's RRSP limit, but makes no
    // Schedule 7.
    last->SetAmount(TaxData_LastYearAmounts::RRSP_LIMIT, 15000);
    p.ApplyWizardData(2);
    QCOMPARE(p.FindForm(11)->GetAmount(TaxData_Sch11::TUITION_CARRY), 1200.0);
    QCOMPARE(t1->GetAmount(TaxData_T1New::TUITION_CARRY_FED), 1200.0);
    QCOMPARE(t1->GetAmount(TaxData_T1New::RRSP_LIMIT), 15000.0);
    QVERIFY(!p.HasForm(7));
}

void TestReturnFile::newSchedule7TakesLastYearAmounts()
{
    // A Schedule 7 added this way is filled from the last-year record's limit and unused amount.
    Household h(singleHousehold());
    IndividualTaxData& p = *h->self;
    CTaxData_Form* last = p.GetWizardData(2, false);
    last->SetAmount(TaxData_LastYearAmounts::RRSP_LIMIT, 21000);
    last->SetAmount(TaxData_LastYearAmounts::RRSP_UNUSED, 640);
    const CTaxData_Form* sch7 = p.AddForm(7, 0, true, 0, true)->object;
    QCOMPARE(sch7->GetAmount(TaxData_Sch7::RRSP_LIMIT), 21000.0);
    QCOMPARE(sch7->GetAmount(TaxData_Sch7::L_24500), 640.0);
}

void TestReturnFile::medicalUpdateZeroesSpouseValuesWithoutSpouse()
{
    Household h(singleHousehold());
    IndividualTaxData& p = *h->self;
    CTaxData_Form* t1 = p.GetT1();
    t1->SetAmount(TaxData_T1New::MEDICAL_1, 10);
    t1->SetAmount(TaxData_T1New::MEDICAL_8, 80);
    p.UpdateWizardData();
    CTaxData_Form* med = p.GetWizardData(4, false);
    QCOMPARE(med->GetAmount(CWizData_MedExp::MEDICAL_1), 10.0);
    QCOMPARE(med->GetAmount(CWizData_MedExp::MEDICAL_8), 0.0);

    t1->SetInt(TaxData_T1New::MARITAL_STATUS, 0);
    t1->SetText(TaxData_T1New::SPOUSE_FIRST_NAME, QStringLiteral("Dana"));
    if (dynamic_cast<TaxData_T1New*>(t1)->CanClaimSpouse()) {
        p.UpdateWizardData();
        QCOMPARE(med->GetAmount(CWizData_MedExp::MEDICAL_8), 80.0);
        QCOMPARE(med->GetText(CWizData_MedExp::SPOUSE_FIRST_NAME), QStringLiteral("Dana"));
    }

    // Applied, the dependants' rows go to the T1's medical table.
    dynamic_cast<CFieldForm*>(med)->GetRow(CWizData_MedExp::DEPENDANTS, 2)->setAmount(CWizData_MedExp::M_AMOUNT_3, 44);
    // Applying sends the dependants' rows to the T1's medical table, row for row.
    p.ApplyWizardData(4);
    QCOMPARE(dynamic_cast<CFieldForm*>(t1)->GetRow(TaxData_T1New::MED_TABLE, 2)->amount(TaxData_T1New::MED_AMOUNT_3), 44.0);
}

void TestReturnFile::missingRecordsAreNotCreated()
{
    // A household built with no steps has no wizard records. Applying any type from 0 to 7 returns
    // null, updating creates none, and the form count stays the same.
    ReturnFixtureBuilder b(9);
    Household h(b.build());
    IndividualTaxData& p = *h->self;
    QVERIFY(p.wizardData.isEmpty());
    const int forms = p.forms.size();
    for (int type = 0; type <= 7; ++type)
        QVERIFY(!p.ApplyWizardData(type));
    p.UpdateWizardData();
    QVERIFY(p.wizardData.isEmpty());
    QCOMPARE(p.forms.size(), forms);
}

QTEST_GUILESS_MAIN(TestReturnFile)
#include "tst_returnfile.moc"
