/*
 * Keeps the settings values, the debug switch, the edition and three hooks in one process-wide
 * State that every static member reads and writes through state().
 */
#include "CReturnSettings.h"

#include <QHash>
#include <QSet>

namespace {
struct State
{
    QHash<QString, QString> values;
    bool debug = false;
    int edition = 1;
    CReturnSettings::WaitCursorFn waitCursor = nullptr;
    CReturnSettings::RequiredFormsFn requiredForms = nullptr;
    CReturnSettings::BarcodeArchiveFn barcodeArchive = nullptr;
};

State& state()
{
    // Built on first use and shared by all callers; the edition starts at 1 and every hook starts
    // null.
    static State s;
    return s;
}
}

QString CReturnSettings::value(const QString& key)
{
    // A key that was never set reads as an empty string.
    return state().values.value(key);
}

void CReturnSettings::setValue(const QString& key, const QString& value)
{
    // insert replaces any value already stored under the key.
    state().values.insert(key, value);
}

void CReturnSettings::clearValues()
{
    state().values.clear();
}

QString CReturnSettings::efilerNumber()
{
    // The key is chosen from the debug switch at each call, so turning the switch changes the
    // number returned without touching the stored values.
    return value(debugMode() ? QStringLiteral("BusinessEFileNumDbg") : QStringLiteral("BusinessEFileNum"));
}

QString CReturnSettings::efilerPassword()
{
    return value(debugMode() ? QStringLiteral("BusinessEFilePasswordDbg") : QStringLiteral("BusinessEFilePassword"));
}

bool CReturnSettings::debugMode()
{
    return state().debug;
}

void CReturnSettings::setDebugMode(bool on)
{
    state().debug = on;
}

int CReturnSettings::edition()
{
    return state().edition;
}

void CReturnSettings::setEdition(int edition)
{
    state().edition = edition;
}

void CReturnSettings::setWaitCursorHook(WaitCursorFn fn)
{
    state().waitCursor = fn;
}

void CReturnSettings::beginWaitCursor()
{
    // Without an installed hook, the wait cursor calls do nothing.
    if (state().waitCursor)
        state().waitCursor(true);
}

void CReturnSettings::endWaitCursor()
{
    if (state().waitCursor)
        state().waitCursor(false);
}

void CReturnSettings::setRequiredFormsHook(RequiredFormsFn fn)
{
    state().requiredForms = fn;
}

CReturnSettings::RequiredFormsFn CReturnSettings::requiredFormsHook()
{
    return state().requiredForms;
}

void CReturnSettings::setBarcodeArchiveHook(BarcodeArchiveFn fn)
{
    state().barcodeArchive = fn;
}

CReturnSettings::BarcodeArchiveFn CReturnSettings::barcodeArchiveHook()
{
    return state().barcodeArchive;
}
