/*
 * Tests the multi-province tax manager against a recording provincial library and against each
 * real provincial library. A RecordingPrompter is installed as the global prompter in init and
 * removed in cleanup. The recording library writes its calls to the application property
 * provrec.log, which takeLog reads and empties, and it reads per-province answers that setScript
 * stores under provrec.<province>.<key>. Each test loads managers through library file name
 * overrides, drains the log, makes its calls and compares the log with the expected order. cleanup
 * clears the override of every slot so one test's library paths never reach the next test.
 */
#include <QtTest>

#include "CMultiProvsTaxMgr.h"
#include "CPrompter.h"
#include "CProvincialTaxManager.h"
#include "CTaxData_Form.h"
#include "provincial/ProvFormTypes.h"

#include <functional>

namespace {

// Records every dialog; answers the named dialogs from a queue (1 = Yes).
class RecordingPrompter : public CPrompter
{
public:
    // Each information call is stored as title|text in call order; the missing-library test
    // compares this list with the expected file report.
    QStringList infos;
    // Each dialog is stored as its name followed by its rows, all joined with |.
    QStringList dialogs;
    // dialog consumes these from the front; once the queue is empty, every dialog answers 1.
    QList<int> answers;

    void information(const QString& title, const QString& text) override { infos << title + QLatin1Char('|') + text; }
    // question and input return fixed replies, so any code path that reaches them gets the same
    // answer every time.
    int question(const QString&, const QString&, int, int) override { return 0; }
    bool input(const QString&, const QString&, QString&, bool) override { return false; }
    int dialog(const QString& name, QStringList& rows) override
    {
        dialogs << name + QLatin1Char('|') + rows.join(QLatin1Char('|'));
        // takeFirst uses each queued answer once: with {1,0}, the first dialog gets Yes, the
        // second gets No, and every later one gets Yes.
        return answers.isEmpty() ? 1 : answers.takeFirst();
    }
};

// A form that keeps amounts by id.
class ValueForm : public CTaxData_Form
{
public:
    // The type given here is the number the recording library writes into its log, so
    // ValueForm(29) appears as 29 and a null form appears as -.
    explicit ValueForm(quint16 type) : CTaxData_Form(KindForm, type) {}
    QHash<int, double> values;
    // Every field is reported as present, so amounts written by provincial code are stored and
    // never refused.
    bool HasField(int) const override { return true; }
    // An id that was never set reads as 0.0.
    double GetAmount(int id) const override { return values.value(id); }
    bool SetAmount(int id, double v) override
    {
        values[id] = v;
        return true;
    }
};

QString binDir()
{
    // A non-empty QUILLORA_BIN_DIR points at the built libraries; otherwise the directory of the
    // test binary is used.
    const QString env = qEnvironmentVariable("QUILLORA_BIN_DIR");
    return env.isEmpty() ? QCoreApplication::applicationDirPath() : env;
}
// For example, base ProvRecording in bin directory /out gives /out/libProvRecording.so.
QString libPath(const QString& base) { return binDir() + QStringLiteral("/lib") + base + QStringLiteral(".so"); }

QStringList takeLog()
{
    // Reads and then empties the shared log, so each check sees only the calls made since the
    // previous takeLog.
    const QStringList log = qApp->property("provrec.log").toStringList();
    qApp->setProperty("provrec.log", QStringList());
    return log;
}

void setScript(int province, const char* key, const QVariant& value)
{
    // The key has the form provrec.9.amount.63855. Setting an invalid QVariant removes the
    // property, and tests do this because application properties outlive each test.
    qApp->setProperty(QStringLiteral("provrec.%1.%2").arg(province).arg(QLatin1String(key)).toLatin1(), value);
}

// These are the two provinces loaded by routing; the prefixes 3: and 9: in the log show which
// manager was called.
const int kLow = 3;
const int kHigh = 9;

} // namespace

// Registers the callable type so routing_data can store a call on the manager as a column of test
// data.
Q_DECLARE_METATYPE(std::function<void(CMultiProvsTaxMgr&)>)

