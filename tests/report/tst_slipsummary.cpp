// The slip summary against golden HTML files (tests/report/golden). Run with
// QUILLORA_UPDATE_GOLDEN=1 to write them anew after a deliberate change.
#include <FamilyTaxData.h>
#include <IndividualTaxData.h>
#include <ReturnFixtureBuilder.h>
#include <TaxData_Slip_T3.h>
#include <TaxData_Slip_T4.h>
#include <TaxData_Slip_T4A.h>
#include <TaxData_Slip_T5.h>

#include <FormTypes.h>

#include <QTextStream>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Build = std::function<void(ReturnFixtureBuilder&)>;

// Applies build to a fresh builder, takes ownership of the household and renders its slip summary
// into a string. A nonzero result from WriteSlipSummary replaces the HTML with "result N", so a
// golden comparison fails showing the code rather than a partial page.
QString summaryOf(const Build& build)
{
    ReturnFixtureBuilder b(9);
    build(b);
    std::unique_ptr<FamilyTaxData> h(b.build());
    QString html;
    QTextStream out(&html);
    const int r = h->WriteSlipSummary(&out);
    // QTextStream buffers its output; without the flush the string could still lack the end of the
    // summary when it is returned.
    out.flush();
    return r == 0 ? html : QStringLiteral("result %1").arg(r);
}

} // namespace

// Lets the std::function alias serve as a QTest data column, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(Build)

class TestSlipSummary : public QObject
{
    Q_OBJECT
private slots:
    // No slips: the disclaimer and the count, nothing else.
    void noSlips()
    {
        QCOMPARE(summaryOf([](ReturnFixtureBuilder&) {}),
                 QStringLiteral("*this summary is only for purpose of return preparation check, not accurate/full*"
                                "<br><br>\n<b>There are totally 0 tax slip(s)</b><br><br>\n"));
    }

    void golden_data()
    {
        QTest::addColumn<Build>("build");
        QTest::addColumn<QString>("golden");
        // Each row pairs a builder step with the name of its golden file, which golden() joins to
        // GOLDEN_DIR.
        QTest::newRow("T4RSP only") << Build([](ReturnFixtureBuilder& b) { b.slip(SLIP_T4RSP).amount(16, 5000); })
                                    << "t4rsp-only.html";
        // Box 35 just above and exactly at 10000 are both kept, so a change on either side of that
        // value shows up in one of the two files.
        QTest::newRow("T3 box 35 above 10000") << Build([](ReturnFixtureBuilder& b) {
            b.slip(SLIP_T3).amount(TaxData_Slip_T3::BOX_35, 12000).amount(TaxData_Slip_T3::BOX_49, 100);
        }) << "t3-box35.html";
        QTest::newRow("T3 box 35 at 10000") << Build([](ReturnFixtureBuilder& b) {
            b.slip(SLIP_T3).amount(TaxData_Slip_T3::BOX_35, 10000);
        }) << "t3-box35-limit.html";
        QTest::newRow("two T4s") << Build([](ReturnFixtureBuilder& b) {
            // Two slips of one kind, one with a fractional amount, so the golden file records both
            // and how cents print.
            b.slip(SLIP_T4).amount(TaxData_Slip_T4::BOX_14, 52000).amount(TaxData_Slip_T4::BOX_22, 8000.5);
            b.slip(SLIP_T4).amount(TaxData_Slip_T4::BOX_14, 1234.5).amount(TaxData_Slip_T4::BOX_18, 20);
        }) << "two-t4.html";
        // Slips entered T5, T4A, T4, T3: the tables still come T3, T4, T4A, T5.
        QTest::newRow("order of kinds") << Build([](ReturnFixtureBuilder& b) {
            b.slip(SLIP_T5).amount(TaxData_Slip_T5::INTEREST, 75);
            b.slip(SLIP_T4A).amount(TaxData_Slip_T4A::BOX_16, 900);
            b.slip(SLIP_T4).amount(TaxData_Slip_T4::BOX_14, 100);
            b.slip(SLIP_T3).amount(TaxData_Slip_T3::BOX_23, 10);
            // An RC62 slip with no amounts joins the four; order.html records what the summary
            // does with it.
            b.slip(SLIP_RC62);
        }) << "order.html";
    }
    // With the update variable set, the rendered HTML is written first and then read back and
    // compared like any other run, so an update run also checks what it wrote.
    void golden()
    {
        QFETCH(Build, build);
        QFETCH(QString, golden);
        const QString html = summaryOf(build);
        // GOLDEN_DIR must expand to a string literal, since it is joined to "/" by literal
        // concatenation.
        const QString path = QStringLiteral(GOLDEN_DIR "/") + golden;
        if (qEnvironmentVariableIsSet("QUILLORA_UPDATE_GOLDEN")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Written as UTF-8 and read back with fromUtf8, so text that is not ASCII compares
            // exactly.
            f.write(html.toUtf8());
        }
        QFile f(path);
        // The path is printed when the file cannot be opened, as for a new row before its golden
        // file is written.
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
        QCOMPARE(html, QString::fromUtf8(f.readAll()));
    }
};

// No GUI application object is needed; the .moc include brings in the meta-object code for the
// Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestSlipSummary)
#include "tst_slipsummary.moc"
