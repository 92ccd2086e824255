#pragma once

#include <QList>
#include <QPair>
#include <QStringList>

#include "CString.h"

// Base of the program's configuration: registries of text keys and switch
// keys (each bound to a member of the derived class) and the reader of the
// configuration file that sets them.
//
// File syntax: one "key=value" per line; blanks around key and value are
// ignored, and a value may be in double quotes. Lines that are empty, start
// with "#" or ";", or are "[section]" headers are skipped. Keys match
// registered names without regard to case; unknown keys are ignored (and
// listed in unknownKeys()). A switch takes 1/0, true/false, yes/no or on/off;
// any other text leaves it unchanged. A read sets only the keys the file
// holds, so a second file read later wins for the keys both hold.
class CAppConfig
{
public:
    CAppConfig();
    virtual ~CAppConfig();

    // Called after each file that was read; the base does nothing.
    virtual void afterReadConfigFile();

    // Binds a key to a text member / a switch member (not owned).
    void registerStringKey(const char* key, CString* value);
    void registerBoolKey(const char* key, bool* value);

    // Reads a configuration file (path as UTF-8). False when the file is
    // missing, unreadable or too large (over 1 MB); nothing is changed then.
    bool readConfigFile(const char* pathUtf8);
    bool readConfigFile(const QString& path);

    // Assigns text only when value is empty.
    static void setStringValIfNotSet(CString& value, const char* text);

    // The keys of the last file read that no registry holds.
    const QStringList& unknownKeys() const { return m_unknown; }

    // The product variant; 0 unless a derived class sets it.
    int productMode = 0;

private:
    QList<QPair<QString, CString*>> m_strings;
    QList<QPair<QString, bool*>> m_bools;
    QStringList m_unknown;
};
