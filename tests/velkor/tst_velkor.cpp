/*
 * Unit tests, run through Qt Test, for the string helpers, scalar and date fields, the
 * reserved-area and field-block archives, the dependant records and the memory block. The helpers
 * store and load wrap a QBuffer in a MyDataStream, so a test can write bytes in storing mode and
 * then read them back in loading mode. Most round-trip tests pair these two helpers. Data-driven
 * tests pair a _data slot, which adds named columns and rows, with a slot that fetches those
 * columns by name.
 */
#include <QtTest>

#include <cstring>

#include "CBoolField.h"
#include "CDateField.h"
#include "CFieldBlockReader.h"
#include "CFieldBlockWriter.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CMemoryBlock.h"
#include "CReservedArea.h"
#include "CString.h"
#include "CStringField.h"
#include "DependantInfoStruct.h"
#include "FixedClock.h"
#include "MyDataStream.h"

#include <functional>

namespace {
// Writes through a storing stream into bytes.
QByteArray store(const std::function<void(MyDataStream&)>& write)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    // The buffer is opened write-only before the stream is attached, and the returned array holds
    // whatever the callback wrote.
    buf.open(QIODevice::WriteOnly);
    MyDataStream out(&buf, MyDataStream::Storing);
    write(out);
    return bytes;
}

// Reads bytes through a loading stream; returns the bytes left after read.
qint64 load(const QByteArray& bytes, const std::function<void(MyDataStream&)>& read)
{
    // QBuffer needs a non-const array, so the read goes through a copy and the caller's bytes stay
    // as they are.
    QByteArray copy(bytes);
    QBuffer buf(&copy);
    buf.open(QIODevice::ReadOnly);
    MyDataStream in(&buf, MyDataStream::Loading);
    read(in);
    // Returning bytesLeft lets a test check that a reader used up exactly what was written, with
    // nothing left over.
    return in.bytesLeft();
}

// Builds a filled entry whose values vary with i. For i = 3 this gives a birth date of 2003-04-04,
// code DEP_REL_CHILD because i is odd, amount 3000.75, flag DEP_FLAG_INFIRM because 3 divides i,
// and text1 ending in the digit 3.
DependantInfo makeDependant(int i)
{
    DependantInfo d;
    d.SetFirstName(QStringLiteral("First%1").arg(i));
    d.SetLastName(QString::fromUtf8("L\xc3\xa9vesque"));
    d.birthDate = QDate(2000 + i, 1 + i % 12, 1 + i);
    d.code = i % 2 ? DEP_REL_CHILD : DEP_REL_PARENT;
    d.amount = 1000.25 * i;
    d.flag = i % 3 == 0 ? DEP_FLAG_INFIRM : 0;
    d.text1 = QStringLiteral("04645428%1").arg(i % 10);
    // Only entry 3 gets text2, so the round trip also covers entries whose text2 is empty.
    d.text2 = i == 3 ? QStringLiteral("12 Main St") : QString();
    d.count = 12;
    return d;
}
} // namespace

// QTest runs each private slot as a test in the order declared, and a slot ending in _data
// supplies the rows for the slot of the same name.
class TestVelkor : public QObject
{
    Q_OBJECT
private slots:
    void stringHelpers();
    void stringCompare_data();
    void stringCompare();
    void sprintf2023_data();
    void sprintf2023();
    void streamRefusesOverlongCounts();
    void stringFieldBlanks_data();
    void stringFieldBlanks();
    void scalarFields();
    void dateFieldTakesClock();
    void fieldsAsText();
    void reservedAreaRoundTrip();
    void reservedAreaDamaged_data();
    void reservedAreaDamaged();
    void blockSkipsUnknownIds();
    void dependantsRoundTrip();
    void dependantsAllocKeepsEntries();
    void dependantUsed_data();
    void dependantUsed();
    void dependantNameCut();
    void dependantCounts();
    void dependantsTruncated();
    void memoryBlockChunk();
};

