// The barcode pages saved with every return: the fixed-width records and
// their formats, the T1 page, the financial statement pages and the archive
// in the return file.

#include "EfileFixture.h"
#include "TempHome.h"

#include <BarcodeFormats.h>
#include <CMemoryBlock.h>
#include <CReturnSettings.h>
#include <CTaxData_RC71.h>
#include <CTaxData_T5013.h>
#include <EfileServices.h>
#include <FamilyTaxData.h>
#include <FixedBarcodeItem.h>
#include <IndividualTaxData.h>
#include <MyDataStream.h>
#include <SFDBarcodeFixedData.h>
#include <SfdRecordWriter.h>
#include <T1ReturnBarcodeFixedData.h>
#include <TaxData_T1New.h>
#include <TaxData_T2042New.h>
#include <TaxData_T2091.h>
#include <TaxData_T2121New.h>
#include <TaxData_T2125_New.h>
#include <TaxData_T776New.h>

#include <QBuffer>
#include <QFile>
#include <QtTest>


namespace {

using T1 = TaxData_T1New;
using B = TaxData_T2125_New;
// Every return built here gets the mailing address; a default-constructed Setup is empty, so
// makeEfileReturn skips the setup call and the return keeps only the base identity.
Household makeReturn(int province, const Setup& setup = nullptr)
{
    return makeEfileReturn(province, setup, true);
}

// The items of a T1 record sliced from the page by their widths (1-based).
QList<QByteArray> t1ItemsOf(const QByteArray& page)
{
    // The 48 widths add up to 483, the width of one T1 record. Anything after byte 483 (the field
    // codes and end marker) is not sliced.
    static const int widths[] = {2, 4, 8, 9, 8, 2, 2, 1, 9, 4, 30, 30, 26, 60, 50, 2, 6, 75, 8, 1, 10, 1, 9, 9,
                                 9, 1, 8, 1, 9, 9, 2, 3, 1, 37, 8, 1, 1, 2, 1, 1, 1, 5, 1, 2, 1, 8, 4, 1};
    // Slot 0 holds an empty array so that items[k] is the k-th item in 1-based numbering. The list
    // always has 49 entries, whatever the length of the page.
    QList<QByteArray> items{QByteArray()};
    int at = 0;
    for (int w : widths) {
        // mid() returns a short or empty slice past the end of the data, so a truncated page gives
        // short items instead of failing here. The comparisons then report which item differs.
        items << page.mid(at, w);
        at += w;
    }
    return items;
}

// Slices an SFD record the same way as t1ItemsOf: 33 widths adding up to 564, with slot 0 left
// empty for 1-based indexing.
QList<QByteArray> sfdItems(const QByteArray& page)
{
    static const int widths[] = {2, 2, 2, 2, 1, 6, 9, 30, 30, 6, 8, 8, 9, 4, 8, 1, 15, 4, 96, 96, 3,
                                 30, 30, 8, 6, 30, 30, 8, 6, 30, 30, 8, 6};
    QList<QByteArray> items{QByteArray()};
    int at = 0;
    for (int w : widths) {
        items << page.mid(at, w);
        at += w;
    }
    return items;
}

// Writes only the T1 barcode page of the household's first person into a memory block and returns
// its bytes: the 483-byte record followed by whatever the writer appends.
QByteArray t1Page(FamilyTaxData& h)
{
    CMemoryBlock block;
    h.GetSelf()->WriteT1BarcodePage(block);
    return block.bytes();
}

// Serialises the barcode archive of one person through MyDataStream into an in-memory buffer.
// readArchive takes the result apart.
QByteArray archiveOf(IndividualTaxData& person)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer, MyDataStream::Storing);
    WriteBarcodeArchiveOf(person, ar);
    return buffer.data();
}

// The chunks of an archive: T1 page, count, SFD pages; {"bad"} when it does not frame.
struct Archive {
    // The raw T1 chunk, as long as its length prefix says.
    QByteArray t1;
    // Stays -1 only if nothing was read. When the first prefix is zero or negative, it takes that
    // prefix instead, so a T1-less archive shows 0.
    int count = -1;
    QList<QByteArray> pages;
    // True only when the stream read without error and consumed every byte, so a page count that
    // disagrees with the pages that follow makes it false.
    bool whole = false;
};

// Expected layout: qint32 T1 length, the T1 bytes, qint32 page count, then for each page a qint32
// length and its bytes. For example, four zero bytes read as n = 0, giving count 0, no pages and
// whole true.
Archive readArchive(const QByteArray& bytes)
{
    Archive a;
    QDataStream in(bytes);
    // Fixes the stream version so integers are read in QDataStream's big-endian encoding, matching
    // how the archive is framed.
    in.setVersion(QDataStream::Qt_5_15);
    qint32 n = 0;
    in >> n;
    // A positive first length means a T1 chunk is present. Anything else means there is no T1 and
    // nothing more is expected.
    if (n > 0) {
        a.t1.resize(n);
        in.readRawData(a.t1.data(), n);
        qint32 c = 0;
        in >> c;
        a.count = c;
        // Reads exactly c pages. If c is larger than what the bytes hold, the stream status turns
        // bad and whole ends up false.
        for (int i = 0; i < c; ++i) {
            in >> n;
            // The buffer is zero-filled first, so a short read leaves zeros instead of
            // uninitialised bytes.
            QByteArray page(n, '\0');
            in.readRawData(page.data(), n);
            a.pages << page;
        }
    } else {
        a.count = n;
    }
    a.whole = in.status() == QDataStream::Ok && in.atEnd();
    return a;
}

} // namespace

// Qt Test fixture. Each private slot is a test, and each slot ending in _data supplies the rows
// for the slot of the same name without the suffix.
class TestBarcode : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before every test.
    void initTestCase();
    void items_data();
    void items();
    void recordWidths();
    void formats_data();
    void formats();
    void fieldCodeText();
    void t1PageGolden();
    void allowed_data();
    void allowed();
    void t1Items_data();
    void t1Items();
    void code48900();
    void statementPages();
    void t2125Counts_data();
    void t2125Counts();
    void t5013Pages();
    void archive();
    void saveAndReopen();
};

