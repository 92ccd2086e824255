/*
 * Sets the dialog title and drops the window's context-help button.
 */
#include "BaseDialog.h"

BaseDialog::BaseDialog(const QString& title, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

BaseDialog::~BaseDialog() = default;
