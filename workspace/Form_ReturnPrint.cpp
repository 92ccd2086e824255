// The workspace's print and e-signature commands; the print library fills
// them through installPrintCommands.

#include "Form_Return.h"
#include "WorkspaceHooks.h"

void Form_Return::printWithOptions()
{
    printCommands().printWithOptions(this);
}

void Form_Return::sendFormForESignature(int formType)
{
    printCommands().sendFormForESignature(this, formType);
}

void Form_Return::queryESignatureStatus(int formType)
{
    printCommands().queryESignatureStatus(this, formType);
}

int Form_Return::sendFilingRecord(int formType, bool accepted, const QString& confirmation, const QString& message)
{
    return printCommands().sendFilingRecord(this, formType, accepted, confirmation, message);
}
