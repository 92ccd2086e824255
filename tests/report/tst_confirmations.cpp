// The pre-filing questions, answered through the scripted prompter: which
// are asked, in which order, with which texts, and where a No stops.
#include <CMultiProvsTaxMgr.h>
#include <CReturnSettings.h>
#include <FamilyTaxData.h>
#include <IndividualTaxData.h>
#include <ReturnFixtureBuilder.h>
#include <ScriptedPrompter.h>
#include <TaxData_T1New.h>

#include <CTaxData_Form.h>
#include <FormTypes.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QtTest>

#include <memory>

namespace {

using T1 = TaxData_T1New;

// Title used as the first row of every info dialog and of several yes/no dialogs.
const QString Warning = QStringLiteral("Quillora Warning Message");
const QString DcnQuestion = QStringLiteral("Each return must be efiled with a unique DCN? Please confirm this return has "
                                           "a unique DCN in form T183 and proceed.");
const QString Residency = QStringLiteral(
    "Please confirm tax residency of the tax payer. You can use this online filing if you were, in the tax year, a "
    "resident, immigrant, or some type of emigrant of Canada. If you were a factual resident, please specify it in "
    "form T1248 Schedule D and do the online filing.");
const QString ResidencyEfile =
    QStringLiteral("For EFile purpose, emigrant of Canda in the tax year would be allowed for online filing.");
const QString ResidencyNetfile = QStringLiteral(
    "Non-resident, deemed resident return should be prepared by another software, Quillora Special Version.");
const QString DepositIntro =
    QStringLiteral("Taxpayers will be able to register for Direct Deposit through the following methods:");
const QString DepositHow = QStringLiteral(
    "My Account online, through a Canadian bank or credit union, or by completing and mailing a Direct Deposit "
    "enrolment form(paper) available at the following link. If the Direct Deposit enrolment form is printed from the "
    "link provided, the form must be signed, and a void cheque must be attached.");
const QString Rc210 = QStringLiteral(
    "If you or your spouse receive an RC210 slip with an amount in Box 10, the person, who is claiming the basic CWB, "
    "must report the spouse's Box 10 amount in Schedule 6. if neither spouse is claiming the basic CWB, they can "
    "choose who reports the amounts of Box 10 of RC210 slip.");
const QString Emigrant = QStringLiteral(
    "Does the tax payer's tax situation require submission of any of the following forms: T1243, T1244, and/or "
    "T1161? Please select Yes or No. \n\nIf 'Yes' is selected, a paper return must be filed.");

// Encodes a dialog as "D:" followed by its rows joined with '|'; shown() encodes recorded dialogs
// the same way, so expected and actual compare as plain strings.
QString dialog(const QStringList& rows)
{
    return QStringLiteral("D:") + rows.join(QLatin1Char('|'));
}
QString yesNo(const QString& title, const QString& text)
{
    // A yes/no dialog carries a title and a text followed by four empty rows, six rows in all like
    // info.
    return dialog({title, text, QString(), QString(), QString(), QString()});
}
QString info(const QString& r1, const QString& r2, const QString& r3, const QString& r4 = QString(),
             const QString& link = QString())
{
    // An info dialog always starts with the Warning title, then up to four text rows and a link
    // row, empty when not given.
    return dialog({Warning, r1, r2, r3, r4, link});
}

const QString DcnAsked = yesNo(QStringLiteral("Quillora 2025"), DcnQuestion);
// The first text row is empty; the third row holds the wording for the efile mode.
const QString ResidencyEfileAsked = info(QString(), Residency, ResidencyEfile);
// Same dialog with the wording expected in mode 2, per the netfile rows of sequences_data.
const QString ResidencyNetfileAsked = info(QString(), Residency, ResidencyNetfile);
// The deposit dialog repeats the Warning title as its first text row and fills the form-name and
// link rows.
const QString DepositShown =
    info(Warning, DepositIntro, DepositHow, QStringLiteral("Direct Deposit Request - Individuals (T1-DD(1))"),
         QStringLiteral("https://www.canada.ca/en/revenue-agency/services/forms-publications/forms/t1-dd-1.html"));
// Shown only when the return has no access code; sequences_data has rows with and without one.
const QString AccessCodeShown = info(
    QStringLiteral("NetFile Access Code"),
    QStringLiteral("Your unique Access code can be found on your Notice of Assessment (NOA) for a previous tax year. "
                   "This eight-character Access code is made up of numbers and letters."),
    QStringLiteral("Are you sure you want to file your tax return without entering your Access code? If you do not "
                   "enter your Access code, you will not be able to use information from your 2025 tax return when "
                   "confirming your identity with the CRA."),
    QStringLiteral("You can enter NetFile Access Code on page 1 of T1, under tax payer's name."));
const QString Rc210Asked = yesNo(Warning, Rc210);

// What the prompter was shown, one line per dialog or question.
QStringList shown(const ScriptedPrompter& p)
{
    // Questions are encoded as "Q:title|text", dialogs through dialog(), in the order the prompter
    // recorded them.
    QStringList out;
    for (const auto& r : p.records)
        out << (r.kind == QLatin1String("dialog") ? dialog(r.rows) : QStringLiteral("Q:%1|%2").arg(r.title, r.text));
    return out;
}

// A single Ontario taxpayer aged 75 with income and the old age security
// pension: nothing in the return raises a question of its own.
ReturnFixtureBuilder& plainReturn(ReturnFixtureBuilder& b)
{
    // Marital status 5 and a non-blank access code keep the spouse and access-code prompts out of
    // the sequences.
    b.on(FORM_T1)
        .amount(T1::L_15000, 50000)
        .amount(T1::L_11300, 8000)
        .integer(T1::MARITAL_STATUS, 5)
        .text(T1::NETFILE_ACCESS_CODE, QStringLiteral("AB12CD34"));
    // The birth date goes directly on the T1 of the builder's person, not through the chained
    // setters.
    b.person()->GetT1()->SetDate(T1::BIRTH_DATE, QDate(1950, 1, 1));
    // Returns the builder so callers can keep chaining on it.
    return b;
}

// A slip with a warning of its own.
class WarningSlip : public CTaxData_Form
{
public:
    // A slip of kind SLIP_T4 whose only behaviour is adding one prefiling warning text.
    WarningSlip() : CTaxData_Form(KindSlip, SLIP_T4) {}
    void GetPrefilingWarnings(QStringList& texts) const override { texts << QStringLiteral("Slip warning"); }
};

QString binDir()
{
    // Uses the environment variable when set and non-empty, else the test executable's own
    // directory, to find the recording library.
    const QString env = qEnvironmentVariable("QUILLORA_BIN_DIR");
    return env.isEmpty() ? QCoreApplication::applicationDirPath() : env;
}

} // namespace