// Sets the software code that the T1 record carries. Its width is 3, so "123" fits exactly.
void TestBarcode::initTestCase()
{
    CReturnSettings::setValue(QStringLiteral("SoftwareCode"), QStringLiteral("123"));
}

// Each row gives a field width, which setter to call, the input text and the exact bytes expected.
void TestBarcode::items_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    // A field that is never set comes out as blanks of its full width.
    QTest::newRow("never set") << 4 << "none" << "" << QByteArray("    ");
    QTest::newRow("set") << 4 << "set" << "ab" << QByteArray("ab  ");
    // Text longer than the field is cut on the right.
    QTest::newRow("overlong cut") << 4 << "set" << "abcdef" << QByteArray("abcd");
    QTest::newRow("left zeros") << 6 << "left0" << "42" << QByteArray("000042");
    // Left padding also cuts from the right when the text is too long: "12345" in width 3 keeps
    // "123".
    QTest::newRow("left overlong") << 3 << "left0" << "12345" << QByteArray("123");
    QTest::newRow("right zeros") << 6 << "right0" << "A1" << QByteArray("A10000");
    QTest::newRow("right blanks empty") << 3 << "rightBlank" << "" << QByteArray("   ");
    QTest::newRow("all") << 3 << "all" << "" << QByteArray("000");
    // Accented text counts in UTF-8 bytes and is never cut inside a character.
    QTest::newRow("accented fits") << 6 << "rightBlank" << QString::fromUtf8("Ren\xc3\xa9") << QByteArray("Ren\xc3\xa9 ");
    // "Ren" plus the two-byte é is 5 bytes. In width 4 the é does not fit whole, so it is dropped
    // and a blank pads the field.
    QTest::newRow("accented cut") << 4 << "rightBlank" << QString::fromUtf8("Ren\xc3\xa9") << QByteArray("Ren ");
    // The two é characters take 4 bytes and "t" takes 1, so 5 bytes plus one zero of padding fill
    // width 6.
    QTest::newRow("accented left") << 6 << "left0" << QString::fromUtf8("\xc3\xa9t\xc3\xa9") << QByteArray("0\xc3\xa9t\xc3\xa9");
}

// Dispatches on the call column to one of the FixedBarcodeItem setters. Unknown call names leave
// the item unset.
void TestBarcode::items()
{
    QFETCH(int, width);
    QFETCH(QString, call);
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    // The item registers itself in this list on construction. The list's output is therefore the
    // concatenation of its items, which here is just this one.
    List_FixedBarcodeItem list;
    FixedBarcodeItem item(list, width);
    if (call == QLatin1String("set"))
        item.SetValue(text);
    else if (call == QLatin1String("left0"))
        item.SetValueLeftPadding(text, '0');
    else if (call == QLatin1String("right0"))
        item.SetValueRightPadding(text, '0');
    else if (call == QLatin1String("rightBlank"))
        item.SetValueRightPadding(text, ' ');
    else if (call == QLatin1String("all"))
        item.SetAllCharsTo('0');
    QCOMPARE(item.output(), expected);
    // Every row must produce exactly width bytes, whether the text was padded or cut.
    QCOMPARE(item.output().size(), width);
    CMemoryBlock block;
    list.OutputToMemoryBlock(block);
    // The list writes the same bytes as the item alone, which shows that output() and
    // OutputToMemoryBlock agree.
    QCOMPARE(block.bytes(), expected);
}

// Whatever the return holds, a T1 record is 483 bytes and an SFD record 564.
void TestBarcode::recordWidths()
{
    const QString longText(200, QChar(0xe9)); // 400 bytes of "é"
    // Covers an empty text, a far-too-long multi-byte text and a one-character text. The record
    // width must stay the same in all three cases.
    for (const QString& text : {QString(), longText, QStringLiteral("x")}) {
        T1ReturnBarcodeFixedData t1(QStringLiteral("12345"), text);
        // 48 matches the number of widths in t1ItemsOf, so slicing by that table lines up with the
        // record's own item list.
        QCOMPARE(t1.itemCount(), 48);
        QCOMPARE(t1.totalWidth(), T1ReturnBarcodeFixedData::Width);
        t1.firstName.SetValueRightPadding(text, ' ');
        t1.street.SetValue(text);
        t1.applicationText.SetValueRightPadding(t1.appText, ' ');
        CMemoryBlock block;
        t1.OutputToMemoryBlock(block);
        // 483 is the sum of the widths in t1ItemsOf. The overlong first name and street are cut to
        // their fields instead of growing the record.
        QCOMPARE(block.GetSize(), 483);
        const QList<QByteArray> items = t1ItemsOf(block.bytes());
        // These fixed items do not depend on the text, so they must come out the same on every
        // pass of the loop.
        QCOMPARE(items[1], QByteArray("01"));
        QCOMPARE(items[2], QByteArray("2025"));
        QCOMPARE(items[32], QByteArray("123")); // cut to its width
        QCOMPARE(items[33], QByteArray("F"));
        QCOMPARE(items[35], QByteArray("20260219"));
        QCOMPARE(items[46], QByteArray("   00000"));

        SFDBarcodeFixedData sfd;
        // 33 matches the SFD width table in sfdItems.
        QCOMPARE(sfd.itemCount(), 33);
        sfd.identification.SetValueRightPadding(text, ' ');
        sfd.longText1.SetValue(text);
        CMemoryBlock sfdBlock;
        sfd.OutputToMemoryBlock(sfdBlock);
        // 564 is the sum of the SFD widths, unchanged even with 400 bytes of input text.
        QCOMPARE(sfdBlock.GetSize(), 564);
        const QList<QByteArray> s = sfdItems(sfdBlock.bytes());
        QCOMPARE(s[1], QByteArray("03"));
        // Items 18, 20 and 21 are never set here, so they must come out as blanks of their widths.
        QCOMPARE(s[18], QByteArray(4, ' '));
        QCOMPARE(s[20], QByteArray(96, ' '));
        QCOMPARE(s[21], QByteArray(3, ' '));
    }
}

