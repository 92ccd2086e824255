#pragma once

#include <QByteArray>
#include <QDialog>
#include <QList>

class QLineEdit;

namespace Ui {
class DlgTDDEnterSin;
}

// Asks for the S.I.N.s of up to ten taxpayers of a download. OK keeps the
// dialog open on the first invalid entry; accepted, the caller's list holds
// the valid S.I.N.s in the order of the fields (duplicates kept).
class DlgTDDEnterSin : public QDialog
{
    Q_OBJECT

public:
    DlgTDDEnterSin(QList<QByteArray>* sins, QWidget* parent = nullptr);
    ~DlgTDDEnterSin() override;

    void accept() override;
    // The ten fields, in order.
    const QList<QLineEdit*>& sinEdits() const { return edits; }

private:
    Ui::DlgTDDEnterSin* ui;
    QList<QLineEdit*> edits;
    QList<QByteArray>* sinList;
};
