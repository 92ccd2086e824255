#include "CWidgetPrompter.h"
#include "QuilloraMain.h"

int main(int argc, char** argv)
{
    CWidgetPrompter prompter;
    return quilloraMain(argc, argv, &prompter);
}
