#include "ModalDialogHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

ModalDialogHelper::ModalDialogHelper(std::function<void(QWidget*)> action, int timeoutMs)
    : m_action(std::move(action)), m_left(timeoutMs / 10)
{
    connect(&m_timer, &QTimer::timeout, this, &ModalDialogHelper::poll);
    m_timer.start(10);
}

void ModalDialogHelper::poll()
{
    QWidget* w = QApplication::activeModalWidget();
    if (!w) {
        if (--m_left <= 0)
            m_timer.stop();
        return;
    }
    m_timer.stop();
    m_ran = true;
    m_title = w->windowTitle();
    m_action(w);
}

bool ModalDialogHelper::pressButton(QWidget* dialog, int standardButton)
{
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

bool ModalDialogHelper::setLineEditText(QWidget* dialog, const QString& text)
{
    const auto edits = dialog->findChildren<QLineEdit*>();
    if (edits.isEmpty())
        return false;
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