class TestConfirmations : public QObject
{
    Q_OBJECT

    // Answers every dialog with Yes and every question with No.
    static void answerYes(ScriptedPrompter& p, int count = 40)
    {
        // Any button question not scripted gets No.
        p.fallbackButton = QMessageBox::No;
        // Queues count answers of 1 for dialogs, which is more than any sequence here shows.
        for (int i = 0; i < count; ++i)
            p.answerDialog(1);
    }

private slots:
    // Each test starts under edition 1.
    void init() { CReturnSettings::setEdition(1); }
    // Clears the library override for 9 so the recording library set in provincialWarning does not
    // reach later tests.
    void cleanup() { CMultiProvsTaxMgr::SetLibFileNameOverride(9, QString()); }

    void sequences_data()
    {
        // Passed as the first argument of ConfirmBeforeFiling.
        QTest::addColumn<int>("mode");
        // Passed as the second argument; with it true the DCN question is not asked, as the first
        // two rows show.
        QTest::addColumn<bool>("refile");
        QTest::addColumn<bool>("accessCode");
        QTest::addColumn<QStringList>("expected");

        // A first filing asks the DCN question before the residency dialog.
        QTest::newRow("first filing") << 1 << false << true
                                      << QStringList{DcnAsked, ResidencyEfileAsked, DepositShown, Rc210Asked};
        QTest::newRow("re-filing") << 1 << true << true << QStringList{ResidencyEfileAsked, DepositShown, Rc210Asked};
        QTest::newRow("netfile wording, access code missing")
            << 2 << true << false << QStringList{ResidencyNetfileAsked, AccessCodeShown, Rc210Asked};
        QTest::newRow("netfile wording, access code given")
            << 2 << true << true << QStringList{ResidencyNetfileAsked, Rc210Asked};
        // Mode 0 gets the efile residency wording and still shows the access-code dialog.
        QTest::newRow("no mode bits, access code missing")
            << 0 << true << false << QStringList{ResidencyEfileAsked, AccessCodeShown, Rc210Asked};
    }
    void sequences()
    {
        QFETCH(int, mode);
        QFETCH(bool, refile);
        QFETCH(bool, accessCode);
        QFETCH(QStringList, expected);

        ReturnFixtureBuilder b(9);
        plainReturn(b);
        // A code of spaces only counts as missing.
        if (!accessCode)
            b.text(T1::NETFILE_ACCESS_CODE, QStringLiteral("   "));
        std::unique_ptr<FamilyTaxData> h(b.build());
        ScriptedPrompter p;
        answerYes(p);
        // Every dialog answered Yes, so the command goes through.
        QVERIFY(h->ConfirmBeforeFiling(mode, refile));
        QCOMPARE(shown(p), expected);
    }