class TestProvManagers : public QObject
{
    Q_OBJECT
private:
    // init replaces this by assignment, so queued answers and recorded dialogs never carry over
    // between tests.
    RecordingPrompter prompter;
    // Loads a recording manager for province p without reset.
    CProvincialTaxManager* loadRecording(CMultiProvsTaxMgr& mgr, int p, bool reset = false)
    {
        // Points slot p at the recording library. provrec.nextProvince tells the library which
        // province its next manager should report. Without reset, a manager already loaded in that
        // slot is returned unchanged.
        CMultiProvsTaxMgr::SetLibFileNameOverride(p, libPath(QStringLiteral("ProvRecording")));
        qApp->setProperty("provrec.nextProvince", p);
        return mgr.GetProvManager(p, reset);
    }

private slots:
    void init()
    {
        prompter = RecordingPrompter();
        gSetPrompter(&prompter);
        // Throws away log lines left by the previous test's teardown, such as dtor() and unload.
        takeLog();
    }
    void cleanup()
    {
        for (int p = 0; p < CMultiProvsTaxMgr::SlotCount; ++p)
            CMultiProvsTaxMgr::SetLibFileNameOverride(p, QString());
        gSetPrompter(nullptr);
    }

    void routing_data();
    void routing();
    void spousePairsGoFirstToFirst();
    void noManagerDefaults();
    void reuseAndReset();
    void missingLibraryIsReportedOncePerAttempt();
    void missingEntryPoint();
    void releaseTrueOnlyWhenAllRelease();
    void warningsStopAtFirstNo();
    void managerDestroyedBeforeUnload();
    void realLibrariesMakeTheirForms_data();
    void realLibrariesMakeTheirForms();
};

