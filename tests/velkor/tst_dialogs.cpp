/*
 * Tests the message and dialog helpers, which all go through the prompter installed with
 * gSetPrompter. ScriptedPrompter answers from a queued script and records each request (kind,
 * title, text, row strings), so the early cases check titles, return codes and what each dialog
 * hands over without showing anything. With no prompter installed, every call refuses at once. The
 * last three cases install CWidgetPrompter, which shows real widgets, and use ModalDialogHelper to
 * read and press the modal dialog. Each of them resets the prompter to null, so the stack-local
 * prompter does not stay installed.
 */
#include <QtTest>

#include <QDialogButtonBox>
#include <QMessageBox>

#include "CWidgetPrompter.h"
#include "CYesNoContinueDlg.h"
#include "DlgMsgWithLink.h"
#include "MessageFunctions.h"
#include "ModalDialogHelper.h"
#include "ScriptedPrompter.h"
#include "dlgGeneralInput.h"

class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    void titles_data();
    void titles();
    void messagesGoThroughPrompter();
    void consent_data();
    void consent();
    void yesNoContinue_data();
    void yesNoContinue();
    void generalInput();
    void defaultPrompterNeverBlocks();
    void widgetPrompterYesNo_data();
    void widgetPrompterYesNo();
    void widgetPrompterInput();
    void widgetPrompterMessageBox();
};

void TestDialogs::titles_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("title");
    // The edition value picks the title suffix: value 2 gives NetFile and wins when both bits are
    // set, while 1 or 0 falls back to EFile.
    QTest::newRow("EFILE") << 1 << "Quillora 2025 for EFile";
    QTest::newRow("NETFILE") << 2 << "Quillora 2025 for NetFile";
    QTest::newRow("both bits") << 3 << "Quillora 2025 for NetFile";
    QTest::newRow("none") << 0 << "Quillora 2025 for EFile";
}

void TestDialogs::titles()
{
    QFETCH(int, edition);
    QFETCH(QString, title);
    QCOMPARE(gMsgGetTitle(edition), title);
}

void TestDialogs::messagesGoThroughPrompter()
{
    // Constructing the ScriptedPrompter is enough to route the gMsg calls below to it.
    ScriptedPrompter p;
    p.answerButton(QMessageBox::Yes);
    // An information box returns Ok without using up the scripted Yes. The Yes goes to the first
    // question, and the second question finds the script empty and gets No.
    QCOMPARE(gMsgInformation(2, QStringLiteral("Saved.")), int(QMessageBox::Ok));
    QCOMPARE(gMsgQuestion(1, QStringLiteral("Continue?")), int(QMessageBox::Yes));
    QCOMPARE(gMsgQuestion(1, QStringLiteral("Again?")), int(QMessageBox::No)); // script used up
    QCOMPARE(p.records.size(), 3);
    QCOMPARE(p.records[0].kind, QStringLiteral("information"));
    // The title follows edition 2 passed to gMsgInformation.
    QCOMPARE(p.records[0].title, QStringLiteral("Quillora 2025 for NetFile"));
    QCOMPARE(p.texts(), QStringList({"Saved.", "Continue?", "Again?"}));
}

void TestDialogs::consent_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("consent");
    // Only Yes and Ok count as consent; every other button, NoButton included, is a refusal.
    QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("Ok") << int(QMessageBox::Ok) << true;
    QTest::newRow("No") << int(QMessageBox::No) << false;
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false;
    QTest::newRow("none") << int(QMessageBox::NoButton) << false;
}

void TestDialogs::consent()
{
    QFETCH(int, button);
    QFETCH(bool, consent);
    QCOMPARE(gMsgIsConsent(button), consent);
}

void TestDialogs::yesNoContinue_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("goOn");
    // warnYesNoMsg goes on only when the dialog result is exactly 1.
    QTest::newRow("1 continues") << 1 << true;
    QTest::newRow("0 stops") << 0 << false;
    QTest::newRow("other stops") << 2 << false;
}

void TestDialogs::yesNoContinue()
{
    QFETCH(int, result);
    QFETCH(bool, goOn);
    ScriptedPrompter p;
    p.answerDialog(result);
    QCOMPARE(CYesNoContinueDlg::warnYesNoMsg(nullptr, QStringLiteral("Quillora Warning Message"), QStringLiteral("Go?")),
             goOn);
    QCOMPARE(p.records.size(), 1);
    // A dialog request is recorded with the dialog's class name as its text and its fields in rows
    // indexed by the class's Row constants.
    QCOMPARE(p.records[0].text, QStringLiteral("CYesNoContinueDlg"));
    QCOMPARE(p.records[0].rows.value(CYesNoContinueDlg::RowTitle), QStringLiteral("Quillora Warning Message"));
    QCOMPARE(p.records[0].rows.value(CYesNoContinueDlg::RowText), QStringLiteral("Go?"));
}

