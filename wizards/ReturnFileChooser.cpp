/*
 * Sends the wizards' open-file prompt through a swappable function pointer whose default is the
 * static QFileDialog::getOpenFileName.
 */
#include "ReturnFileChooser.h"

#include <QFileDialog>

namespace {
QString openFileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    // No selected-filter output is asked for, and default options are used.
    return QFileDialog::getOpenFileName(parent, caption, folder, filter, nullptr, QFileDialog::Options());
}

ReturnFileChooserFn chooser = &openFileDialog;
} // namespace

void setReturnFileChooser(ReturnFileChooserFn fn)
{
    chooser = fn ? fn : &openFileDialog;
}

QString chooseReturnFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    return chooser(parent, caption, folder, filter);
}