// Each row pairs a call with the log it must produce after routing has loaded provinces 3 and 9
// and made 9 current.
void TestProvManagers::routing_data()
{
    using Call = std::function<void(CMultiProvsTaxMgr&)>;
    QTest::addColumn<Call>("call");
    QTest::addColumn<QStringList>("expected");

    // These forms are static, so they outlive this function; the lambdas use them without
    // capturing them. The values in t1 persist from one row to the next.
    static ValueForm t1(1), sch2(3), sch3(4), sch5(6), sch9(9), sch11(11), t1206(29), t691(31), t1219(89),
        t2017(37), ws(210), f156(156), info(93), t2209(35);
    // Captured by value in the lambdas that need the list; it appears in the log as [35].
    const QList<CTaxData_Form*> t2209s{&t2209};

    // Every loaded manager, in province order.
    QTest::newRow("SetTaxFormInfo") << Call([](CMultiProvsTaxMgr& m) {
        m.SetTaxFormInfo(&t1, &sch5);
        auto* first = m.GetFirstManager();
        // Province 3 is the first loaded manager, so it must have received both forms.
        QVERIFY(first->getT1() == &t1 && first->getSch5() == &sch5);
    }) << QStringList{};
    QTest::newRow("PrepareProvCalc") << Call([](CMultiProvsTaxMgr& m) { m.PrepareProvCalc(true, 6, &t1); })
                                     << QStringList{"3:PrepareCalc(1,6,1)", "9:PrepareCalc(1,6,1)"};
    QTest::newRow("BeginProvTaxCalc") << Call([](CMultiProvsTaxMgr& m) { m.BeginProvTaxCalc(&t1); })
                                      << QStringList{"3:BeginTaxCalc(1)", "9:BeginTaxCalc(1)"};
    QTest::newRow("CalcProvTax") << Call([t2209s](CMultiProvsTaxMgr& m) {
        // Both managers are called, and the expected result is kHigh, the number of the current
        // province.
        QCOMPARE(m.CalcProvTax(&t1, &sch2, nullptr, &ws, &sch5, &sch9, &sch11, &t1206, t2209s, &t691, &t1219), kHigh);
    }) << QStringList{"3:CalcTax(1,3,-,210,6,9,11,29,[35],31,89)", "9:CalcTax(1,3,-,210,6,9,11,29,[35],31,89)"};
    QTest::newRow("CalcProvCredits") << Call([t2209s](CMultiProvsTaxMgr& m) {
        t1.values[42800] = 55.0;
        m.CalcProvCredits(&t1, &f156, &sch2, &sch3, &sch9, &t1206, t2209s, &t691, &t1219, &t2017);
        QCOMPARE(t1.values.value(42800), 0.0);
    }) << QStringList{"3:CalcCredits(1,156,3,4,9,29,[35],31,89,37)", "9:CalcCredits(1,156,3,4,9,29,[35],31,89,37)"};
    QTest::newRow("CalcProvRefundableCredits") << Call([t2209s](CMultiProvsTaxMgr& m) {
        t1.values[47900] = 12.0;
        m.CalcProvRefundableCredits(&t1, nullptr, &sch5, t2209s);
        QCOMPARE(t1.values.value(47900), 0.0);
    }) << QStringList{"3:CalcRefundableCredits(1,-,6,[35])", "9:CalcRefundableCredits(1,-,6,[35])"};
    QTest::newRow("Before/AfterFormCalculate") << Call([](CMultiProvsTaxMgr& m) {
        QCOMPARE(m.BeforeFormCalculate(174, &t1206), 0);
        QCOMPARE(m.AfterFormCalculate(173, &t1206), 0);
    }) << QStringList{"3:BeforeFormCalculate(174,29)", "9:BeforeFormCalculate(174,29)",
                      "3:AfterFormCalculate(173,29)", "9:AfterFormCalculate(173,29)"};
    QTest::newRow("UpdateProvReturnInfo") << Call([](CMultiProvsTaxMgr& m) { m.UpdateProvReturnInfo(true, &t1, &info); })
                                          << QStringList{"3:UpdateReturnInfo(1,1,93)", "9:UpdateReturnInfo(1,1,93)"};
    QTest::newRow("FinishProvReturnInfo") << Call([](CMultiProvsTaxMgr& m) { m.FinishProvReturnInfo(&info, 0, nullptr, &t1); })
                                          << QStringList{"3:FinishReturnInfo(93,0,-,1)", "9:FinishReturnInfo(93,0,-,1)"};
    QTest::newRow("ValidateProvForms") << Call([](CMultiProvsTaxMgr& m) {
        QStringList messages{"earlier"};
        m.ValidateProvForms(messages, &t1, &sch2, &sch5, nullptr, &sch11, &t691, &t1206);
        // New messages are added after the existing entry, one from each manager in province
        // order.
        QCOMPARE(messages, (QStringList{"earlier", "message from 3", "message from 9"}));
    }) << QStringList{"3:ValidateForms(1,3,6,-,11,31,29)", "9:ValidateForms(1,3,6,-,11,31,29)"};
    QTest::newRow("InitProvReturn") << Call([](CMultiProvsTaxMgr& m) { m.InitProvReturn(&t1, nullptr); })
                                    << QStringList{"3:InitProvReturn(1,-)", "9:InitProvReturn(1,-)"};
    QTest::newRow("ApplyProvWizardData") << Call([](CMultiProvsTaxMgr& m) {
        m.ApplyProvWizardData(&t1);
        m.UpdateProvWizardData();
    }) << QStringList{"3:ApplyWizardData(1)", "9:ApplyWizardData(1)", "3:UpdateWizardData()", "9:UpdateWizardData()"};
    QTest::newRow("IsOwnedByProv stops at the owner") << Call([](CMultiProvsTaxMgr& m) {
        setScript(kLow, "owns", 11);
        // Province 3 is scripted to own type 11, so the first query stops at 3 and never asks 9.
        // With no owner, the second query asks both managers.
        QVERIFY(m.IsOwnedByProv(&sch11, true));
        QVERIFY(!m.IsOwnedByProv(&sch2, false));
        setScript(kLow, "owns", QVariant());
    }) << QStringList{"3:IsOwnedForm(11,1)", "3:IsOwnedForm(3,0)", "9:IsOwnedForm(3,0)"};
    QTest::newRow("GetProvFilingBlockCode until non-zero") << Call([](CMultiProvsTaxMgr& m) {
        // With no script, both managers return 0 and both are asked. Once province 3 returns 4,
        // the search stops there, which gives the three expected log lines.
        QCOMPARE(m.GetProvFilingBlockCode(), 0);
        setScript(kLow, "filingBlock", 4);
        QCOMPARE(m.GetProvFilingBlockCode(), 4);
        setScript(kLow, "filingBlock", QVariant());
    }) << QStringList{"3:GetFilingBlockCode()", "9:GetFilingBlockCode()", "3:GetFilingBlockCode()"};

    // The first loaded manager only.
    QTest::newRow("NewProvForm") << Call([](CMultiProvsTaxMgr& m) { QVERIFY(!m.NewProvForm(26, true)); })
                                 << QStringList{"3:NewForm(26,1)"};
    QTest::newRow("GetProvCounterpartFormType") << Call([](CMultiProvsTaxMgr& m) {
        setScript(kLow, "counterpart", "3=90,11=91");
        setScript(kHigh, "counterpart", "3=26,11=27");
        // The two managers are scripted with different answers. Getting 91, province 3's answer,
        // shows that only the first loaded manager is asked even though 9 is current.
        QCOMPARE(m.GetProvCounterpartFormType(11), 91);
    }) << QStringList{"3:GetCounterpartFormType(11)"};
    QTest::newRow("GetProvWizardRecord") << Call([](CMultiProvsTaxMgr& m) { QVERIFY(!m.GetProvWizardRecord()); })
                                         << QStringList{"3:GetWizardRecord()"};
    QTest::newRow("GetProvIncomeThresholds") << Call([](CMultiProvsTaxMgr& m) {
        setScript(kLow, "thresholds", QVariantList{20000.0, 48000.0});
        QList<double> list{1.0};
        m.GetProvIncomeThresholds(list);
        // The thresholds are added after the existing 1.0 rather than replacing it.
        QCOMPARE(list, (QList<double>{1.0, 20000.0, 48000.0}));
    }) << QStringList{"3:GetIncomeThresholds()"};
    QTest::newRow("AreProvNonRefundableCreditsUsed") << Call([](CMultiProvsTaxMgr& m) {
        setScript(kLow, "creditsUsed", false);
        QVERIFY(!m.AreProvNonRefundableCreditsUsed());
        setScript(kLow, "creditsUsed", QVariant());
    }) << QStringList{"3:AreNonRefundableCreditsUsed()"};

    // The manager of the current province.
    QTest::newRow("GetProvAmount") << Call([](CMultiProvsTaxMgr& m) {
        // Only province 9 is scripted. Both the read and the write go to the manager of the
        // current province, which routing sets to 9.
        setScript(kHigh, "amount.63855", 321.5);
        double amount = 0.0;
        QVERIFY(m.GetProvAmount(63855, amount));
        QCOMPARE(amount, 321.5);
        m.SetProvAmount(11001, 800.0);
    }) << QStringList{"9:GetAmountByCode(63855)", "9:SetAmountByCode(11001,800)"};

    // A province's own manager, loaded on demand without reset.
    QTest::newRow("AskProvFormManager") << Call([](CMultiProvsTaxMgr& m) {
        // The call reaches province 3's manager and yields 307, that is 3*100+7. The second call
        // writes no log line and returns 0.
        QCOMPARE(m.AskProvFormManager(91, 2, 5), kLow * 100 + 7);
        QCOMPARE(m.AskProvFormManager(1, 2, 5), 0);
    }) << QStringList{"3:GetFormValue(91,2,5)"};
}

