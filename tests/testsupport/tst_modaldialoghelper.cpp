/*
 * Tests ModalDialogHelper, which answers modal dialogs as they open: each step names a dialog by
 * object name or class and gives an action to run on it. makeDialog builds the dialogs, optionally
 * with a Next button that opens another dialog nested inside this one's modal loop. press and
 * click wrap the helper's button functions into actions that fail when no button matches. Steps
 * are taken in order, so a dialog met twice needs two steps, and seen records each dialog acted
 * on.
 */
#include <QtTest>

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "ModalDialogHelper.h"

namespace {
// A dialog with a label, a button that runs next (when given) and Ok/Cancel.
QDialog* makeDialog(const QString& objectName, const QString& title, const QString& text,
                    std::function<void(QDialog*)> next, QWidget* parent)
{
    // WA_DeleteOnClose makes each dialog free itself once closed, so the nested dialogs need no
    // cleanup.
    auto* dlg = new QDialog(parent);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->setObjectName(objectName);
    dlg->setWindowTitle(title);
    auto* layout = new QVBoxLayout(dlg);
    layout->addWidget(new QLabel(text, dlg));
    if (next) {
        auto* more = new QPushButton(QStringLiteral("&Next"), dlg);
        // next gets this dialog as parent, so the following dialog opens inside this one's exec
        // and has to close before this one can.
        QObject::connect(more, &QPushButton::clicked, dlg, [dlg, next] { next(dlg); });
        layout->addWidget(more);
    }
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dlg);
    QObject::connect(box, &QDialogButtonBox::accepted, dlg, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dlg, &QDialog::reject);
    layout->addWidget(box);
    return dlg;
}

ModalDialogHelper::Action press(int button)
{
    return [button](QWidget* w) { QVERIFY(ModalDialogHelper::pressButton(w, button)); };
}

ModalDialogHelper::Action click(const QString& nameOrText)
{
    return [nameOrText](QWidget* w) { QVERIFY(ModalDialogHelper::clickButton(w, nameOrText)); };
}
} // namespace

class TestModalDialogHelper : public QObject
{
    Q_OBJECT
private slots:
    void walksNestedDialogs();
    void waitsForTheMatchingDialog();
};

// Terms -> outcome -> after-filing questions, each opened from the one
// before; the script answers the innermost first and comes back out.
void TestModalDialogHelper::walksNestedDialogs()
{
    QStringList results;
    auto openQuestion = [&](QDialog* parent) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("After filing"), QStringLiteral("Print a copy?"),
                        QMessageBox::Yes | QMessageBox::No, parent);
        results << QStringLiteral("question %1").arg(box.exec() == QMessageBox::Yes);
    };
    auto openOutcome = [&](QDialog* parent) {
        QDialog* outcome = makeDialog(QStringLiteral("outcome"), QStringLiteral("Filing result"),
                                      QStringLiteral("Accepted: 12345"), openQuestion, parent);
        results << QStringLiteral("outcome %1").arg(outcome->exec());
    };
    QDialog* terms = makeDialog(QStringLiteral("terms"), QStringLiteral("Terms of use"),
                                QStringLiteral("Do you accept?"), openOutcome, nullptr);

    // The steps follow the order the dialogs appear: Next on terms opens outcome, Next there opens
    // the question answered Yes, then outcome gets Ok and terms Cancel; the last step matches
    // terms through its class QDialog.
    ModalDialogHelper helper({{QStringLiteral("terms"), click(QStringLiteral("Next"))},
                              {QStringLiteral("outcome"), click(QStringLiteral("Next"))},
                              {QStringLiteral("QMessageBox"), press(QMessageBox::Yes)},
                              {QStringLiteral("outcome"), press(QDialogButtonBox::Ok)},
                              {QStringLiteral("QDialog"), press(QDialogButtonBox::Cancel)}});
    results << QStringLiteral("terms %1").arg(terms->exec());

    QVERIFY(helper.finished());
    // Each result is appended when its exec returns, so the innermost comes first: Yes gives 1,
    // outcome's Ok gives 1, and terms' Cancel gives 0.
    QCOMPARE(results, QStringList({"question 1", "outcome 1", "terms 0"}));
    const auto& seen = helper.seen();
    QCOMPARE(seen.size(), 5);
    QStringList titles;
    for (const auto& s : seen)
        titles << s.title;
    // Outcome and terms each appear twice, once for each step that acted on them, and every entry
    // carries the title, object name, class and label texts.
    QCOMPARE(titles, QStringList({"Terms of use", "Filing result", "After filing", "Filing result", "Terms of use"}));
    QCOMPARE(seen[0].objectName, QStringLiteral("terms"));
    QCOMPARE(seen[1].labels, QStringList({"Accepted: 12345"}));
    QCOMPARE(seen[2].className, QStringLiteral("QMessageBox"));
    QVERIFY(seen[2].labels.contains(QStringLiteral("Print a copy?")));
}

// A dialog that matches no step is left alone, and the wait ends.
void TestModalDialogHelper::waitsForTheMatchingDialog()
{
    // The single step wants a QMessageBox, and the plain dialog opened here matches neither by
    // class nor by name, so only the timer closes it.
    ModalDialogHelper helper({{QStringLiteral("QMessageBox"), press(QMessageBox::Ok)}}, 300);
    QDialog* dlg = makeDialog(QStringLiteral("other"), QStringLiteral("Other"), QStringLiteral("x"), nullptr, nullptr);
    QTimer::singleShot(600, dlg, &QDialog::reject); // the test's own way out
    QCOMPARE(dlg->exec(), 0);
    // ran is false because no action ran, and finished is false because the step is still pending.
    QVERIFY(!helper.ran());
    QVERIFY(!helper.finished());
}

QTEST_MAIN(TestModalDialogHelper)
#include "tst_modaldialoghelper.moc"
