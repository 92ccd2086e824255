/*
 * Returns the filing configuration in this order: the installed one, then the application
 * object's, then a static copy with server defaults that is built on first use and kept for the
 * life of the process.
 */
#include "EfileSettings.h"

#include <CT1AppConfig.h>
#include <TabWndApp.h>

namespace {
const CT1AppConfig* installed = nullptr;
}

void EfileSettings::setConfig(const CT1AppConfig* config)
{
    installed = config;
}

const CT1AppConfig& EfileSettings::config()
{
    if (installed)
        return *installed;
    if (const TabWndApp* app = TabWndApp::instance())
        return app->config;
    static const CT1AppConfig defaults = [] {
        CT1AppConfig c;
        c.setServerDefaults();
        return c;
    }();
    return defaults;
}
