/*
 * Hosts wizard pages: on a PpgWizardPage's first showing it binds the page's fields and loads its
 * record, later showings skip this so edits stay, then QWizard initialises the page.
 */
#include "WizardBase.h"

#include "PpgWizardPage.h"

WizardBase::WizardBase(QWidget* parent, const QString& title) : QWizard(parent)
{
    setWindowTitle(title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

WizardBase::~WizardBase() = default;

void WizardBase::initUI(int width, int height)
{
    resize(width, height);
}

void WizardBase::initializePage(int id)
{
    if (auto* p = qobject_cast<PpgWizardPage*>(page(id))) {
        if (!p->isBound()) {
            p->BindDataFields();
            p->GetDataFromDoc();
        }
    }
    QWizard::initializePage(id);
}
