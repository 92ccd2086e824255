// The template filler of the filing documents: placeholders, optional lines,
// missing keys and templates, and the one escaping rule for inserted values.

#include "TempHome.h"

#include <TemplateFiller.h>
#include <XmlTextWriters.h>

#include <QtTest>

#include <tinyxml.h>

// Tests the template filler with table-driven cases and with template files written to a temporary
// folder. filling_data gives each row a template text, the expected result and the return code.
// filling runs each row through fillTemplateText with one fixed key map, on an output that already
// holds a prefix, so a pass also shows the result is appended and a failure leaves the output as
// it was. escapedOnceAndParses and files fill templates through processTemplatePartInString and
// processTemplatePart; the first also parses the result with TinyXML. elementWriters checks the
// element-writing helpers and their escaping directly.
class TestTemplateFiller : public QObject
{
    Q_OBJECT
private slots:
    void filling_data();
    void filling();
    void escapedOnceAndParses();
    void files();
    void elementWriters();
};

// A key ending in 0 is optional. If the key without the 0 is absent, the whole line holding it is
// dropped. An absent required key becomes empty. A key ending in _block is inserted as XML, and
// every other value is escaped.
void TestTemplateFiller::filling_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("rc");
    QTest::newRow("plain") << "<a>$$(firstname)</a>\n" << "<a>Jane</a>\n" << 0;
    QTest::newRow("two on a line") << "$$(firstname) $$(lastname)" << "Jane Doe" << 0;
    QTest::newRow("optional present") << "<g>$$(givenname0)</g>\n" << "<g>Janet</g>\n" << 0;
    // There is no middle key, so the line "<m>...</m>\r\n" is removed with its CRLF and the two
    // lines around it stay, giving "<x>\r\n</x>\r\n".
    QTest::newRow("optional absent drops the line") << "<x>\r\n<m>$$(middle0)</m>\r\n</x>\r\n" << "<x>\r\n</x>\r\n" << 0;
    // esigned_needed is absent, so the two lines carrying the optional marker are dropped and the
    // line between them, "<in/>\n", is kept.
    QTest::newRow("block markers") << "<e>$$(esigned_needed0)\n<in/>\n</e>$$(esigned_needed0)\n" << "<in/>\n" << 0;
    QTest::newRow("required absent is empty") << "[$$(nothing)]" << "[]" << 0;
    // An opening $$( with no closing parenthesis returns 2, and filling then expects the output to
    // hold only its prefix.
    QTest::newRow("unclosed") << "$$(firstname" << "" << 2;
    // A lone $( or a $$ with no opening parenthesis is not a placeholder and is copied as it
    // stands.
    QTest::newRow("no placeholder") << "$(x) $$ )" << "$(x) $$ )" << 0;
    // All five special characters of an ordinary value are replaced by named entities, the
    // apostrophe and the quote included.
    QTest::newRow("value escaped") << "<n>$$(company)</n>" << "<n>O&apos;Neil &amp; &lt;Co&gt; &quot;A&quot;</n>" << 0;
    // The optional form company0 reads the company key and escapes its value in the same way.
    QTest::newRow("optional value escaped") << "<n>$$(company0)</n>" << "<n>O&apos;Neil &amp; &lt;Co&gt; &quot;A&quot;</n>" << 0;
    // address_block already holds escaped XML and is inserted unchanged, so its &amp; does not
    // turn into &amp;amp;.
    QTest::newRow("block kept as XML") << "<a>$$(address_block)</a>" << "<a><s>1 &amp; 2</s></a>" << 0;
    QTest::newRow("optional block") << "<a>$$(address_block0)</a>" << "<a><s>1 &amp; 2</s></a>" << 0;
    // Only the _block suffix keeps a value as XML. roadblock ends in "block" but not "_block", so
    // its <r/> is escaped.
    QTest::newRow("ends in block but not _block") << "$$(roadblock)" << "&lt;r/&gt;" << 0;
}

void TestTemplateFiller::filling()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, rc);
    // Every row uses these keys. No key is given for middle, nothing or esigned_needed, and the
    // rows about absent keys depend on that.
    CStringKeyMap keys;
    keys["firstname"] = "Jane";
    keys["lastname"] = "Doe";
    keys["givenname"] = "Janet";
    keys["company"] = "O'Neil & <Co> \"A\"";
    keys["address_block"] = "<s>1 &amp; 2</s>";
    keys["roadblock"] = "<r/>";
    // The output starts non-empty, so the comparison below shows the filler appends, and that a
    // non-zero code leaves the prefix untouched.
    QString out = QStringLiteral("kept:");
    QCOMPARE(fillTemplateText(out, text, keys), rc);
    QCOMPARE(out, rc == 0 ? QStringLiteral("kept:") + expected : QStringLiteral("kept:"));
}

