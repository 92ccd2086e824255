#pragma once

class QString;
class QWidget;

// The open-file dialog of the wizards' commands: (parent, caption, start
// folder, filter) -> the chosen path, empty when cancelled. The static
// QFileDialog::getOpenFileName by default; tests answer it, null restores
// the real dialog.
using ReturnFileChooserFn = QString (*)(QWidget* parent, const QString& caption, const QString& folder,
                                        const QString& filter);
void setReturnFileChooser(ReturnFileChooserFn fn);
QString chooseReturnFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
