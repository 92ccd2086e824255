/*
 * Registers the four embedded resource collections and always returns 1.
 */
#include "QuilloraResources.h"

#include <QtGlobal>

int quilloraResourcesInit()
{
    Q_INIT_RESOURCE(images);
    Q_INIT_RESOURCE(net);
    Q_INIT_RESOURCE(tdd);
    Q_INIT_RESOURCE(misc);
    return 1;
}