void TestVelkor::stringHelpers()
{
    CString s("  Abc  ");
    s.Trim();
    QCOMPARE(QString(s), QStringLiteral("Abc"));
    QCOMPARE(QString(s.Left(2)), QStringLiteral("Ab"));
    CString r("a-b-c");
    // Replace returns how many replacements it made: the two hyphens in a-b-c give 2.
    QCOMPARE(r.Replace(QStringLiteral("-"), QStringLiteral("+")), 2);
    QCOMPARE(QString(r), QStringLiteral("a+b+c"));
    // The search starts at index 2, so the '+' at index 1 is skipped and the one at index 3 is
    // found.
    QCOMPARE(r.Find(QStringLiteral("+"), 2), 3);
    QVERIFY(CString().IsEmpty());
}

void TestVelkor::stringCompare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sign");
    QTest::addColumn<bool>("equalNoCase");
    QTest::newRow("equal") << "abc" << "abc" << 0 << true;
    // Compare is ordinal, so ABC sorts before abc because uppercase ASCII codes are lower than
    // lowercase ones; CompareNoCase still treats the two as equal.
    QTest::newRow("case only") << "ABC" << "abc" << -1 << true;
    // This row checks that case folding in CompareNoCase reaches beyond ASCII letters.
    QTest::newRow("accented case") << QString::fromUtf8("\xc3\x89t\xc3\xa9") << QString::fromUtf8("\xc3\xa9T\xc3\x89") << -1
                                   << true;
    // A prefix sorts before the longer string it begins.
    QTest::newRow("shorter") << "ab" << "abc" << -1 << false;
    QTest::newRow("greater") << "b" << "a" << 1 << false;
    QTest::newRow("empty") << "" << "" << 0 << true;
}

void TestVelkor::stringCompare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sign);
    QFETCH(bool, equalNoCase);
    const int c = CString(a).Compare(b);
    // The result is reduced to its sign, so only the ordering is checked and not the size of the
    // difference.
    QCOMPARE((c > 0) - (c < 0), sign);
    QCOMPARE(CString(a).CompareNoCase(b) == 0, equalNoCase);
}

void TestVelkor::sprintf2023_data()
{
    QTest::addColumn<QString>("got");
    QTest::addColumn<QString>("expected");
    // Each row is formatted when the data is built, and the test slot only compares the two
    // strings.
    QTest::newRow("display name") << QString(CString::sprintf2023("%s - %s (%d)", "T2125", "Shop", 101))
                                  << "T2125 - Shop (101)";
    QTest::newRow("amount") << QString(CString::sprintf2023("%.2f", 1234.5)) << "1234.50";
    // %05d pads 42 to 00042, and %-4s left-justifies ab in four columns, which leaves two trailing
    // blanks.
    QTest::newRow("width and zero fill") << QString(CString::sprintf2023("%05d|%-4s|", 42, "ab")) << "00042|ab  |";
    QTest::newRow("percent") << QString(CString::sprintf2023("%d%%", 15)) << "15%";
    // The literal is split because a hex escape would otherwise swallow the b that follows; the
    // multi-byte UTF-8 text must come back as the same characters.
    QTest::newRow("utf8 text") << QString(CString::sprintf2023("%s", "Qu\xc3\xa9" "bec")) << QString::fromUtf8("Qu\xc3\xa9" "bec");
    // A 3000-character result checks that the output is not cut short.
    QTest::newRow("long") << QString(CString::sprintf2023("%s", QByteArray(3000, 'x').constData())) << QString(3000, 'x');
}

void TestVelkor::sprintf2023()
{
    QFETCH(QString, got);
    QFETCH(QString, expected);
    QCOMPARE(got, expected);
}

void TestVelkor::streamRefusesOverlongCounts()
{
    // Only a count of one million is stored, with no data after it, so the reader sees a count the
    // remaining bytes cannot hold.
    const QByteArray bytes = store([](MyDataStream& out) { out << qint32(1000000); });
    load(bytes, [](MyDataStream& in) {
        qint32 n = 0;
        in >> n;
        // canRead refuses a count that the remaining bytes cannot hold, and it leaves the stream
        // in its failed state.
        QVERIFY(!in.canRead(n));
        QVERIFY(in.failed());
    });
}

void TestVelkor::stringFieldBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::addColumn<bool>("blank");
    QTest::newRow("empty") << "" << "" << true;
    QTest::newRow("blanks") << "   " << "" << true;
    // Tabs and newlines count as blanks along with spaces, while a blank inside the text is kept.
    QTest::newRow("tabs and newline") << "\t \n" << "" << true;
    QTest::newRow("padded") << "  046 454 286 " << "046 454 286" << false;
    QTest::newRow("inner blank") << "a b" << "a b" << false;
}