// Rows of BarcodeFormats conversions: format name, input value and expected text.
void TestBarcode::formats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // The percentage format writes the value times 100 in four digits: 12.5 becomes 1250.
    QTest::newRow("percentage 12.5") << "percentage" << 12.5 << "1250";
    // A percentage that does not fit in four digits comes out as all zeros instead of being cut.
    QTest::newRow("percentage 100") << "percentage" << 100.0 << "0000";
    QTest::newRow("percentage 99.991") << "percentage" << 99.991 << "0000";
    // In single precision 99.99 times 100 rounds to 9999 (in double it is just below).
    QTest::newRow("percentage 99.99") << "percentage" << 99.99 << "9999";
    QTest::newRow("percentage 0") << "percentage" << 0.0 << "0000";
    // The share format writes the value times 10000 in six digits: 50 becomes 500000. The 99.5 and
    // 100 rows show that a result too large for six digits comes out as zeros.
    QTest::newRow("share 50") << "share" << 50.0 << "500000";
    QTest::newRow("share 99") << "share" << 99.0 << "990000";
    QTest::newRow("share 99.5") << "share" << 99.5 << "000000";
    QTest::newRow("share 100") << "share" << 100.0 << "000000";
    // atLeastOneAmount writes nine characters. These rows pin down that zero and small amounts,
    // including the negative rows shown, come out as 1.
    QTest::newRow("at least one 0") << "atLeastOne" << 0.0 << "000000001";
    QTest::newRow("at least one 0.4") << "atLeastOne" << 0.4 << "000000001";
    QTest::newRow("at least one -0.3") << "atLeastOne" << -0.3 << "000000001";
    QTest::newRow("at least one -0.505") << "atLeastOne" << -0.505 << "000000001";
    // 1.6 rounds to 2 instead of being truncated.
    QTest::newRow("at least one 1.6") << "atLeastOne" << 1.6 << "000000002";
    // -0.6 keeps its sign, which takes the first of the nine characters.
    QTest::newRow("at least one -0.6") << "atLeastOne" << -0.6 << "-00000001";
    // The whole-amount format drops the cents without rounding: 41250.99 becomes 41250 in nine
    // digits.
    QTest::newRow("whole 41250.99") << "whole" << 41250.99 << "000041250";
}

// Any format name other than the first three falls through to wholeAmount.
void TestBarcode::formats()
{
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QString text;
    if (format == QLatin1String("percentage"))
        text = BarcodeFormats::percentage(value);
    else if (format == QLatin1String("share"))
        text = BarcodeFormats::share(value);
    else if (format == QLatin1String("atLeastOne"))
        text = BarcodeFormats::atLeastOneAmount(value);
    else
        text = BarcodeFormats::wholeAmount(value);
    QCOMPARE(text, expected);
}

void TestBarcode::fieldCodeText()
{
    // Builds a code value whose number field is the amount truncated toward zero. The Integer kind
    // below writes this number.
    auto entry = [](int kind, double amount) {
        NetfileCodeValue v;
        v.kind = kind;
        v.amount = amount;
        v.number = int(amount);
        return v;
    };
    NetfileCodeMap codes;
    // The entries are inserted out of order. The expected output lists them in ascending code
    // order.
    codes.insert(30000, entry(NetfileCodeValue::Cents, 2.5));
    // A negative whole-dollar amount is written with '&' as its sign and truncated: -2.5 becomes
    // "&2".
    codes.insert(12000, entry(NetfileCodeValue::WholeDollars, -2.5));
    // Cents are written as amount times 100 without rounding up: 10.995 gives 1099 and 2.5 gives
    // 250.
    codes.insert(40000, entry(NetfileCodeValue::Cents, 10.995));
    CMemoryBlock block;
    block.Append("R");
    WriteBarcodeFieldCodes(codes, block);
    // Each entry is written as '-' followed by the code and its value, appended after whatever the
    // block already holds.
    QCOMPARE(block.bytes(), QByteArray("R12000&2-30000250-400001099"));
    QCOMPARE(BarcodeFormats::fieldCode(9915, entry(NetfileCodeValue::Integer, 1)), QStringLiteral("99151"));
    // A negative cents value also takes the '&' sign: -0.5 gives "&50".
    QCOMPARE(BarcodeFormats::fieldCode(1, entry(NetfileCodeValue::Cents, -0.5)), QStringLiteral("1&50"));
    NetfileCodeValue text;
    text.kind = NetfileCodeValue::Text;
    text.text = QStringLiteral("AB123");
    // A Text entry writes its text as given after the code.
    QCOMPARE(BarcodeFormats::fieldCode(48900, text), QStringLiteral("48900AB123"));

    // An empty map: the record followed directly by the end marker.
    CMemoryBlock empty;
    empty.Append("REC");
    // With no codes nothing is written, not even a separator.
    WriteBarcodeFieldCodes(NetfileCodeMap(), empty);
    empty.Append("-EOD");
    QCOMPARE(empty.bytes(), QByteArray("REC-EOD"));
}