    // The emigrant question: Yes stops the filing, No goes on.
    void emigrant()
    {
        // A fresh builder and prompter for each answer, so nothing carries from one pass to the
        // next.
        for (const bool yes : {true, false}) {
            ReturnFixtureBuilder b(9);
            plainReturn(b);
            // A departure date in the tax year raises the emigrant question after the residency
            // dialog.
            b.person()->GetT1()->SetDate(T1::DEPARTURE_DATE, QDate(2025, 8, 1));
            std::unique_ptr<FamilyTaxData> h(b.build());
            ScriptedPrompter p;
            // The first two dialogs (DCN, residency) get 1, then the emigrant question gets a
            // button answer.
            p.answerDialog(1).answerDialog(1).answerButton(yes ? QMessageBox::Yes : QMessageBox::No);
            answerYes(p);
            // Yes to the emigrant question means a paper return, so the command returns false.
            QCOMPARE(h->ConfirmBeforeFiling(1, false), !yes);
            const QString asked = QStringLiteral("Q:Emigrant Return Note|") + Emigrant;
            if (yes)
                QCOMPARE(shown(p), (QStringList{DcnAsked, ResidencyEfileAsked, asked}));
            else
                QCOMPARE(shown(p), (QStringList{DcnAsked, ResidencyEfileAsked, asked, DepositShown, Rc210Asked}));
        }
    }

    // A No to a slip's own warning stops before the residency dialog.
    void slipWarningNo()
    {
        ReturnFixtureBuilder b(9);
        plainReturn(b);
        std::unique_ptr<FamilyTaxData> h(b.build());
        // The slip is appended to the person's slip list by hand, with an id from GetNextId, so
        // the builder is bypassed.
        auto* e = new TaxFormEntry;
        e->type = SLIP_T4;
        e->id = h->self->GetNextId();
        e->object = new WarningSlip;
        h->self->slips.append(e);
        ScriptedPrompter p;
        // Yes to the DCN question, then 0 to the slip warning; nothing is queued after it.
        p.answerDialog(1).answerDialog(0);
        QVERIFY(!h->ConfirmBeforeFiling(1, false));
        QCOMPARE(shown(p), (QStringList{DcnAsked, yesNo(Warning, QStringLiteral("Slip warning"))}));
    }

