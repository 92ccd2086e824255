#pragma once

#include <QDialog>

class QAbstractButton;
namespace Ui {
class DlgFilingTerm;
}

// The terms-and-conditions dialog: a terms text, an optional link and an
// agreement box. exec() gives Accepted only after Ok with the box ticked;
// Ok without it does nothing; Cancel, Escape and the close button reject.
class DlgFilingTerm : public QDialog
{
    Q_OBJECT
public:
    DlgFilingTerm(int kind, QWidget* parent = nullptr);
    ~DlgFilingTerm() override;

    // The agreement sentence beside the box, the link shown as its own text
    // (none when empty), the window title and the resource holding the terms
    // HTML (an unreadable one leaves the text area empty).
    void setContent(const QString& agreement, const QString& link, const QString& title, const char* resource);

    int kind() const { return m_kind; }
    Ui::DlgFilingTerm* form() const { return ui; }

private slots:
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    int m_kind;
    Ui::DlgFilingTerm* ui;
};