// A rich return's T1 page against its golden copy, item by item.
void TestBarcode::t1PageGolden()
{
    // Builds a return with a spouse, full contact details, answered questions, line amounts, an
    // RC71 form and a T2125, so that most T1 items are filled.
    Household h = makeReturn(9, [](ReturnFixtureBuilder& b) {
        b.on(1)
            .integer(T1::MARITAL_STATUS, 0)
            .text(T1::SPOUSE_SIN, QStringLiteral("046 454 286"))
            .text(T1::SPOUSE_FIRST_NAME, QStringLiteral("Robert"))
            .amount(T1::SPOUSE_NET_INCOME, 41250.75)
            .amount(T1::SPOUSE_UCCB, 120.9)
            .text(T1::MAIL_APT, QStringLiteral("4"))
            .text(T1::MAIL_RR, QStringLiteral("2"))
            .text(T1::EMAIL, QStringLiteral("ann@example.com"))
            .text(T1::PHONE, QStringLiteral("(416) 555-0199"))
            .integer(T1::HOME_SAME_AS_MAILING, 1)
            .integer(T1::LANGUAGE, 1)
            .integer(T1::CITIZEN, 1)
            .integer(T1::ELECTIONS_CANADA, 2)
            .integer(T1::ORGAN_DONOR, 2)
            .integer(T1::MARITAL_CHANGED, 1)
            .date(T1::MARITAL_CHANGE_DATE, QDate(2025, 6, 14))
            .date(T1::MOVE_DATE, QDate(2025, 8, 1))
            .integer(T1::PROV_CURRENT, 2)
            .integer(T1::SPOUSE_SELF_EMPLOYED, 1)
            .integer(T1::INDIAN_ACT, 1)
            .text(T1::L_48900, QStringLiteral("AB123"))
            .amount(T1::L_10100, 52000)
            .amount(T1::L_15000, 64310.25)
            .form(53)
            .text(CTaxData_RC71::FORM_NUMBER, QStringLiteral("123456"))
            .form(125)
            .text(B::BUSINESS_NAME, QStringLiteral("Lee Design"))
            .amount(B::YOUR_SHARE, 12000);
    });
    const QByteArray page = t1Page(*h);
    // Every T1 page ends with the end marker after its field codes.
    QVERIFY(page.endsWith("-EOD"));
    const QString path = QStringLiteral(EFILE_GOLDEN_DIR "/t1_barcode_page.txt");
    // When the environment variable is set, the golden file is rewritten from this run before
    // being compared, so the test then passes against the new output.
    if (qEnvironmentVariableIsSet("QUILLORA_WRITE_GOLDENS")) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(page);
    }
    QFile golden(path);
    QVERIFY(golden.open(QIODevice::ReadOnly));
    const QByteArray expected = golden.readAll();
    const QList<QByteArray> got = t1ItemsOf(page);
    const QList<QByteArray> want = t1ItemsOf(expected);
    // Compares item by item, so a failure names the first differing item and shows both texts,
    // instead of reporting one 483-byte mismatch.
    for (int i = 1; i <= 48; ++i)
        QVERIFY2(got[i] == want[i], qPrintable(QStringLiteral("item %1: '%2' != '%3'").arg(i).arg(QString::fromUtf8(got[i]), QString::fromUtf8(want[i]))));
    // Everything after the fixed record (the field codes and end marker) must also match the
    // golden copy byte for byte.
    QCOMPARE(page.mid(483), expected.mid(483));

    // A few items by hand.
    QCOMPARE(got[3], QByteArray("00123456"));
    // The spouse SIN is written without its blanks.
    QCOMPARE(got[9], QByteArray("046454286"));
    // The spouse first name is cut to the item's 4 bytes.
    QCOMPARE(got[10], QByteArray("Robe"));
    // The street item puts the apartment first with a dash and appends the rural route after the
    // street, padded to 60.
    QCOMPARE(got[14], QByteArray("4-12 Main St RR 2").leftJustified(60, ' '));
    // Only the digits of the phone number are kept, 10 of them.
    QCOMPARE(got[21], QByteArray("4165550199"));
    // The spouse amounts are truncated to whole dollars: 41250.75 becomes 41250 and 120.9 becomes
    // 120.
    QCOMPARE(got[23], QByteArray("000041250"));
    QCOMPARE(got[24], QByteArray("000000120"));
    QCOMPARE(got[38], QByteArray("02"));
    QCOMPARE(got[44], QByteArray("BC"));
    QCOMPARE(got[45], QByteArray("1"));
    // The marital change date of 14 June is written as month then day, "0614".
    QCOMPARE(got[47], QByteArray("0614"));
    QCOMPARE(got[48], QByteArray("2"));
    // The 48900 code appears among the field codes because its text is five characters long, as
    // code48900 checks.
    QVERIFY(page.contains("-48900AB123-"));
    // The save leaves the spouse SIN as typed.
    QCOMPARE(h->GetSelf()->GetT1()->GetText(T1::SPOUSE_SIN), QStringLiteral("046 454 286"));
}

// Rows pair a SIN or date setup with whether a T1 barcode is allowed. An empty Setup keeps the
// valid base SIN.
void TestBarcode::allowed_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<bool>("allowed");
    // Returns a setup that replaces the SIN. The text pointer is captured by value and points to a
    // string literal, so it stays valid for the whole run.
    const auto sin = [](const char* text) {
        return Setup([text](ReturnFixtureBuilder& b) { b.on(1).text(T1::SIN, QString::fromLatin1(text)); });
    };
    QTest::newRow("valid") << Setup() << true;
    // Blanks inside the SIN are accepted.
    QTest::newRow("with blanks") << sin("527 000 145") << true;
    QTest::newRow("empty") << sin("  ") << false;
    QTest::newRow("zeros") << sin("000000000") << false;
    QTest::newRow("leading 0") << sin("046454286") << false;
    QTest::newRow("bad check digit") << sin("527000146") << false;
    // A departure date or an entry date in the year makes the barcode not allowed, even with a
    // valid SIN.
    QTest::newRow("emigrant") << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).date(T1::DEPARTURE_DATE, QDate(2025, 9, 1));
    }) << false;
    QTest::newRow("immigrant") << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).date(T1::ENTRY_DATE, QDate(2025, 2, 1));
    }) << false;
}

void TestBarcode::allowed()
{
    QFETCH(Setup, setup);
    QFETCH(bool, allowed);
    Household h = makeReturn(9, setup);
    QCOMPARE(h->GetSelf()->IsT1BarcodeAllowed(), allowed);
    const QByteArray bytes = archiveOf(*h->GetSelf());
    // When allowed, the archive holds at least its length prefix plus the 483-byte T1 record. When
    // not allowed, it is only the four-byte zero length that readArchive reads as "no T1".
    if (allowed)
        QVERIFY(bytes.size() > 483);
    else
        QCOMPARE(bytes, QByteArray(4, '\0'));
}

