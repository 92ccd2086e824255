/*
 * Saves each variable in kVars, or notes it as unset, then points HOME and the XDG folders below a
 * fresh temporary directory and turns on QStandardPaths' test mode; the destructor puts the saved
 * values back and unsets the others.
 */
#include "TempHome.h"

#include <QDir>
#include <QStandardPaths>

namespace {
const char* const kVars[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"};
}

TempHome::TempHome()
{
    for (const char* var : kVars) {
        if (qEnvironmentVariableIsSet(var))
            m_saved.append({QByteArray(var), qgetenv(var)});
        else
            m_unset.append(QByteArray(var));
    }
    const QString home = m_dir.path();
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/.cache")).toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (home + QStringLiteral("/Documents")).toLocal8Bit());
    QDir(home).mkpath(QStringLiteral("Documents"));
    QStandardPaths::setTestModeEnabled(true);
}

TempHome::~TempHome()
{
    // m_dir is destroyed after this body runs, so the environment is restored before the temporary
    // folder is removed.
    for (const auto& kv : m_saved)
        qputenv(kv.first.constData(), kv.second);
    for (const QByteArray& var : m_unset)
        qunsetenv(var.constData());
}