void TestVelkor::stringFieldBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QFETCH(bool, blank);
    CStringField f(text);
    // GetTrimedString returns a trimmed copy, and IsEmptyIfRemoveBlank is true exactly when that
    // copy is empty.
    QCOMPARE(QString(f.GetTrimedString()), trimmed);
    QCOMPARE(f.IsEmptyIfRemoveBlank(), blank);
    QCOMPARE(QString(f.GetString()), text); // trimming does not change the field
}

void TestVelkor::scalarFields()
{
    // 0.0089 counts as zero while -0.009 counts as present, so the zero test has a small tolerance
    // whose edge lies between these two magnitudes.
    CFloatField a(0.0089);
    QVERIFY(a.IsZero());
    a = -0.009;
    QVERIFY(a.IsPresent());
    // -0.125 rounds to -0.13, so a half rounds away from zero.
    QCOMPARE(CFloatField(-0.125).GetRounded(), -0.13);
    CIntField i(3);
    QCOMPARE(int(i) + 1, 4);
    CBoolField b;
    QVERIFY(!b);
    b = true;
    QVERIFY(b.GetValue());
    // Int fields compare by their values.
    QVERIFY(CIntField(1) != CIntField(2));
}

void TestVelkor::dateFieldTakesClock()
{
    const QDateTime when(QDate(2026, 3, 14), QTime(9, 30, 5));
    // While this FixedClock exists, setCurTime stores exactly this moment, down to the second.
    FixedClock clock(when);
    CDateField d;
    QVERIFY(d.IsNull());
    d.setCurTime();
    QCOMPARE(d.GetDateTime(), when);
    QCOMPARE(d.GetDate(), QDate(2026, 3, 14));
    // An invalid QDate returns the field to null.
    d.SetDate(QDate());
    QVERIFY(d.IsNull());
}

void TestVelkor::fieldsAsText()
{
    // The forms the page data records construct.
    CStringField s(0, "", 50, 0x10000);
    CIntField code(0, 0, 0);
    CIntField choice(-1, 0);
    CBoolField flag(0, 0);
    CDateField date(0, 0);
    // This longer constructor form makes the field read-only, as the attribute check below shows;
    // the two-argument form does not.
    CFloatField shown(true, 0.0, 0, true, 0, 0, 0x10000);
    CFloatField entered(0.0, 0);
    QCOMPARE(s.GetMaxLength(), 50);
    QCOMPARE(choice.GetValue(), -1);
    QVERIFY(!flag && date.IsNull());
    QVERIFY(shown.getAttr() & FIELD_ATTR_READONLY);
    QVERIFY(!(entered.getAttr() & FIELD_ATTR_READONLY));

    s = QStringLiteral("Jane, \"Doe\"");
    code = 9;
    flag = true;
    date.SetDateTime(QDateTime(QDate(2025, 12, 31), QTime(23, 59, 1)));
    entered = 0.1 + 0.2; // not exactly 0.3: the text keeps every bit
    CField* fields[] = {&s, &code, &flag, &date, &entered};
    CStringField s2;
    CIntField code2;
    CBoolField flag2;
    CDateField date2;
    CFloatField entered2;
    CField* copies[] = {&s2, &code2, &flag2, &date2, &entered2};
    // Each copy has the same kind as its source, and fromText(toText()) must rebuild an equal
    // value, including the quotes and comma in the string and the seconds of the date.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(copies[i]->fieldKind(), fields[i]->fieldKind());
        copies[i]->fromText(fields[i]->toText());
    }
    QVERIFY(s2 == s && code2 == code && flag2 == flag && date2 == date && entered2 == entered);
    // A null date also keeps its null state through the text form.
    CDateField empty;
    empty.fromText(empty.toText());
    QVERIFY(empty.IsNull());
}