// Single items of the T1 record: (setup, province, item) -> text.
void TestBarcode::t1Items_data()
{
    // Each row gives the province, a setup, a 1-based T1 item number and the exact bytes expected
    // for that item.
    QTest::addColumn<int>("province");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("item");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("street with rural route") << 9 << Setup([](ReturnFixtureBuilder& b) {
        // The trailing blanks of the street are removed before " RR 5" is appended.
        b.on(1).text(T1::MAIL_STREET, QStringLiteral("12 Main St  ")).text(T1::MAIL_RR, QStringLiteral("5"));
    }) << 14 << QByteArray("12 Main St RR 5").leftJustified(60, ' ');
    // With no street, the PO box fills the street item.
    QTest::newRow("street empty, PO box") << 9 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).text(T1::MAIL_STREET, QString()).text(T1::MAIL_PO_BOX, QStringLiteral("PO Box 7"));
    }) << 14 << QByteArray("PO Box 7").leftJustified(60, ' ');
    QTest::newRow("elections no, not a citizen") << 9 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).integer(T1::CITIZEN, 2).integer(T1::ELECTIONS_CANADA, 2);
    }) << 38 << QByteArray("02");
    QTest::newRow("citizen no") << 9 << Setup([](ReturnFixtureBuilder& b) { b.on(1).integer(T1::CITIZEN, 2); })
                                << 37 << QByteArray("2");
    // An unanswered citizenship or elections question is written as zeros, not blanks.
    QTest::newRow("citizen unanswered") << 9 << Setup() << 37 << QByteArray("0");
    QTest::newRow("elections unanswered") << 9 << Setup() << 38 << QByteArray("00");
    QTest::newRow("donor unanswered") << 9 << Setup() << 48 << QByteArray("0");
    QTest::newRow("donor yes") << 9 << Setup([](ReturnFixtureBuilder& b) { b.on(1).integer(T1::ORGAN_DONOR, 1); })
                               << 48 << QByteArray("1");
    // Setup shared by four rows. Both post-bankruptcy amounts are under 1 in size, so they
    // exercise the at-least-one format.
    const auto bankrupt = Setup([](ReturnFixtureBuilder& b) {
        b.on(1)
            .date(T1::BANKRUPTCY_DATE, QDate(2025, 3, 1))
            .integer(T1::BANKRUPT_RETURN, 1)
            .amount(T1::POST_BANKRUPT_NET, 0)
            .amount(T1::POST_BANKRUPT_ADJ_NET, -0.6);
    });
    // A net amount of 0 still writes 1.
    QTest::newRow("bankrupt net 0") << 9 << bankrupt << 29 << QByteArray("000000001");
    QTest::newRow("bankrupt indicator") << 9 << bankrupt << 28 << QByteArray("1");
    // Item 30 takes the adjusted net amount only in province 3. In province 9 it stays at zeros.
    QTest::newRow("bankrupt Ontario: no item 30") << 9 << bankrupt << 30 << QByteArray("000000000");
    // -0.6 keeps its sign under the at-least-one format and is written as -1.
    QTest::newRow("bankrupt Manitoba: item 30") << 3 << bankrupt << 30 << QByteArray("-00000001");
    // Without a spouse, the spouse SIN is zeros and the spouse name stays blank.
    QTest::newRow("no spouse: SIN zeros") << 9 << Setup() << 9 << QByteArray("000000000");
    QTest::newRow("no spouse: name blanks") << 9 << Setup() << 10 << QByteArray("    ");
    QTest::newRow("no phone") << 9 << Setup() << 21 << QByteArray("0000000000");
    // A foreign address leaves the two-character province item blank, even though the base return
    // sets a mailing province.
    QTest::newRow("foreign: no province") << 9 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).integer(T1::FOREIGN_ADDRESS, 1);
    }) << 16 << QByteArray("  ");
    QTest::newRow("deceased") << 9 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).date(T1::DEATH_DATE, QDate(2025, 10, 3));
    }) << 27 << QByteArray("20251003");
    // Setup shared by three rows in province 7 that fill items 40, 41 and 43.
    const auto nt = Setup([](ReturnFixtureBuilder& b) {
        b.on(1).integer(T1::TLICHO_LAND, 1).integer(T1::DELINE_LAND, 1).integer(T1::FIRST_NATION, 2);
    });
    QTest::newRow("NT Tlicho") << 7 << nt << 40 << QByteArray("1");
    QTest::newRow("NT Deline") << 7 << nt << 41 << QByteArray("1");
    QTest::newRow("NT First Nation") << 7 << nt << 43 << QByteArray("2");
    // Setup shared by three rows in province 13. The settlement number fills the 5-wide item 42
    // exactly.
    const auto yukon = Setup([](ReturnFixtureBuilder& b) {
        b.on(1)
            .integer(T1::ABORIGINAL_LAND, 1)
            .text(T1::YT_SETTLEMENT_NUMBER, QStringLiteral("12345"))
            .integer(T1::FIRST_NATION, 1);
    });
    QTest::newRow("YT land") << 13 << yukon << 39 << QByteArray("1");
    QTest::newRow("YT settlement") << 13 << yukon << 42 << QByteArray("12345");
    QTest::newRow("YT First Nation") << 13 << yukon << 43 << QByteArray("1");
    QTest::newRow("YT land no") << 13 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).integer(T1::ABORIGINAL_LAND, 2);
    }) << 39 << QByteArray("2");
    // The aboriginal-land answer is also written for province 5, not only 13.
    QTest::newRow("NL land no") << 5 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).integer(T1::ABORIGINAL_LAND, 2);
    }) << 39 << QByteArray("2");
    // Item 31 counts the SFD pages. Forms 12 and 15 are expected to count as two pages.
    QTest::newRow("SFD pages counted") << 9 << Setup([](ReturnFixtureBuilder& b) { b.form(12).form(15); })
                                       << 31 << QByteArray("02");
}

// Builds the row's return, writes its T1 page and compares one sliced item.
void TestBarcode::t1Items()
{
    QFETCH(int, province);
    QFETCH(Setup, setup);
    QFETCH(int, item);
    QFETCH(QByteArray, expected);
    Household h = makeReturn(province, setup);
    const QByteArray page = t1Page(*h);
    QCOMPARE(t1ItemsOf(page).at(item), expected);
}

void TestBarcode::code48900()
{
    // Only a five-character 48900 number is written. Four and six characters leave the code out of
    // the page.
    for (const char* number : {"AB12", "AB1234", "AB123"}) {
        Household h = makeReturn(9, [number](ReturnFixtureBuilder& b) {
            b.on(1).text(T1::L_48900, QString::fromLatin1(number));
        });
        const QByteArray page = t1Page(*h);
        QCOMPARE(page.contains("-48900"), qstrlen(number) == 5);
    }
}