void TestProvManagers::routing()
{
    QFETCH(std::function<void(CMultiProvsTaxMgr&)>, call);
    QFETCH(QStringList, expected);

    CMultiProvsTaxMgr mgr;
    // Province 9 is loaded before province 3 to show that managers are kept in province order, not
    // load order.
    QVERIFY(loadRecording(mgr, kHigh));
    QVERIFY(loadRecording(mgr, kLow));
    mgr.SetProvince(kHigh);
    QList<int> loaded;
    mgr.GetLoadedProvinces(loaded);
    QCOMPARE(loaded, (QList<int>{kLow, kHigh}));
    QCOMPARE(mgr.GetFirstManager()->GetOwnProvince(), kLow);
    // Drops the constructor lines written during loading, so only the routed call is compared.
    takeLog();

    call(mgr);
    QCOMPARE(takeLog(), expected);
}

void TestProvManagers::spousePairsGoFirstToFirst()
{
    // Each spouse step pairs the first manager of one side with the first manager of the other, so
    // 3 meets 5 even though 9 and 12 are also loaded.
    CMultiProvsTaxMgr self;
    CMultiProvsTaxMgr spouse;
    CMultiProvsTaxMgr empty;
    loadRecording(self, kHigh);
    loadRecording(self, kLow);
    loadRecording(spouse, 12);
    loadRecording(spouse, 5);
    takeLog();

    QStringList messages;
    self.ExchangeSpouseDataStep2(&spouse);
    spouse.ExchangeSpouseDataStep4(&self);
    self.ExchangeSpouseDataStep5(&spouse);
    self.CrossCheckProvCouple(messages, &spouse);
    QCOMPARE(takeLog(), (QStringList{"3:Exchange2(5)", "5:Exchange4(3)", "3:Exchange5(5)", "3:CrossCheckCouple(5)"}));
    // The cross-check adds one message, naming the two provinces that were paired.
    QCOMPARE(messages, QStringList{"couple 3/5"});

    // Nothing when either side has no manager.
    self.ExchangeSpouseDataStep2(&empty);
    // empty has no managers and nullptr means there is no spouse. In each case the call must reach
    // no manager and log nothing.
    empty.ExchangeSpouseDataStep4(&self);
    self.CrossCheckProvCouple(messages, &empty);
    self.ExchangeSpouseDataStep5(nullptr);
    QVERIFY(takeLog().isEmpty());
}

