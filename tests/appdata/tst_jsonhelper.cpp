/*
 * Tests JsonObjectHelper, which parses reply text into a JSON object, reads typed members from it
 * and builds and serializes an object of its own. Every call gives an int result, 0 on success and
 * 99 on failure in the cases shown, and error() keeps the most recent result of parse and
 * getString. Members can be read only after parse has stored an object. Later reads use that
 * object until another parse replaces it.
 */
#include <QtTest>

#include "JsonObjectHelper.h"

class TestJsonHelper : public QObject
{
    Q_OBJECT
private slots:
    void parseAndGet_data();
    void parseAndGet();
    void failedParseKeepsObject();
    void getBoolLeavesError();
    void arraysObjectsAndWriting();
};

// A reply, then getString and getInt on one key: results and out values.
void TestJsonHelper::parseAndGet_data()
{
    // The out values start as "keep" and 7, so any row that expects them after a failed call shows
    // that a failed getter leaves its out value untouched.
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("parseResult");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("stringResult");
    QTest::addColumn<QString>("stringValue");
    QTest::addColumn<int>("intResult");
    QTest::addColumn<int>("intValue");

    // A string member read with getInt still gives result 0 and sets the value to 0, so a type
    // mismatch counts as success with a default value.
    QTest::newRow("string member") << R"({"subscription":"2026-05-01"})" << 0 << "subscription" << 0
                                   << "2026-05-01" << 0 << 0;
    // The reverse case: a number read with getString succeeds and gives an empty string, not the
    // digits.
    QTest::newRow("number member") << R"({"points":42})" << 0 << "points" << 0 << "" << 0 << 42;
    QTest::newRow("negative number") << R"({"points":-2})" << 0 << "points" << 0 << "" << 0 << -2;
    QTest::newRow("missing key") << R"({"points":42})" << 0 << "subscriptionStatus" << 99 << "keep" << 99 << 7;
    // A top-level array parses successfully but provides no object, so each key lookup fails as if
    // the key were absent.
    QTest::newRow("array document") << R"([{"points":1}])" << 0 << "points" << 99 << "keep" << 99 << 7;
    QTest::newRow("not json") << "points=5" << 99 << "points" << 99 << "keep" << 99 << 7;
    QTest::newRow("empty text") << "" << 99 << "points" << 99 << "keep" << 99 << 7;
    // A null member counts as present: getString gives "" and getInt gives 0, both with result 0.
    QTest::newRow("null member") << R"({"points":null})" << 0 << "points" << 0 << "" << 0 << 0;
    // Shows that characters outside ASCII keep their value through parse and getString.
    QTest::newRow("non-ascii text") << QString::fromUtf8(R"({"s":"Québec ✓"})") << 0 << "s" << 0
                                    << QString::fromUtf8("Québec ✓") << 0 << 0;
}

void TestJsonHelper::parseAndGet()
{
    QFETCH(QString, reply);
    QFETCH(int, parseResult);
    QFETCH(QString, key);
    QFETCH(int, stringResult);
    QFETCH(QString, stringValue);
    QFETCH(int, intResult);
    QFETCH(int, intValue);

    JsonObjectHelper json;
    QCOMPARE(json.error(), 0);
    QCOMPARE(json.parse(reply), parseResult);
    // error() reports the result of the parse that just ran, including 99 for the failed rows.
    QCOMPARE(json.error(), parseResult);

    QString s = QStringLiteral("keep");
    QCOMPARE(json.getString(key, s), stringResult);
    QCOMPARE(s, stringValue);
    // Only getString's effect on error() is checked here; getInt's is left unchecked.
    QCOMPARE(json.error(), stringResult);

    int i = 7;
    QCOMPARE(json.getInt(key, i), intResult);
    QCOMPARE(i, intValue);
}

void TestJsonHelper::failedParseKeepsObject()
{
    JsonObjectHelper json;
    QCOMPARE(json.parse(QStringLiteral(R"({"points":3})")), 0);
    // A parse that fails keeps the object stored by the earlier parse, so "points" still reads 3.
    QCOMPARE(json.parse(QStringLiteral("{broken")), 99);
    int points = 0;
    QCOMPARE(json.getInt(QStringLiteral("points"), points), 0);
    QCOMPARE(points, 3);
    // An array after an object keeps the object too.
    QCOMPARE(json.parse(QStringLiteral("[1,2]")), 0);
    QCOMPARE(json.getInt(QStringLiteral("points"), points), 0);
}

void TestJsonHelper::getBoolLeavesError()
{
    JsonObjectHelper json;
    json.parse(QStringLiteral(R"({"ok":true,"n":1})"));
    QString s;
    QCOMPARE(json.getString(QStringLiteral("absent"), s), 99);
    QVERIFY(json.getBool(QStringLiteral("ok")));
    QCOMPARE(json.error(), 99); // a present member does not reset the error
    QVERIFY(!json.getBool(QStringLiteral("n"))); // not a boolean
    // getString on a boolean member returns 0, so it follows the same default-on-mismatch rule as
    // the earlier rows.
    QCOMPARE(json.getString(QStringLiteral("ok"), s), 0);
    QVERIFY(!json.getBool(QStringLiteral("absent")));
    QCOMPARE(json.error(), 99);
}

void TestJsonHelper::arraysObjectsAndWriting()
{
    JsonObjectHelper json;
    json.parse(QStringLiteral(R"({"list":[1,2],"obj":{"a":1},"s":"x"})"));
    QCOMPARE(json.getArray(QStringLiteral("list")).size(), 2);
    // getArray returns an empty array both for a member of another type and for an absent key.
    QVERIFY(json.getArray(QStringLiteral("s")).isEmpty());
    QVERIFY(json.getArray(QStringLiteral("absent")).isEmpty());
    QCOMPARE(json.getObject(QStringLiteral("obj")).value(QStringLiteral("a")).toInt(), 1);
    QVERIFY(json.getObject(QStringLiteral("list")).isEmpty());
    // None of the failed getArray and getObject lookups above changed error() from the 0 left by
    // parse.
    QCOMPARE(json.error(), 0);

    JsonObjectHelper out;
    QString text = QStringLiteral("old");
    // An empty helper serializes to "{}", returns 0 and replaces whatever text the out string
    // held.
    QCOMPARE(out.toString(text), 0);
    QCOMPARE(text, QStringLiteral("{}"));
    // A null key is refused with 99, and nothing is added for it.
    QCOMPARE(out.setString(nullptr, QStringLiteral("v")), 99);
    QCOMPARE(out.setString("email", QStringLiteral("a@b.ca")), 0);
    // Setting a key a second time replaces its value, so only the second address is written.
    QCOMPARE(out.setString("email", QStringLiteral("c@d.ca")), 0);
    QCOMPARE(out.setString("msg", QStringLiteral("two words")), 0);
    QCOMPARE(out.toString(text), 0);
    // The output is compact, with no spaces between members.
    QCOMPARE(text, QStringLiteral(R"({"email":"c@d.ca","msg":"two words"})"));
}

QTEST_GUILESS_MAIN(TestJsonHelper)
#include "tst_jsonhelper.moc"