void TestBarcode::statementPages()
{
    // Sets up one T2125 with every header field, a 50% partnership and one partner row, plus a
    // second T2125 (131), a T2121 (51), a T2042 (21), two T2091 (147, 160) and a T776 (12), as the
    // later casts show.
    Household h = makeReturn(9, [](ReturnFixtureBuilder& b) {
        b.form(125)
            .integer(B::BUSINESS_OR_PROFESSIONAL, 1)
            .text(B::INDUSTRY_CODE, QStringLiteral("5414"))
            .text(B::SIN, QStringLiteral("527 000 145"))
            .text(B::BUSINESS_NAME, QStringLiteral("Lee Design"))
            .text(B::ADDRESS, QStringLiteral("12 Main St"))
            .text(B::POSTCODE, QStringLiteral("m5v 2t6"))
            .date(B::FISCAL_START, QDate(2025, 1, 1))
            .date(B::FISCAL_END, QDate(2025, 12, 31))
            .text(B::BUSINESS_NUMBER, QStringLiteral("1234"))
            .amount(B::PARTNERSHIP_PERCENT, 50)
            .amount(B::YOUR_SHARE, 12000);
        // The builder's current form is the T2125 just added. The partner row is added through the
        // generic form interface, with the column ids that SfdRecordWriter reads.
        auto* form = static_cast<CFieldForm*>(b.current());
        FieldValues* row = form->GetRow(B::PARTNERS, form->AddRow(B::PARTNERS));
        row->setText(SfdRecordWriter::PartnerName, QStringLiteral("Bo Chan"));
        row->setAmount(SfdRecordWriter::PartnerShare, 50);
        // form() moves the builder to a new form, so later setters apply to that form and not to
        // the first T2125.
        b.form(131).integer(B::BUSINESS_OR_PROFESSIONAL, 1);
        b.form(51).text(TaxData_T2121New::BUSINESS_NAME, QStringLiteral("Boat"));
        b.form(21).text(TaxData_T2042New::ADDRESS, QStringLiteral("Farm Rd"));
        b.form(147).form(160);
        b.form(12).amount(TaxData_T776New::PARTNERSHIP_PERCENT, 100);
    });
    IndividualTaxData* p = h->GetSelf();
    // Generic helper: calls the given writer with a fresh block and returns the bytes it wrote.
    auto page = [](auto write) {
        CMemoryBlock block;
        write(block);
        return block.bytes();
    };
    const QByteArray prof = page([&](CMemoryBlock& b) {
        // The last argument is the page number. The sequence number expected in item 2 is "01"
        // here and "02" for the commission page.
        p->WriteT2125BarcodePage(125, *static_cast<TaxData_T2125_New*>(p->GetForm(125)), b, 1);
    });
    // A statement page is one 564-byte SFD record, followed by its field codes and the end marker,
    // 15 bytes in all here.
    QCOMPARE(prof.size(), 564 + int(qstrlen("99461200000-EOD")));
    QVERIFY(prof.endsWith("-EOD"));
    const QList<QByteArray> s = sfdItems(prof);
    QCOMPARE(s[2], QByteArray("01"));
    QCOMPARE(s[3], QByteArray("03"));
    QCOMPARE(s[5], QByteArray("1"));
    // The 4-digit industry code is right-padded with zeros to 6.
    QCOMPARE(s[6], QByteArray("541400"));
    // The SIN is written without blanks.
    QCOMPARE(s[7], QByteArray("527000145"));
    QCOMPARE(s[9], QByteArray("12 Main St").leftJustified(30, ' '));
    // The postcode is upper-cased and its blank removed.
    QCOMPARE(s[10], QByteArray("M5V2T6"));
    QCOMPARE(s[11], QByteArray("20250101"));
    // The business number is right-padded with zeros to 9.
    QCOMPARE(s[13], QByteArray("123400000"));
    // Item 14 is the partnership percentage in the percentage format (50 becomes 5000), and item
    // 25 is the partner's 50% in the share format.
    QCOMPARE(s[14], QByteArray("5000"));
    QCOMPARE(s[16], QByteArray("2"));
    QCOMPARE(s[22], QByteArray("Bo Chan").leftJustified(30, ' '));
    QCOMPARE(s[24], QByteArray("00000000"));
    QCOMPARE(s[25], QByteArray("500000"));
    QCOMPARE(s[29], QByteArray("000000"));
    QVERIFY(prof.mid(564).startsWith("99461200000"));

    const QByteArray commission = page([&](CMemoryBlock& b) {
        p->WriteT2125BarcodePage(131, *static_cast<TaxData_T2125_New*>(p->GetForm(131)), b, 2);
    });
    // The same T2125 writer gives page kind 02 for form 131, against 03 for form 125.
    QCOMPARE(sfdItems(commission)[3], QByteArray("02"));
    const QByteArray fishing = page([&](CMemoryBlock& b) {
        p->WriteT2121BarcodePage(*static_cast<TaxData_T2121New*>(p->GetForm(51)), b, 1);
    });
    QCOMPARE(sfdItems(fishing)[3], QByteArray("04"));
    // The fishing page leaves the address and postcode blank when none was given.
    QCOMPARE(sfdItems(fishing)[9], QByteArray(30, ' '));
    QCOMPARE(sfdItems(fishing)[10], QByteArray(6, ' '));
    const QByteArray farming = page([&](CMemoryBlock& b) {
        p->WriteT2042BarcodePage(*static_cast<TaxData_T2042New*>(p->GetForm(21)), b, 1);
    });
    QCOMPARE(sfdItems(farming)[3], QByteArray("05"));
    QCOMPARE(sfdItems(farming)[9], QByteArray("Farm Rd").leftJustified(30, ' '));
    QCOMPARE(sfdItems(farming)[15], QByteArray(8, ' '));
    const QByteArray rental = page([&](CMemoryBlock& b) {
        p->WriteT776BarcodePage(*static_cast<TaxData_T776New*>(p->GetForm(12)), b, 1);
    });
    QCOMPARE(sfdItems(rental)[3], QByteArray("01"));
    QCOMPARE(sfdItems(rental)[5], QByteArray("0"));
    // T776 is set to 100%, which is out of range for the four-digit percentage format and comes
    // out as zeros.
    QCOMPARE(sfdItems(rental)[14], QByteArray("0000")); // 100 is above 99.99
    // Both T2091 forms go through the same writer and differ only in their page kind, 11 or 12.
    for (int type : {147, 160}) {
        const QByteArray t2091 = page([&](CMemoryBlock& b) {
            p->WriteT2091BarcodePage(*static_cast<TaxData_T2091*>(p->GetForm(type)), b, 1);
        });
        const QList<QByteArray> t = sfdItems(t2091);
        QCOMPARE(t[3], QByteArray(type == 147 ? "11" : "12"));
        // With no data entered, the T2091 numeric items come out as zeros while the SIN is still
        // filled from the person.
        QCOMPARE(t[6], QByteArray("000000"));
        QCOMPARE(t[7], QByteArray("527000145"));
        QCOMPARE(t[11], QByteArray("00000000"));
        QCOMPARE(t[16], QByteArray("0"));
        QCOMPARE(t[25], QByteArray("000000"));
    }
}

