/*
 * Shows the tax planning dialog modally on a heap copy of the household, then clears and frees the
 * copy and the dialog.
 */
#include "TaxPlanningCommand.h"

#include "DlgTaxPlanning.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"

void taxPlanningCommand(Form_Return* page)
{
    FamilyTaxData* real = page->household();
    auto* copy = new FamilyTaxData(real->mode);
    *copy = *real;
    auto* dialog = new DlgTaxPlanning(copy, page);
    dialog->exec();
    copy->Clear();
    delete dialog;
    delete copy;
}
