/*
 * Polls every 10 ms for the active modal widget and, when it matches the current script step and
 * is not the widget acted on last, records it and schedules that step's action. Steps run strictly
 * in order through m_next, and polling stops once the script is done or a step uses up its poll
 * budget.
 */
#include "ModalDialogHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

ModalDialogHelper::ModalDialogHelper(Action action, int timeoutMs)
    : ModalDialogHelper(QList<Step>{Step{QString(), std::move(action)}}, timeoutMs)
{
}

// The timeout becomes 10 ms polls, at least one: 5000 ms gives 500 polls and 5 ms gives 1.
ModalDialogHelper::ModalDialogHelper(const QList<Step>& script, int timeoutMs)
    : m_script(script), m_polls(qMax(1, timeoutMs / 10)), m_left(m_polls)
{
    connect(&m_timer, &QTimer::timeout, this, &ModalDialogHelper::poll);
    m_timer.start(10);
}

void ModalDialogHelper::poll()
{
    if (finished()) {
        m_timer.stop();
        return;
    }
    QWidget* w = QApplication::activeModalWidget();
    // A step never fires on the widget acted on last, so a dialog left open after its action must
    // give way to a new one.
    if (!w || w == m_last || !matches(w, m_script[m_next].match)) {
        // The wait for each step starts again once the previous one has acted.
        if (--m_left <= 0)
            m_timer.stop();
        return;
    }
    // Recorded before the action runs, so the labels are those the dialog showed before being
    // answered.
    m_seen.append(Seen{QString::fromLatin1(w->metaObject()->className()), w->objectName(), w->windowTitle(),
                       labelTexts(w)});
    m_last = w;
    m_left = m_polls;
    const Action action = m_script[m_next++].action;
    // The action runs from the event loop, not from this timer's slot, so that
    // a nested dialog it opens is still watched.
    QPointer<QWidget> target(w);
    QTimer::singleShot(0, this, [action, target] {
        if (target && action)
            action(target);
    });
}

bool ModalDialogHelper::matches(QWidget* dialog, const QString& match)
{
    if (match.isEmpty())
        return true;
    if (dialog->objectName() == match)
        return true;
    // inherits walks the meta-object class chain, so "QDialog" matches any dialog class derived
    // from it.
    return dialog->inherits(match.toLatin1().constData());
}

bool ModalDialogHelper::pressButton(QWidget* dialog, int standardButton)
{
    // A QMessageBox is asked directly; any other dialog is searched for QDialogButtonBox children,
    // and the first box with the button wins.
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        if (QAbstractButton* b = box->button(QMessageBox::StandardButton(standardButton))) {
            b->click();
            return true;
        }
        return false;
    }
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>()) {
        if (QAbstractButton* b = box->button(QDialogButtonBox::StandardButton(standardButton))) {
            b->click();
            return true;
        }
    }
    return false;
}

bool ModalDialogHelper::clickButton(QWidget* dialog, const QString& nameOrText)
{
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
        // Mnemonic ampersands are removed first, so "&Save" matches "Save"; the first match among
        // all descendants is clicked.
        if (b->objectName() == nameOrText || b->text().remove(QLatin1Char('&')) == nameOrText) {
            b->click();
            return true;
        }
    }
    return false;
}

bool ModalDialogHelper::setLineEditText(QWidget* dialog, const QString& text)
{
    const auto edits = dialog->findChildren<QLineEdit*>();
    if (edits.isEmpty())
        return false;
    // The first edit in findChildren order, which searches descendants recursively.
    edits.first()->setText(text);
    return true;
}

QStringList ModalDialogHelper::labelTexts(QWidget* dialog)
{
    QStringList out;
    for (QLabel* l : dialog->findChildren<QLabel*>())
        out << l->text();
    return out;
}