void TestVelkor::reservedAreaRoundTrip()
{
    CReservedArea area;
    area.SetString(1, QString()); // an empty password slot
    area.SetString(2, QStringLiteral("3917lum58260471"));
    // Slot numbers need not be contiguous, so 1, 2 and 40 are used.
    area.SetString(40, QString::fromUtf8("\xc3\xa9t\xc3\xa9"));
    const QByteArray bytes = store([&](MyDataStream& out) {
        area.writeToArchive(out);
        out << qint32(0x7e7e7e7e); // what follows the block
    });
    CReservedArea back;
    // A slot set before reading must be gone afterwards, because reading replaces the whole
    // contents rather than merging into them.
    back.SetString(9, QStringLiteral("stale"));
    load(bytes, [&](MyDataStream& in) {
        QVERIFY(back.readFromArchive(in));
        qint32 after = 0;
        in >> after;
        QCOMPARE(after, qint32(0x7e7e7e7e));
        // The marker reads back and no bytes remain, so readFromArchive consumed exactly the block
        // that writeToArchive produced.
        QCOMPARE(in.bytesLeft(), qint64(0));
    });
    QVERIFY(back == area);
    // A slot holding an empty string still exists.
    QVERIFY(back.HasSlot(1));
    QVERIFY(back.GetString(1).IsEmpty());
    QVERIFY(!back.HasSlot(9));
}

void TestVelkor::reservedAreaDamaged_data()
{
    CReservedArea area;
    area.SetString(1, QStringLiteral("secret"));
    area.SetString(2, QStringLiteral("3917lum58260471"));
    const QByteArray good = store([&](MyDataStream& out) { area.writeToArchive(out); });
    QTest::addColumn<QByteArray>("bytes");
    // Dropping the last three bytes leaves the block shorter than its contents need.
    QTest::newRow("truncated") << good.left(good.size() - 3);
    // The leading length of 1 << 30 claims far more bytes than actually follow.
    QTest::newRow("length beyond end") << store([](MyDataStream& out) { out << qint32(1 << 30) << qint32(0); });
    QTest::newRow("negative length") << store([](MyDataStream& out) { out << qint32(-4); });
    QTest::newRow("huge field count") << store([](MyDataStream& out) { out << qint32(4) << qint32(0x7fffffff); });
    QTest::newRow("unknown kind") << store([](MyDataStream& out) {
        // Kind 99 is not one of the kinds the reader knows.
        out << qint32(9) << qint32(1) << qint32(1) << quint8(99) << quint8(0) << quint8(0);
    });
    QByteArray text = good;
    // Make the first slot's text length point far past the block.
    const int at = text.indexOf("secret") - 4;
    text[at] = char(0x7f);
    QTest::newRow("text length beyond block") << text;
}

// Every damaged form must fail, mark the stream failed and leave the area with no slots, so a
// failed read never leaves partial data behind.
void TestVelkor::reservedAreaDamaged()
{
    QFETCH(QByteArray, bytes);
    load(bytes, [](MyDataStream& in) {
        CReservedArea area;
        QVERIFY(!area.readFromArchive(in));
        QVERIFY(in.failed());
        QCOMPARE(area.SlotCount(), 0);
    });
}

void TestVelkor::blockSkipsUnknownIds()
{
    CFieldBlockWriter w;
    w.addInt(1, 7);
    // Ids 500 and 501 are not asked for, yet reading must get past them to id 2, and the stream
    // must end with no bytes left.
    w.addText(500, QStringLiteral("from a later version"));
    w.addDate(501, QDate(2025, 12, 31));
    w.addAmount(2, 12.5);
    const QByteArray bytes = store([&](MyDataStream& out) { w.writeTo(out); });
    load(bytes, [](MyDataStream& in) {
        CFieldBlockReader r;
        QVERIFY(r.readFrom(in));
        QCOMPARE(r.intValue(1), 7);
        QCOMPARE(r.amount(2), 12.5);
        QCOMPARE(r.intValue(3, -1), -1); // absent
        QCOMPARE(r.amount(1, -2.0), -2.0); // wrong kind gives the default
        QCOMPARE(in.bytesLeft(), qint64(0));
    });
}

