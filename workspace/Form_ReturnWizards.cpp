// The workspace's wizard and planning commands; the wizards library fills
// them through installWizardCommands.

#include "Form_Return.h"
#include "WorkspaceHooks.h"

void Form_Return::changeTaxProvince()
{
    wizardCommands().changeTaxProvince(this);
}

void Form_Return::optimizeReturn()
{
    wizardCommands().optimizeReturn(this);
}

void Form_Return::taxPlanning()
{
    wizardCommands().taxPlanning(this);
}
