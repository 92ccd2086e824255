#pragma once

class CT1AppConfig;

// The configuration the filing documents read (software codes and dates):
// the one installed (tests install one they filled), else the application
// object's, else (batch mode, tests) a configuration with its defaults.
class EfileSettings
{
public:
    static void setConfig(const CT1AppConfig* config);
    static const CT1AppConfig& config();
};