void TestVelkor::dependantsRoundTrip()
{
    DependantInfoStruct deps;
    deps.AllocData(12);
    for (int i = 0; i < 12; ++i)
        deps.pData[i] = makeDependant(i);
    deps.pData[11] = DependantInfo(); // an empty entry reads back empty
    const QByteArray bytes = store([&](MyDataStream& out) {
        // serilize writes when the stream is storing and reads when it is loading, and it reports
        // success either way.
        QVERIFY(deps.serilize(1, out));
        // The trailing byte checks that reading stops exactly at the end of the block.
        out << quint8(0xAB);
    });
    DependantInfoStruct back;
    load(bytes, [&](MyDataStream& in) {
        QVERIFY(back.serilize(1, in));
        quint8 tail = 0;
        in >> tail;
        QCOMPARE(tail, quint8(0xAB));
    });
    QCOMPARE(back.nCount, 12);
    QVERIFY(back == deps);
    QCOMPARE(back.pData[3].text2, QStringLiteral("12 Main St"));
    // The copy starts out equal to the original. Raising one amount by 0.01 makes it compare
    // unequal, which shows that equality looks at every entry's amount.
    DependantInfoStruct copy(back);
    QVERIFY(copy == deps);
    copy.pData[5].amount += 0.01;
    QVERIFY(copy != deps);
}

void TestVelkor::dependantUsed_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("last");
    QTest::addColumn<bool>("used");
    QTest::newRow("empty") << QByteArray() << QByteArray() << false;
    QTest::newRow("blanks and tabs") << QByteArray("  \t ") << QByteArray(" ") << false;
    // The no-break-space row shows that blanks beyond ASCII whitespace also leave an entry unused.
    QTest::newRow("no-break space only") << QByteArray("\xc2\xa0") << QByteArray() << false;
    QTest::newRow("first name") << QByteArray(" Ann") << QByteArray() << true;
    QTest::newRow("accented last name") << QByteArray() << QByteArray("\xc3\x89mile") << true;
}

void TestVelkor::dependantUsed()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, last);
    QFETCH(bool, used);
    DependantInfo d;
    // Raw bytes go straight into the name arrays, bypassing SetFirstName, so IsUsed is judged on
    // exactly these bytes.
    std::strncpy(d.firstName, first.constData(), DependantInfo::NameSize - 1);
    std::strncpy(d.lastName, last.constData(), DependantInfo::NameSize - 1);
    QCOMPARE(d.IsUsed(), used);
    d.birthDate = QDate(2015, 5, 1);
    QVERIFY(d.IsUsed()); // a birth date alone counts
}

void TestVelkor::dependantsAllocKeepsEntries()
{
    DependantInfoStruct deps;
    deps.AllocData(3);
    deps.pData[2] = makeDependant(2);
    // Growing from 3 to 12 entries keeps entry 2 as it was and adds unused entries at the end.
    deps.AllocData(12);
    QCOMPARE(deps.nCount, 12);
    QVERIFY(deps.pData[2] == makeDependant(2));
    QVERIFY(!deps.pData[11].IsUsed());
    deps.AllocData(5); // never shrinks
    QCOMPARE(deps.nCount, 12);
    // FreeData drops every entry and sets pData back to null.
    deps.FreeData();
    QCOMPARE(deps.nCount, 0);
    QVERIFY(!deps.pData);
}

void TestVelkor::dependantNameCut()
{
    DependantInfo d;
    d.SetFirstName(QString(100, 'a'));
    // Names are cut to 79 bytes, so 100 ASCII letters come back as 79.
    QCOMPARE(d.GetFirstName(), QString(79, 'a'));
    // 78 ASCII letters then an accented one: its two bytes would end at 80.
    d.SetFirstName(QString(78, 'b') + QString::fromUtf8("\xc3\xa9"));
    // 78 letters plus a two-byte character would take 80 bytes, over the limit, so the whole
    // character is dropped rather than split.
    QCOMPARE(d.GetFirstName(), QString(78, 'b'));
    d.SetLastName(QString(77, 'c') + QString::fromUtf8("\xc3\xa9"));
    // 77 letters plus the same two bytes take exactly 79 bytes, which fits.
    QCOMPARE(d.GetLastName(), QString(77, 'c') + QString::fromUtf8("\xc3\xa9"));
}

