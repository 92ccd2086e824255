#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

// Acts on the next modal dialog of a widget test: while it lives it watches
// for a modal widget (QApplication::activeModalWidget) and runs the action on
// the first one that appears, so a test can answer a dialog that exec()
// blocks on. Create it before the call that shows the dialog.
//
//   ModalDialogHelper h([](QWidget* dlg) { ModalDialogHelper::pressButton(dlg, QDialogButtonBox::Yes); });
//   bool yes = CYesNoContinueDlg::warnYesNoMsg(nullptr, "t", "text");
//   QVERIFY(h.ran());
class ModalDialogHelper : public QObject
{
    Q_OBJECT
public:
    explicit ModalDialogHelper(std::function<void(QWidget*)> action, int timeoutMs = 5000);

    bool ran() const { return m_ran; }
    // The title of the dialog acted on.
    QString title() const { return m_title; }

    // Presses a standard button (a QDialogButtonBox or QMessageBox value) of
    // the dialog; false when it has none.
    static bool pressButton(QWidget* dialog, int standardButton);
    // Sets the text of the dialog's first line edit; false when it has none.
    static bool setLineEditText(QWidget* dialog, const QString& text);
    // The texts of the dialog's labels, in creation order.
    static QStringList labelTexts(QWidget* dialog);

private:
    void poll();

    std::function<void(QWidget*)> m_action;
    QTimer m_timer;
    int m_left;
    bool m_ran = false;
    QString m_title;
};
