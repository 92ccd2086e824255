#pragma once

class CT1AppConfig;

// The configuration the filing documents read (software codes and dates).
// The application installs its own configuration at start; tests install
// one they filled. Without one, a configuration with its defaults serves.
class EfileSettings
{
public:
    static void setConfig(const CT1AppConfig* config);
    static const CT1AppConfig& config();
};
