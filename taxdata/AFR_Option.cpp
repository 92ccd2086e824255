/*
 * Wizard page binding the option widget and twenty-three check boxes to a DataAFR record. When the
 * page is left, the widgets are stored into the record and the option must be 0 or 1.
 */
#include "AFR_Option.h"

#include "taxdata/DataAFR.h"
#include "ui_AFR_Option.h"

#include <QButtonGroup>

AFR_Option::AFR_Option(DataAFR* record, QWidget* parent)
    : PpgWizardPage(record, nullptr, parent), ui(new Ui::AFR_Option)
{
    // "Select all tax data elements" is the choice shown first.
    record->fld_iFillOption = 0;
    ui->setupUi(this);
}

AFR_Option::~AFR_Option()
{
    delete ui;
}

bool AFR_Option::validatePage()
{
    PutDataToDoc();
    auto* d = static_cast<DataAFR*>(m_pData);
    // The unsigned cast lets only 0 and 1 pass: -1 becomes 4294967295 and fails.
    return unsigned(int(d->fld_iFillOption)) <= 1u;
}

int AFR_Option::BindDataFields()
{
    setBound(true);
    auto* d = static_cast<DataAFR*>(m_pData);
    bindObject(ui->fld_iFillOption, &d->fld_iFillOption);
    const QList<QPair<QCheckBox*, CBoolField*>> boxes = {
        {ui->fld_bT4, &d->fld_bT4},
        {ui->fld_bT4A, &d->fld_bT4A},
        {ui->fld_bT4AOAS, &d->fld_bT4AOAS},
        {ui->fld_bT4AP, &d->fld_bT4AP},
        {ui->fld_bT4E, &d->fld_bT4E},
        {ui->fld_bT4FHSA, &d->fld_bT4FHSA},
        {ui->fld_bT4RIF, &d->fld_bT4RIF},
        {ui->fld_bT1204, &d->fld_bT1204},
        {ui->fld_bT3, &d->fld_bT3},
        {ui->fld_bT5, &d->fld_bT5},
        {ui->fld_bPRPP, &d->fld_bPRPP},
        {ui->fld_bRC62, &d->fld_bRC62},
        {ui->fld_bRC210, &d->fld_bRC210},
        {ui->fld_bT5007, &d->fld_bT5007},
        {ui->fld_bT5008, &d->fld_bT5008},
        {ui->fld_bTuition, &d->fld_bTuition},
        {ui->fld_bT2202, &d->fld_bT2202},
        {ui->fld_bMBSB, &d->fld_bMBSB},
        {ui->fld_bInstalment, &d->fld_bInstalment},
        {ui->fld_bRRSPLimit, &d->fld_bRRSPLimit},
        {ui->fld_bT4RSP, &d->fld_bT4RSP},
        {ui->fld_bRRSPContribution, &d->fld_bRRSPContribution},
        {ui->fld_bHBPLLP, &d->fld_bHBPLLP},
    };
    for (const auto& box : boxes) {
        // StrongFocus lets each box take focus by Tab and by click.
        box.first->setFocusPolicy(Qt::StrongFocus);
        bindObject(box.first, box.second);
    }
    // The number of bound fields: 1 + 23 = 24.
    return 1 + boxes.size();
}