void TestProvManagers::noManagerDefaults()
{
    // With nothing loaded, each query returns its default: 0, null or false, true for release and
    // confirm. GetProvAmount leaves its output untouched.
    CMultiProvsTaxMgr mgr;
    ValueForm t1(1);
    t1.values[42800] = 10.0;
    QCOMPARE(mgr.GetProvCounterpartFormType(11), 0);
    QVERIFY(!mgr.GetProvWizardRecord());
    QVERIFY(mgr.ReleaseProvWizardRecords());
    QCOMPARE(mgr.GetProvFilingBlockCode(), 0);
    QVERIFY(mgr.ConfirmProvWarnings(&t1, nullptr));
    QVERIFY(!mgr.AreProvNonRefundableCreditsUsed());
    QVERIFY(!mgr.NewProvForm(26, true));
    QCOMPARE(mgr.CalcProvTax(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {}, nullptr, nullptr), 0);
    double amount = 5.0;
    QVERIFY(!mgr.GetProvAmount(11001, amount));
    QCOMPARE(amount, 5.0);
    // Unsupported provinces have no manager and show nothing.
    QVERIFY(!mgr.GetProvManager(0, false));
    // Province 14 is rejected even with reset. The result is recorded as LoadUnsupported, and no
    // message is shown.
    QVERIFY(!mgr.GetProvManager(14, true));
    QCOMPARE(mgr.GetLastLoadResult(), CMultiProvsTaxMgr::LoadUnsupported);
    QVERIFY(prompter.infos.isEmpty());

    // The base manager's own defaults.
    CProvincialTaxManager base(7);
    QCOMPARE(base.GetOwnProvince(), 7);
    QVERIFY(base.AreNonRefundableCreditsUsed());
    QCOMPARE(base.GetFilingBlockCode(), 0);
    QCOMPARE(base.GetCounterpartFormType(3), 0);
    QVERIFY(!base.ReleaseWizardRecord());
    QVERIFY(!base.GetAmountByCode(11001, amount));
}

void TestProvManagers::reuseAndReset()
{
    CMultiProvsTaxMgr mgr;
    CProvincialTaxManager* first = loadRecording(mgr, kHigh);
    QVERIFY(first);
    takeLog();
    // The same pointer comes back, and the empty log proves that nothing was loaded or constructed
    // again.
    QCOMPARE(loadRecording(mgr, kHigh), first);
    QVERIFY(takeLog().isEmpty()); // nothing loaded or made again

    QVERIFY(loadRecording(mgr, kLow));
    takeLog();
    // A reset on 9 destroys every loaded manager, starting with 3, and then constructs 9 again;
    // afterwards only 9 stays loaded.
    CProvincialTaxManager* again = loadRecording(mgr, kHigh, true);
    QVERIFY(again);
    const QStringList log = takeLog();
    // Both managers released (the asked province's own too), then it is made again.
    QCOMPARE(log.first(), QStringLiteral("3:dtor()"));
    QVERIFY(log.contains(QStringLiteral("9:dtor()")));
    QCOMPARE(log.last(), QStringLiteral("9:ctor()"));
    QList<int> loaded;
    mgr.GetLoadedProvinces(loaded);
    QCOMPARE(loaded, QList<int>{kHigh});
}