    // A provincial warning answered No stops the command; Yes goes on to the
    // questions after it.
    void provincialWarning()
    {
        // One library for both passes; the override is set again in each pass.
        const QString lib = binDir() + QStringLiteral("/libProvRecording.so");
        // No comes first, then Yes.
        for (const bool yes : {false, true}) {
            CMultiProvsTaxMgr::SetLibFileNameOverride(9, lib);
            qApp->setProperty("provrec.nextProvince", 9);
            // The warning text set here is the one expected later in the prompts, as a yes/no
            // dialog.
            qApp->setProperty("provrec.9.warnings", QStringList{QStringLiteral("Provincial warning")});
            ReturnFixtureBuilder b(9);
            plainReturn(b);
            b.form(FORM_CPT20); // raises the question after the provincial ones
            std::unique_ptr<FamilyTaxData> h(b.build());
            ScriptedPrompter p;
            // Four dialogs get 1 before the provincial warning, which gets 1 or 0.
            p.answerDialog(1).answerDialog(1).answerDialog(1).answerDialog(1).answerDialog(yes ? 1 : 0);
            answerYes(p);
            QCOMPARE(h->ConfirmBeforeFiling(1, false), yes);
            // The provincial warning comes after the Schedule 6 note; on Yes the CPT20 question
            // follows it.
            QStringList expected{DcnAsked, ResidencyEfileAsked, DepositShown, Rc210Asked,
                                 yesNo(Warning, QStringLiteral("Provincial warning"))};
            if (yes)
                expected << yesNo(Warning, QStringLiteral("Please remove form CPT20 if you don't elect any income to "
                                                          "make CPP contribution at line 16 or 17 of the form."));
            QCOMPARE(shown(p), expected);
        }
    }

    // A person with slips but no T1 gets false, asks nothing past the slips'
    // own warnings, and does not crash.
    void slipsWithoutT1()
    {
        // A household built with no fixture, so the person has only the two slips added below.
        FamilyTaxData h;
        h.self->AddSlip(SLIP_T4);
        h.self->AddSlip(SLIP_T5);
        ScriptedPrompter p;
        answerYes(p);
        QVERIFY(!h.self->ConfirmBeforeFiling(1, false));
        // Nothing at all is shown, not even the DCN question.
        QVERIFY(p.records.isEmpty());
        // The household's own call also returns false, here with refile true.
        QVERIFY(!h.ConfirmBeforeFiling(1, true));
    }

    // Conditions from the return: the spouse and infirm-child questions,
    // farm losses, and the slip questions collected at the end.
    void returnConditions()
    {
        ReturnFixtureBuilder b(9);
        plainReturn(b);
        b.on(FORM_T1)
            .integer(T1::MARITAL_STATUS, 0)
            .amount(T1::L_30500, 100)
            .amount(T1::NET_FARMING_INCOME, -3000)
            .integer(T1::FARM_LOSS_CLAIM, 0)
            .slip(SLIP_T1204);
        std::unique_ptr<FamilyTaxData> h(b.build());
        ScriptedPrompter p;
        answerYes(p);
        // With refile true the DCN question is skipped and all answers are Yes, so the call
        // returns true.
        QVERIFY(h->ConfirmBeforeFiling(1, true));
        const QStringList texts = shown(p);
        // Matches a dialog titled with the Warning title whose first text row starts with the
        // given words.
        const auto has = [&texts](const QString& start) {
            for (const QString& t : texts)
                if (t.startsWith(QStringLiteral("D:Quillora Warning Message|") + start))
                    return true;
            return false;
        };
        QVERIFY(has(QStringLiteral("As married or common-law, each child eligible for field 30500")));
        QVERIFY(has(QStringLiteral("Please confirm you don't want to claim restricted farm loss")));
        QVERIFY(has(QStringLiteral("You have a spouse, however not claiming spouse amount at field 30300, maybe you "
                                   "choose to claim the \nequivalent-to-spouse amount")));
        QVERIFY(has(QStringLiteral("You don't have Schedule 2 Amounts Transferred From Your Spouse")));
        // The slip questions come last, so the final prompt is the T2125 question.
        QVERIFY(texts.last().contains(QStringLiteral("Can you confirm that T2125 is completed properly")));
    }
};

QTEST_GUILESS_MAIN(TestConfirmations)
#include "tst_confirmations.moc"
