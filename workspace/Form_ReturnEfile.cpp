// The workspace's electronic-filing commands; the filing library fills them
// through installEfileCommands.

#include "Form_Return.h"
#include "WorkspaceHooks.h"

// This method and every other method in this file pass this page to the same-named entry of the
// table that efileCommands returns. Any result comes back unchanged, and no work is done here.
void Form_Return::fileReturnOnline()
{
    efileCommands().fileReturnOnline(this);
}

void Form_Return::fileT1135Online()
{
    efileCommands().fileT1135Online(this);
}

void Form_Return::submitPadOnline()
{
    efileCommands().submitPadOnline(this);
}

void Form_Return::fileT1013Online()
{
    efileCommands().fileT1013Online(this);
}

void Form_Return::setReturnForReFile(unsigned char unused)
{
    // The byte is passed through as it is.
    efileCommands().setReturnForReFile(this, unused);
}

int Form_Return::unsetReturnForReFile()
{
    return efileCommands().unsetReturnForReFile(this);
}

bool Form_Return::checkRefileBankruptcy()
{
    return efileCommands().checkRefileBankruptcy(this);
}