void TestBarcode::t2125Counts_data()
{
    // Rows pass the same value into the website count and the internet percentage, and give the
    // expected items 18 and 21.
    QTest::addColumn<double>("count");
    QTest::addColumn<QByteArray>("item18");
    QTest::addColumn<QByteArray>("item21");
    // 0.5 leaves both items blank. 0.6 and 12.9 are truncated, to 0 and to 12.
    QTest::newRow("0.5") << 0.5 << QByteArray("    ") << QByteArray("   ");
    QTest::newRow("0.6") << 0.6 << QByteArray("0   ") << QByteArray("  0");
    QTest::newRow("12.9") << 12.9 << QByteArray("12  ") << QByteArray(" 12");
}

void TestBarcode::t2125Counts()
{
    QFETCH(double, count);
    QFETCH(QByteArray, item18);
    QFETCH(QByteArray, item21);
    // The count is captured by value, so the lambda stays valid after it is stored in the builder
    // call.
    Household h = makeReturn(9, [count](ReturnFixtureBuilder& b) {
        b.form(125)
            .amount(B::WEBSITE_COUNT, count)
            .amount(B::INTERNET_PERCENT, count)
            .text(B::PRODUCT, QStringLiteral("Design"));
    });
    CMemoryBlock block;
    h->GetSelf()->WriteT2125BarcodePage(125, *static_cast<TaxData_T2125_New*>(h->GetSelf()->GetForm(125)), block, 1);
    const QList<QByteArray> s = sfdItems(block.bytes());
    // Item 18 is left-aligned in 4 bytes and item 21 is right-aligned in 3 bytes.
    QCOMPARE(s[18], item18);
    QCOMPARE(s[21], item21);
    // The product text fills the 96-byte item 19 left-aligned.
    QCOMPARE(s[19], QByteArray("Design").leftJustified(96, ' '));
}

void TestBarcode::t5013Pages()
{
    // Section kinds of the form: 1 business (page kind 2), 5 fishing (6), 6 rental (0), 4 farming (4).
    Household h = makeReturn(9, [](ReturnFixtureBuilder& b) { b.form(38); });
    // The cast relies on form type 38 being a CTaxData_T5013.
    auto* t5013 = static_cast<CTaxData_T5013*>(h->GetSelf()->GetForm(38));
    // Rows with marker 0 give no page, so only the first and third rows should be written.
    const int markers[] = {1, 0, 5, 0};
    for (int i = 0; i < 4; ++i) {
        FieldValues* row = t5013->GetRow(CTaxData_T5013::SECTIONS, i);
        row->setInt(CTaxData_T5013::SEC_MARKER, markers[i]);
        // Every row gets a distinct net amount, so a page taken from the wrong row would show up
        // in its field codes.
        row->setAmount(CTaxData_T5013::SEC_NET, 100.0 * (i + 1));
    }
    QList<QByteArray> pages;
    int counter = 3;
    // The counter is taken by reference and advanced once per page written. Item 2 of each page
    // takes the advanced value: starting at 3 gives pages 04 and 05 and leaves the counter at 5.
    h->GetSelf()->WriteT5013BarcodePages(*t5013, pages, counter);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(counter, 5);
    QCOMPARE(sfdItems(pages[0])[2], QByteArray("04"));
    QCOMPARE(sfdItems(pages[0])[3], QByteArray("02"));
    QCOMPARE(sfdItems(pages[1])[2], QByteArray("05"));
    QCOMPARE(sfdItems(pages[1])[3], QByteArray("04"));
    // The field codes of the second page begin with this code.
    QVERIFY(pages[1].mid(564).startsWith("9369300"));
}

