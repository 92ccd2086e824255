#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// Acts on the modal dialogs of a widget test: while it lives it watches for
// a modal widget (QApplication::activeModalWidget) and runs an action on it,
// so a test can answer a dialog that exec() blocks on. Create it before the
// call that shows the dialog.
//
// With one action it acts on the first modal widget that appears:
//
//   ModalDialogHelper h([](QWidget* dlg) { ModalDialogHelper::pressButton(dlg, QDialogButtonBox::Yes); });
//   bool yes = CYesNoContinueDlg::warnYesNoMsg(nullptr, "t", "text");
//   QVERIFY(h.ran());
//
// With a script it acts on successive modal dialogs, each step waiting for a
// dialog that matches it by class name (the class or one it inherits) or by
// object name. A step never acts twice in a row on one dialog, so an action
// that opens a nested dialog is followed by the step for that dialog, and a
// later step may come back to the outer one. Every dialog acted on is
// recorded with its title and labels.
//
//   ModalDialogHelper h({{"DlgTerms", press(Yes)}, {"DlgFilingResult", press(Ok)}});
//   ... run the command ...
//   QVERIFY(h.finished());
//   QCOMPARE(h.seen()[1].title, "Filing result");
class ModalDialogHelper : public QObject
{
    Q_OBJECT
public:
    using Action = std::function<void(QWidget*)>;

    struct Step {
        QString match; // a class name or an object name; empty matches any dialog
        Action action;
    };

    // What was found on a dialog just before its step acted on it.
    struct Seen {
        QString className;
        QString objectName;
        QString title;
        QStringList labels;
    };

    explicit ModalDialogHelper(Action action, int timeoutMs = 5000);
    explicit ModalDialogHelper(const QList<Step>& script, int timeoutMs = 5000);

    // True once the first step has acted.
    bool ran() const { return !m_seen.isEmpty(); }
    // True once every step has acted.
    bool finished() const { return m_next >= m_script.size(); }
    // The title of the first dialog acted on.
    QString title() const { return m_seen.isEmpty() ? QString() : m_seen.first().title; }
    // The dialogs acted on, in order.
    const QList<Seen>& seen() const { return m_seen; }

    // True when the dialog's class (or a class it inherits) or object name is match.
    static bool matches(QWidget* dialog, const QString& match);
    // Presses a standard button (a QDialogButtonBox or QMessageBox value) of
    // the dialog; false when it has none.
    static bool pressButton(QWidget* dialog, int standardButton);
    // Clicks the dialog's push button with the object name or text; false
    // when it has none.
    static bool clickButton(QWidget* dialog, const QString& nameOrText);
    // Sets the text of the dialog's first line edit; false when it has none.
    static bool setLineEditText(QWidget* dialog, const QString& text);
    // The texts of the dialog's labels, in creation order.
    static QStringList labelTexts(QWidget* dialog);

private:
    void poll();

    QList<Step> m_script;
    int m_next = 0;
    QPointer<QWidget> m_last;
    QList<Seen> m_seen;
    QTimer m_timer;
    int m_polls; // polls each step waits for its dialog
    int m_left;
};
