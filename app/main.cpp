#include "CWidgetPrompter.h"
#include "EfileServices.h"
#include "QuilloraMain.h"

int main(int argc, char** argv)
{
    installEfileServices();
    CWidgetPrompter prompter;
    return quilloraMain(argc, argv, &prompter);
}