// A value with every special character reaches the document escaped exactly
// once: an XML parser reads back the text as typed.
void TestTemplateFiller::escapedOnceAndParses()
{
    TempHome home;
    const QString path = home.filePath(QStringLiteral("name.xmt"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Every line ends in CRLF. The lines hold a required key, an optional key whose line stays
    // because mail is set, and a _block key on a line of its own.
    f.write("<r>\r\n<n>$$(name)</n>\r\n<m>$$(mail0)</m>\r\n$$(addr_block)\r\n</r>\r\n");
    f.close();

    const QString typed = QStringLiteral("O'Neil & <Co>");
    CStringKeyMap keys;
    keys["name"] = typed;
    keys["mail"] = typed;
    QString address;
    // writeXMLString builds the block value and escapes the typed text once, so the filler must
    // insert it without escaping it again.
    writeXMLString(address, "a", typed);
    keys["addr_block"] = address;
    QByteArray doc;
    // 64 is the mode argument. The files test shows that modes 1 and 64 give the same result.
    QCOMPARE(processTemplatePartInString(doc, path, keys, 64), 0);
    // If the text were escaped twice, an ampersand would appear as &amp;amp;, and the parser would
    // read back "&amp;" instead of the typed text.
    QVERIFY(!doc.contains("&amp;amp;"));
    QVERIFY(doc.contains("O&apos;Neil &amp; &lt;Co&gt;"));

    // The result is parsed as UTF-8, and each element's text is read back. This shows that the
    // plain, optional and block insertions all decode to the same typed string.
    TiXmlDocument xml;
    xml.Parse(doc.constData(), nullptr, TIXML_ENCODING_UTF8);
    QVERIFY2(!xml.Error(), xml.ErrorDesc());
    const TiXmlElement* root = xml.RootElement();
    QVERIFY(root);
    for (const char* tag : {"n", "m", "a"}) {
        const TiXmlElement* e = root->FirstChildElement(tag);
        QVERIFY(e);
        QCOMPARE(QString::fromUtf8(e->GetText()), typed);
    }
}

void TestTemplateFiller::files()
{
    TempHome home;
    const QString path = home.filePath(QStringLiteral("part1.xmt"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<t1:Name>$$(name)</t1:Name>\r\n");
    f.close();
    CStringKeyMap keys;
    // The name holds a non-ASCII character written as UTF-8 bytes. The byte overload must output
    // those exact bytes and the QString overload the same character.
    keys["name"] = QString::fromUtf8("Ren\xc3\xa9");

    // Output is appended to, never cleared; the mode changes nothing.
    for (int mode : {1, 64}) {
        // Each pass starts from a fresh prefixed buffer, so the append check holds for both modes
        // separately.
        QByteArray bytes("<head/>");
        QCOMPARE(processTemplatePartInString(bytes, path, keys, mode), 0);
        QCOMPARE(bytes, QByteArray("<head/><t1:Name>Ren\xc3\xa9</t1:Name>\r\n"));
        QString text = QStringLiteral("<head/>");
        QCOMPARE(processTemplatePart(text, path, keys, mode), 0);
        QCOMPARE(text, QString::fromUtf8("<head/><t1:Name>Ren\xc3\xa9</t1:Name>\r\n"));
    }

    // A missing template: non-zero, output as it was.
    const QString missing = home.filePath(QStringLiteral("missing.xmt"));
    // The failure is checked once for each output type, CString, QByteArray and QString, so every
    // overload keeps its input when the template cannot be opened.
    CString text("before");
    QVERIFY(processTemplatePartInString(text, missing, keys, 1) != 0);
    QCOMPARE(QString(text), QStringLiteral("before"));
    QByteArray bytes("before");
    QVERIFY(processTemplatePartInString(bytes, missing, keys, 1) != 0);
    QCOMPARE(bytes, QByteArray("before"));
    QString plain = QStringLiteral("before");
    QVERIFY(processTemplatePart(plain, missing, keys, 1) != 0);
    QCOMPARE(plain, QStringLiteral("before"));
}

void TestTemplateFiller::elementWriters()
{
    QString out;
    // The quote and the apostrophe are escaped along with &, < and >.
    writeXMLString(out, "comm:City", QStringLiteral("A&B <town> \"x\" 'y'"));
    QCOMPARE(out, QStringLiteral("<comm:City>A&amp;B &lt;town&gt; &quot;x&quot; &apos;y&apos;</comm:City>"));
    out.clear();
    // The cut comes before the escaping, so an entity is never split.
    writeXMLString(out, "c", QStringLiteral("abc&def"), 4);
    // With a limit of 4, "abc&def" is first cut to "abc&" and only then escaped, so the element
    // holds the seven characters abc&amp;.
    QCOMPARE(out, QStringLiteral("<c>abc&amp;</c>"));
    out.clear();
    // The open and close writers append only the bare tags, so used back to back they give an
    // empty element.
    writeXMLOpenTagString(out, "a");
    writeXMLCloseTagString(out, "a");
    QCOMPARE(out, QStringLiteral("<a></a>"));
    // Text with no special characters passes through convertToXMLString unchanged.
    QCOMPARE(convertToXMLString(QStringLiteral("plain")), QStringLiteral("plain"));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, because nothing here creates
// widgets.
QTEST_GUILESS_MAIN(TestTemplateFiller)
#include "tst_templatefiller.moc"