void TestProvManagers::missingLibraryIsReportedOncePerAttempt()
{
    CMultiProvsTaxMgr mgr;
    // A bare file name is given; the report shows it resolved against the application directory.
    CMultiProvsTaxMgr::SetLibFileNameOverride(5, QStringLiteral("libProvMissing.so"));
    QVERIFY(!mgr.GetProvManager(5, true));
    QCOMPARE(mgr.GetLastLoadResult(), CMultiProvsTaxMgr::LoadNoFile);
    QCOMPARE(mgr.GetLastLoadFileName(), QStringLiteral("libProvMissing.so"));
    const QString expected =
        QStringLiteral("file path|%1/libProvMissing.so").arg(QCoreApplication::applicationDirPath());
    QCOMPARE(prompter.infos, QStringList{expected});

    // The slot stays empty: the next request tries (and reports) again.
    QVERIFY(!mgr.GetProvManager(5, false));
    QCOMPARE(prompter.infos, (QStringList{expected, expected}));

    // Once the library is there, the same slot loads.
    QVERIFY(loadRecording(mgr, 5));
    QCOMPARE(mgr.GetLastLoadResult(), CMultiProvsTaxMgr::LoadOk);
}

void TestProvManagers::missingEntryPoint()
{
    CMultiProvsTaxMgr mgr;
    CMultiProvsTaxMgr::SetLibFileNameOverride(4, libPath(QStringLiteral("ProvNoEntry")));
    // The library exists but has no entry point. The result is LoadNoEntry, nothing is shown, no
    // manager is kept and the library is not left loaded.
    QVERIFY(!mgr.GetProvManager(4, false));
    QCOMPARE(mgr.GetLastLoadResult(), CMultiProvsTaxMgr::LoadNoEntry);
    QVERIFY(prompter.infos.isEmpty());
    QVERIFY(!mgr.GetFirstManager());
    QVERIFY(!QLibrary(libPath(QStringLiteral("ProvNoEntry"))).isLoaded());
}

void TestProvManagers::releaseTrueOnlyWhenAllRelease()
{
    CMultiProvsTaxMgr mgr;
    loadRecording(mgr, kLow);
    loadRecording(mgr, kHigh);
    QVERIFY(mgr.ReleaseProvWizardRecords());
    takeLog();
    setScript(kLow, "release", false);
    // Province 3 is scripted to refuse, so the result is false, yet province 9 is still asked.
    QVERIFY(!mgr.ReleaseProvWizardRecords());
    // Every manager is still asked.
    QCOMPARE(takeLog(), (QStringList{"3:ReleaseWizardRecord()", "9:ReleaseWizardRecord()"}));
    setScript(kLow, "release", QVariant());
}

void TestProvManagers::warningsStopAtFirstNo()
{
    CMultiProvsTaxMgr mgr;
    loadRecording(mgr, kLow);
    loadRecording(mgr, kHigh);
    ValueForm t1(1);
    setScript(kLow, "warnings", QStringList{"low one", "low two", "low three"});
    setScript(kHigh, "warnings", QStringList{"high one"});

    // Four Yes answers cover the three warnings from 3 and the one from 9, which gives four
    // dialogs.
    prompter.answers = {1, 1, 1, 1};
    QVERIFY(mgr.ConfirmProvWarnings(&t1, nullptr));
    QCOMPARE(prompter.dialogs.size(), 4);
    // The dialog name comes first, then the title row, then the warning text.
    QVERIFY(prompter.dialogs.first().startsWith(QStringLiteral("CYesNoContinueDlg|Quillora Warning Message|low one")));

    prompter.dialogs.clear();
    // The second answer is No, so nothing is shown after low two, and the log shows that province
    // 9's warnings are never requested.
    prompter.answers = {1, 0, 1, 1};
    takeLog();
    QVERIFY(!mgr.ConfirmProvWarnings(&t1, nullptr));
    QCOMPARE(prompter.dialogs.size(), 2); // "low three" and the later manager are never shown
    QCOMPARE(takeLog(), QStringList{"3:GetWarnings(1,-)"});
    setScript(kLow, "warnings", QVariant());
    setScript(kHigh, "warnings", QVariant());
}

