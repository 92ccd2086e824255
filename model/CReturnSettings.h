#pragma once

#include <QString>

class IndividualTaxData;
class MyDataStream;
#include <QtContainerFwd>

// The settings and process-wide values the return data model reads, kept in
// memory. The application fills them at start (preparer settings from the user
// settings, the debug switch from the configuration file, the edition);
// tests set them directly.
class CReturnSettings
{
public:
    // User settings by key (BusinessName, BusinessAddr, BusinessCity,
    // BusinessProv, BusinessPostcode, BusinessPhone, BusinessEFileNum,
    // BusinessEFileNumDbg, DiscounterCode, PreAssessment, PostAssessment).
    static QString value(const QString& key);
    static void setValue(const QString& key, const QString& value);
    static void clearValues();

    // The preparer's EFILER number: the setting of the key the application
    // publishes it under, BusinessEFileNumDbg while MODEDEBUG is on.
    static QString efilerNumber();
    // The EFILER password: BusinessEFilePassword, BusinessEFilePasswordDbg under MODEDEBUG.
    static QString efilerPassword();

    // The configuration switch MODEDEBUG.
    static bool debugMode();
    static void setDebugMode(bool on);

    // The edition: 1 EFILE, 2 NETFILE.
    static int edition();
    static void setEdition(int edition);

    // Wait cursor around long operations; the application installs the pair.
    using WaitCursorFn = void (*)(bool begin);
    static void setWaitCursorHook(WaitCursorFn fn);
    static void beginWaitCursor();
    static void endWaitCursor();
    // The wait cursor for as long as it lives: every layer's one helper.
    class WaitCursorScope
    {
    public:
        WaitCursorScope() { beginWaitCursor(); }
        ~WaitCursorScope() { endWaitCursor(); }
        WaitCursorScope(const WaitCursorScope&) = delete;
        WaitCursorScope& operator=(const WaitCursorScope&) = delete;
    };

    // The form types that a person's slips make necessary (the slip totals of
    // the calculation library). The calculation library installs it; without
    // it no form is required by slips.
    using RequiredFormsFn = void (*)(IndividualTaxData& person, QSet<int>& formTypes);
    static void setRequiredFormsHook(RequiredFormsFn fn);
    static RequiredFormsFn requiredFormsHook();

    // The barcode archive of a person record (the electronic filing library
    // installs it when the program starts); without it a save writes an
    // archive without pages.
    using BarcodeArchiveFn = void (*)(IndividualTaxData& person, MyDataStream& ar);
    static void setBarcodeArchiveHook(BarcodeArchiveFn fn);
    static BarcodeArchiveFn barcodeArchiveHook();
};
