/*
 * Dialog that fills its ten S.I.N. fields from the caller's list and, on OK, rebuilds that list
 * from the non-empty fields that pass CheckSIN.
 */
#include "DlgTDDEnterSin.h"
#include "ui_DlgTDDEnterSin.h"

#include <AppGlobals.h>
#include <TypeTables.h>

DlgTDDEnterSin::DlgTDDEnterSin(QList<QByteArray>* sins, QWidget* parent)
    : QDialog(parent), ui(new Ui::DlgTDDEnterSin), sinList(sins)
{
    ui->setupUi(this);
    edits = {ui->edtSin01, ui->edtSin02, ui->edtSin03, ui->edtSin04, ui->edtSin05,
             ui->edtSin06, ui->edtSin07, ui->edtSin08, ui->edtSin09, ui->edtSin10};
    // Entries past the tenth are not shown; a null list leaves every field empty.
    if (sinList)
        for (int i = 0; i < sinList->size() && i < edits.size(); ++i)
            edits[i]->setText(QString::fromUtf8(sinList->at(i)));
}

DlgTDDEnterSin::~DlgTDDEnterSin()
{
    delete ui;
}

void DlgTDDEnterSin::accept()
{
    // The list is cleared before checking, so after an invalid entry it holds only the valid
    // S.I.N.s before it while the dialog stays open.
    if (sinList)
        sinList->clear();
    for (QLineEdit* edit : edits) {
        const QString text = edit->text();
        if (text.isEmpty())
            continue;
        const QByteArray bytes = text.toUtf8();
        if (!CheckSIN(bytes.constData())) {
            appMsgInformation(QStringLiteral("The S.I.N (%1) entered is invalid!").arg(text), this);
            return;
        }
        if (sinList)
            sinList->append(bytes);
    }
    QDialog::accept();
}
