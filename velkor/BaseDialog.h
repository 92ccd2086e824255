#pragma once

#include <QDialog>

// Base of the program's dialogs: the title, no context-help button.
class BaseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BaseDialog(const QString& title, QWidget* parent = nullptr);
    ~BaseDialog() override;
};