void TestDialogs::generalInput()
{
    ScriptedPrompter p;
    QStringList answer;
    // The scripted answer needs one string per dialog row; only RowInput carries the typed value.
    for (int i = 0; i < dlgGeneralInput::RowCount; ++i)
        answer << QString();
    answer[dlgGeneralInput::RowInput] = QStringLiteral("s3cret");
    // Two answers are queued in order: accept with the input for dlg, then reject for the second
    // dialog.
    p.answerDialog(1, answer).answerDialog(0, answer);

    dlgGeneralInput dlg(QStringLiteral("Enter password to open file"), nullptr, true);
    dlg.setMessage(0, QStringLiteral("Please enter the password for this return file"));
    dlg.setMessage(3, QStringLiteral("Press 'Cancel' button to cancel"));
    // Position 4 lies past the message rows the dialog keeps, so this text is not expected to
    // appear.
    dlg.setMessage(4, QStringLiteral("ignored"));
    QCOMPARE(dlg.exec(), 1);
    QCOMPARE(dlg.getInput(), QStringLiteral("s3cret"));
    const QStringList shown = p.records[0].rows;
    // Message position n is shown in row RowLine + n.
    QCOMPARE(shown[dlgGeneralInput::RowLine + 3], QStringLiteral("Press 'Cancel' button to cancel"));
    // The third constructor argument marks the input as a password, which the dialog reports in
    // RowPassword.
    QCOMPARE(shown[dlgGeneralInput::RowPassword], QStringLiteral("password"));

    dlgGeneralInput cancelled(QStringLiteral("t"));
    cancelled.setInput(QStringLiteral("before"));
    // A rejected dialog keeps the input set before exec instead of taking the scripted answer.
    QCOMPARE(cancelled.exec(), 0);
    QCOMPARE(cancelled.getInput(), QStringLiteral("before"));
}

void TestDialogs::defaultPrompterNeverBlocks()
{
    // With no prompter, a question returns No, the yes/no dialog reports stop and an input dialog
    // returns 0, so nothing waits on a user.
    gSetPrompter(nullptr);
    QCOMPARE(gMsgQuestion(1, QStringLiteral("q")), int(QMessageBox::No));
    QVERIFY(!CYesNoContinueDlg::warnYesNoMsg(nullptr, QStringLiteral("t"), QStringLiteral("x")));
    dlgGeneralInput in(QStringLiteral("t"));
    QCOMPARE(in.exec(), 0);
}

void TestDialogs::widgetPrompterYesNo_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("goOn");
    QTest::newRow("Yes") << int(QDialogButtonBox::Yes) << true;
    QTest::newRow("No") << int(QDialogButtonBox::No) << false;
}

void TestDialogs::widgetPrompterYesNo()
{
    QFETCH(int, button);
    QFETCH(bool, goOn);
    CWidgetPrompter prompter;
    gSetPrompter(&prompter);
    QStringList labels;
    // The callback runs once the modal dialog appears. It records the label texts, then presses
    // this row's button, which ends exec.
    ModalDialogHelper helper([&](QWidget* dlg) {
        labels = ModalDialogHelper::labelTexts(dlg);
        QVERIFY(ModalDialogHelper::pressButton(dlg, button));
    });
    CYesNoContinueDlg dlg(QStringLiteral("Warning"), nullptr);
    dlg.setMsg(1, QStringLiteral("Row one"), false);
    dlg.setMsg(3, QStringLiteral("Row three"), false);
    // Position 5 is out of range and must add no label; the count of four below relies on that,
    // with the link at 4 giving a Help label followed by one holding the address.
    dlg.setMsg(5, QStringLiteral("no such position"), false);
    dlg.setLinkMsg(4, QStringLiteral("Help"), QStringLiteral("https://example.invalid/help"));
    QCOMPARE(dlg.exec() == 1, goOn);
    // Reset before the checks, because a failing QCOMPARE returns early and would otherwise leave
    // the destroyed prompter installed.
    gSetPrompter(nullptr);
    QVERIFY(helper.ran());
    QCOMPARE(helper.title(), QStringLiteral("Warning"));
    QCOMPARE(labels.size(), 4);
    QCOMPARE(labels[0], QStringLiteral("Row one"));
    QCOMPARE(labels[2], QStringLiteral("Help"));
    QVERIFY(labels[3].contains(QStringLiteral("https://example.invalid/help")));
}

void TestDialogs::widgetPrompterInput()
{
    CWidgetPrompter prompter;
    gSetPrompter(&prompter);
    ModalDialogHelper helper([](QWidget* dlg) {
        // The helper types into the dialog's line edit, then Ok accepts it, so exec returns 1 and
        // getInput returns the typed text.
        QVERIFY(ModalDialogHelper::setLineEditText(dlg, QStringLiteral("typed")));
        QVERIFY(ModalDialogHelper::pressButton(dlg, QDialogButtonBox::Ok));
    });
    dlgGeneralInput dlg(QStringLiteral("Enter password to open file"), nullptr, true);
    QCOMPARE(dlg.exec(), 1);
    gSetPrompter(nullptr);
    QVERIFY(helper.ran());
    QCOMPARE(dlg.getInput(), QStringLiteral("typed"));
}

void TestDialogs::widgetPrompterMessageBox()
{
    CWidgetPrompter prompter;
    gSetPrompter(&prompter);
    ModalDialogHelper helper([](QWidget* dlg) { QVERIFY(ModalDialogHelper::pressButton(dlg, QMessageBox::Yes)); });
    // The real message box is answered with Yes, which gMsgIsConsent accepts; the helper's
    // captured title shows that edition 2 reaches the widget too.
    QVERIFY(gMsgIsConsent(gMsgQuestion(2, QStringLiteral("Proceed?"))));
    gSetPrompter(nullptr);
    QCOMPARE(helper.title(), QStringLiteral("Quillora 2025 for NetFile"));
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