void TestProvManagers::managerDestroyedBeforeUnload()
{
    {
        // The manager is destroyed at the end of this block, and the log records what happens
        // during that destruction.
        CMultiProvsTaxMgr mgr;
        QVERIFY(loadRecording(mgr, kHigh));
        takeLog();
    }
    const QStringList log = takeLog();
    QCOMPARE(log.value(0), QStringLiteral("9:dtor()"));
    // The library is unloaded only after its manager is gone.
    QCOMPARE(log, (QStringList{"9:dtor()", "unload"}));
}

void TestProvManagers::realLibrariesMakeTheirForms_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<int>("sch2");
    QTest::addColumn<int>("sch11");
    // Both tables are indexed by province, and entry 0 is unused. A zero means the province has no
    // counterpart for that type, so its form is not created below.
    const int sch2[] = {0, 47, 43, 90, 94, 64, 72, 68, 76, 26, 79, 0, 82, 110};
    const int sch11[] = {0, 48, 44, 91, 95, 65, 73, 69, 77, 27, 80, 0, 83, 111};
    for (int p = 1; p <= 13; ++p)
        QTest::addRow("province %d", p) << p << sch2[p] << sch11[p];
}

void TestProvManagers::realLibrariesMakeTheirForms()
{
    QFETCH(int, province);
    QFETCH(int, sch2);
    QFETCH(int, sch11);
    CMultiProvsTaxMgr mgr;
    QString fileName;
    // The standard file name is looked up and then forced into the bin directory, so the real
    // library is loaded from the build.
    QVERIFY(CMultiProvsTaxMgr::GetProvLibFileName(province, fileName));
    CMultiProvsTaxMgr::SetLibFileNameOverride(province, binDir() + QLatin1Char('/') + fileName);
    CProvincialTaxManager* m = mgr.GetProvManager(province, true);
    QVERIFY2(m, qPrintable(fileName));
    QCOMPARE(m->GetOwnProvince(), province);
    QCOMPARE(mgr.GetProvCounterpartFormType(3), sch2);
    QCOMPARE(mgr.GetProvCounterpartFormType(11), sch11);
    // Type 4 has no counterpart in any province.
    QCOMPARE(mgr.GetProvCounterpartFormType(4), 0);
    // Each counterpart type and each type ProvFormTypes gives for the province must be created
    // with exactly that type, as KindForm, and must not count as owned by the province.
    for (int type : {sch2, sch11, ProvFormTypes::taxForm428(province), ProvFormTypes::credits479(province)}) {
        if (type == 0)
            continue;
        // The scoped pointer owns the new form and deletes it at the end of each iteration.
        QScopedPointer<CTaxData_Form> form(mgr.NewProvForm(type, true));
        QVERIFY(form);
        QCOMPARE(int(form->getFormType()), type);
        QCOMPARE(form->getKind(), int(CTaxData_Form::KindForm));
        QVERIFY(!mgr.IsOwnedByProv(form.data(), false));
    }
    // Unlike the forms, the wizard record is KindWizard with type 6 and counts as owned by the
    // province; releasing it must then succeed.
    CTaxData_Form* wizard = mgr.GetProvWizardRecord();
    QVERIFY(wizard);
    QCOMPARE(wizard->getKind(), int(CTaxData_Form::KindWizard));
    QCOMPARE(int(wizard->getFormType()), 6);
    QVERIFY(mgr.IsOwnedByProv(wizard, false));
    QVERIFY(mgr.ReleaseProvWizardRecords());

    // The tuition carry-forward goes in and out under code 11001.
    mgr.SetProvince(province);
    mgr.SetProvAmount(11001, 1234.5);
    double amount = 0.0;
    QVERIFY(mgr.GetProvAmount(11001, amount));
    QCOMPARE(amount, 1234.5);
}

// Runs with a core application and no GUI; the application object holds the shared properties and
// gives the default bin directory.
QTEST_GUILESS_MAIN(TestProvManagers)
#include "tst_provmanagers.moc"