void TestVelkor::dependantCounts()
{
    struct Dep {
        int birthYear;
        int code;
        int flag;
    };
    // Ages at the end of 2025: 0, 5, 6, 17, 18, 19, 70, no birth date.
    const Dep list[] = {
        {2025, DEP_REL_CHILD, 0},
        {2020, DEP_REL_CHILD, DEP_FLAG_INFIRM},
        {2019, DEP_REL_GRANDCHILD, 0},
        {2008, DEP_REL_CHILD, DEP_FLAG_INFIRM},
        {2007, DEP_REL_CHILD, 0},
        {2006, DEP_REL_CHILD, DEP_FLAG_INFIRM},
        {1955, DEP_REL_PARENT, DEP_FLAG_INFIRM | DEP_FLAG_ELIGIBLE_DEPENDANT},
        {0, DEP_REL_SIBLING, DEP_FLAG_INFIRM},
    };
    DependantInfoStruct deps;
    deps.AllocData(12);
    int i = 0;
    for (const Dep& d : list) {
        DependantInfo& e = deps.pData[i++];
        e.SetFirstName(QStringLiteral("D"));
        // A birth year of 0 in the table means no birth date, which gives a null QDate.
        e.birthDate = d.birthYear ? QDate(d.birthYear, 6, 1) : QDate();
        e.code = d.code;
        e.flag = d.flag;
    }
    // Both age bounds are inclusive: 0 to 18 counts the ages 0, 5, 6, 17 and 18, which makes 5.
    QCOMPARE(deps.GetDepNumberBetweenAges(0, 18), 5);
    QCOMPARE(deps.GetDepNumberBetweenAges(0, 6), 3);
    // Grandchildren count as children: 0 to 5 counts the children aged 0 and 5, and 6 to 17 counts
    // the grandchild aged 6 and the child aged 17.
    QCOMPARE(deps.GetDepChildrenNumberBetweenAges(0, 5), 2);
    QCOMPARE(deps.GetDepChildrenNumberBetweenAges(6, 17), 2);
    // Among children aged 0 to 17, the infirm ones are aged 5 and 17, and the others are aged 0
    // and 6.
    QCOMPARE(deps.GetDepChildrenNumberBetweenAges_Infirm(0, 17, true), 2);
    QCOMPARE(deps.GetDepChildrenNumberBetweenAges_Infirm(0, 17, false), 2);
    QCOMPARE(deps.GetInfirmDependentNumberUnderAge18(), 2);
    // At 18 and over, the infirm are aged 19 and 70. With -1, all five infirm entries count,
    // including the sibling who has no birth date.
    QCOMPARE(deps.GetInfirmDependantsNumberNotUnderAge(18), 2);
    QCOMPARE(deps.GetInfirmDependantsNumberNotUnderAge(-1), 5);
    QCOMPARE(deps.GetDepChildrenNumberForLine305(), 5);
    QCOMPARE(deps.GetDepOtherThanChildrenNumberForLine305(), 1);
}

void TestVelkor::dependantsTruncated()
{
    DependantInfoStruct deps;
    deps.AllocData(12);
    deps.pData[0] = makeDependant(1);
    const QByteArray bytes = store([&](MyDataStream& out) { deps.serilize(1, out); });
    // The cuts fall in the first bytes, inside an integer, in the middle of the block and one byte
    // short of the end, and each must fail.
    for (int cut : {1, 4, 10, bytes.size() / 2, bytes.size() - 1}) {
        DependantInfoStruct back;
        // back starts with two entries, so the test can check that a failed read resets the count
        // to zero instead of keeping them.
        back.AllocData(2);
        load(bytes.left(cut), [&](MyDataStream& in) {
            QVERIFY(!back.serilize(1, in));
            QVERIFY(in.failed());
        });
        QCOMPARE(back.nCount, 0);
    }
}

void TestVelkor::memoryBlockChunk()
{
    CMemoryBlock block;
    block.Append("T1");
    // The length of 4 keeps only -EOD out of the six characters.
    block.Append("-EODxx", 4);
    // Appending null adds nothing.
    block.Append(nullptr);
    const QByteArray bytes = store([&](MyDataStream& out) { block.WriteToT1BarcodeArchive(out); });
    // The chunk is a big-endian four-byte length of 6 followed by the six bytes; the explicit size
    // of 10 keeps the leading NUL bytes in the literal.
    QCOMPARE(bytes, QByteArray("\0\0\0\x06T1-EOD", 10));
    block.Init();
    QCOMPARE(block.GetSize(), 0);
}

// The generated main runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestVelkor)
#include "tst_velkor.moc"