void TestBarcode::archive()
{
    // No T1: four zero bytes.
    Household noT1 = makeReturn(9);
    // Once the T1 is removed, the archive is only the four-byte zero length.
    noT1->GetSelf()->RemoveForm(noT1->GetSelf()->GetT1());
    QCOMPARE(archiveOf(*noT1->GetSelf()), QByteArray(4, '\0'));

    // Bankrupt with statements: the T1 chunk, then 0.
    Household bankrupt = makeReturn(9, [](ReturnFixtureBuilder& b) {
        b.on(1).date(T1::BANKRUPTCY_DATE, QDate(2025, 3, 1)).integer(T1::BANKRUPT_RETURN, 1).form(125);
    });
    // For a bankrupt return the archive still carries the T1 chunk but writes a page count of 0,
    // so readArchive must find no pages and reach the end exactly.
    Archive a = readArchive(archiveOf(*bankrupt->GetSelf()));
    QVERIFY(a.whole);
    QVERIFY(a.t1.startsWith("01"));
    QCOMPARE(a.count, 0);

    // Three statements: the T1 chunk, then 0.
    Household three = makeReturn(9, [](ReturnFixtureBuilder& b) { b.form(12).form(125).form(21); });
    a = readArchive(archiveOf(*three->GetSelf()));
    QVERIFY(a.whole);
    QCOMPARE(a.count, 0);
    QCOMPARE(a.pages.size(), 0);

    // A T5013 with two groups of kinds 0 and 4.
    Household partnership = makeReturn(9, [](ReturnFixtureBuilder& b) { b.form(38); });
    auto* t5013 = static_cast<CTaxData_T5013*>(partnership->GetSelf()->GetForm(38));
    // Both rows are flagged as statements. Marker 6 is expected to give page kind 01 and marker 4
    // page kind 05, numbered 01 and 02 in order.
    const int markers[] = {6, 4};
    for (int i = 0; i < 2; ++i) {
        FieldValues* row = t5013->GetRow(CTaxData_T5013::SECTIONS, i);
        row->setInt(CTaxData_T5013::SEC_MARKER, markers[i]);
        row->setFlag(CTaxData_T5013::SEC_SFD, true);
    }
    a = readArchive(archiveOf(*partnership->GetSelf()));
    QVERIFY(a.whole);
    QCOMPARE(a.count, 2);
    QCOMPARE(a.pages.size(), 2);
    QCOMPARE(sfdItems(a.pages[0])[2], QByteArray("01"));
    QCOMPARE(sfdItems(a.pages[0])[3], QByteArray("01"));
    QCOMPARE(sfdItems(a.pages[1])[2], QByteArray("02"));
    QCOMPARE(sfdItems(a.pages[1])[3], QByteArray("05"));

    // The count's rule says 1 (one group marked as a statement) but two groups
    // make pages: the count written is the number of pages that follow.
    t5013->GetRow(CTaxData_T5013::SECTIONS, 1)->setFlag(CTaxData_T5013::SEC_SFD, false);
    // CountBarcodeSFDPages follows the flags and now gives 1, while the archive still writes both
    // pages with a count of 2. whole stays true because the count matches the pages written.
    QCOMPARE(partnership->GetSelf()->CountBarcodeSFDPages(), 1);
    a = readArchive(archiveOf(*partnership->GetSelf()));
    QVERIFY(a.whole);
    QCOMPARE(a.count, 2);

    // One statement and the page order, T2091 last.
    Household two = makeReturn(9, [](ReturnFixtureBuilder& b) { b.form(160).form(125); });
    a = readArchive(archiveOf(*two->GetSelf()));
    QVERIFY(a.whole);
    QCOMPARE(a.count, 2);
    QCOMPARE(sfdItems(a.pages[0])[3], QByteArray("02"));
    QCOMPARE(sfdItems(a.pages[1])[3], QByteArray("12"));
}

// A coupled household with statements saved with its pages and opened again.
void TestBarcode::saveAndReopen()
{
    // Installs the services that make a save also write the barcode archive. The hook stays global
    // until it is reset to null below.
    installEfileServices();
    // Gives the test its own home directory for the saved files.
    TempHome home;
    // A couple: the first person has a T2125 and a T5013, and the spouse has only a T1. Both live
    // in province 9.
    Household h(ReturnFixtureBuilder(9)
                    .name(QStringLiteral("Ann"), QStringLiteral("Lee"))
                    .on(1)
                    .text(T1::SIN, QStringLiteral("527000145"))
                    .integer(T1::MARITAL_STATUS, 0)
                    .text(T1::SPOUSE_SIN, QStringLiteral("046 454 286"))
                    .form(125)
                    .amount(B::YOUR_SHARE, 500)
                    .form(38)
                    .spouse(9)
                    .name(QStringLiteral("Bob"), QStringLiteral("Lee"))
                    .on(1)
                    .text(T1::SIN, QStringLiteral("046454286"))
                    .build());
    auto* t5013 = static_cast<CTaxData_T5013*>(h->GetSelf()->GetForm(38));
    // Marks one T5013 row as a flagged business section so that the saved archive holds an SFD
    // page.
    t5013->GetRow(CTaxData_T5013::SECTIONS, 0)->setInt(CTaxData_T5013::SEC_MARKER, 1);
    t5013->GetRow(CTaxData_T5013::SECTIONS, 0)->setFlag(CTaxData_T5013::SEC_SFD, true);
    const QString path = home.filePath(QStringLiteral("couple.r25"));
    // 0 is the success code of SaveReturnFile.
    QCOMPARE(h->SaveReturnFile(path, 1), 0);
    // Building the barcode pages during the save must not rewrite the typed spouse SIN.
    QCOMPARE(h->GetSelf()->GetT1()->GetText(T1::SPOUSE_SIN), QStringLiteral("046 454 286"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // "01" followed by "2025" is how the T1 record starts, so the saved file holds at least one T1
    // page.
    QVERIFY(bytes.contains("012025"));
    QVERIFY(bytes.contains("-EOD"));
    int code = -99;
    // OpenReturnFile reports its result through code, so code starts at a value that no outcome
    // here uses.
    Household back(FamilyTaxData::OpenReturnFile(path, code));
    QCOMPARE(code, 0);
    QVERIFY(back);

    // The same household saved without pages reads back equal: the reader
    // steps over the pages exactly.
    CReturnSettings::setBarcodeArchiveHook(nullptr);
    const QString plainPath = home.filePath(QStringLiteral("plain.r25"));
    QCOMPARE(h->SaveReturnFile(plainPath, 1), 0);
    Household plain(FamilyTaxData::OpenReturnFile(plainPath, code));
    QCOMPARE(code, 0);
    QVERIFY(back->IsSameAs(*plain));

    // Saved again with its pages and reopened: unchanged.
    installEfileServices();
    const QString againPath = home.filePath(QStringLiteral("again.r25"));
    QCOMPARE(back->SaveReturnFile(againPath, 1), 0);
    Household again(FamilyTaxData::OpenReturnFile(againPath, code));
    QCOMPARE(code, 0);
    QVERIFY(again->IsSameAs(*back));
    // Clears the global hook so no later test inherits it.
    CReturnSettings::setBarcodeArchiveHook(nullptr);
}

QTEST_MAIN(TestBarcode)
#include "tst_barcode.moc"
