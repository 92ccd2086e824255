/*
 * Maps each user setting to a tb_config row name, a value kind and the field that holds it. Each
 * setting also carries a bit set saying when it is read or written. settingsOf builds that table
 * afresh on every call, pointing into the configuration and the two last-used path strings. load,
 * savePrefs and saveOnClose filter it by moment, and readSetting or writeSetting dispatch each
 * entry on its kind to the matching database getter or setter. saveOnClose alone follows its own
 * key order, and it ends by closing the database.
 */
#include "CUserSettings.h"

#include "CSqliteDBManager.h"
#include "CT1AppConfig.h"

#include <QDebug>
#include <vector>

namespace {

// Text and Path both read and write strings; they differ only in the isPath flag passed to the
// database, 0 or 1.
enum class Kind { Text, Path, Int, Bool };

// When a setting is read or written.
enum Moment { Load = 1, Prefs = 2, Close = 4 };

// kind must match the type that field points to, since readSetting and writeSetting cast field by
// kind alone.
struct Setting {
    const char* key;
    Kind kind;
    void* field;
    int moments;
};

// Every setting in the order it is read at start; the preference settings
// are written in the same order.
std::vector<Setting> settingsOf(CT1AppConfig& c, CString& lastOpenPath, CString& lastImportPath)
{
    // LP settings are read at start and written by the preferences dialog; LC ones are read at
    // start and written at shutdown. BKColor, with only Close, is read by load's own branch.
    // CustomizedClientLetter_Ver, with only Load, is never written here. The EFILER keys are taken
    // from MODEDEBUG as it stands when the table is built.
    const int LP = Load | Prefs;
    const int LC = Load | Close;
    return {
        {"LeftPaneSize", Kind::Text, &c.LeftPaneSize, Load | Prefs | Close},
        {"BKColor", Kind::Text, &c.BKColor, Close}, // read by its own rule
        {"FontSize", Kind::Text, &c.FontSize, LC},
        {"LeftX", Kind::Int, &c.LeftX, LC},
        {"LeftY", Kind::Int, &c.LeftY, LC},
        {"Width", Kind::Int, &c.Width, LC},
        {"Height", Kind::Int, &c.Height, LC},
        {"RetPath", Kind::Path, &c.RetPath, LP},
        {"RetPdfPath", Kind::Path, &c.RetPdfPath, LP},
        {"PdfPathSameAsRet", Kind::Int, &c.PdfPathSameAsRet, LP},
        {"CompabEnable", Kind::Int, &c.CompabEnable, LP},
        {"CompabWord", Kind::Path, &c.CompabWord, LP},
        {"LastOpenPath", Kind::Path, &lastOpenPath, LC},
        {"LastImportPath", Kind::Path, &lastImportPath, LC},
        {"BusinessName", Kind::Text, &c.BusinessName, LP},
        {"BusinessAddr", Kind::Text, &c.BusinessAddr, LP},
        {"BusinessCity", Kind::Text, &c.BusinessCity, LP},
        {"BusinessProv", Kind::Text, &c.BusinessProv, LP},
        {"BusinessPostcode", Kind::Text, &c.BusinessPostcode, LP},
        {"BusinessPhone", Kind::Text, &c.BusinessPhone, LP},
        {c.efilerNumberKey(), Kind::Text, &c.BusinessEFileNum, LP},
        {c.efilerPasswordKey(), Kind::Text, &c.BusinessEFilePassword, LP},
        {"DiscounterCode", Kind::Text, &c.DiscounterCode, LP},
        {"PreAssessment", Kind::Int, &c.PreAssessment, LP},
        {"PostAssessment", Kind::Int, &c.PostAssessment, LP},
        {"PrntClientLetter", Kind::Int, &c.PrntClientLetter, LP},
        {"SaveBackup", Kind::Int, &c.SaveBackup, LP},
        {"T1013BusiNumber", Kind::Text, &c.T1013BusiNumber, LP},
        {"T1013BusiName", Kind::Text, &c.T1013BusiName, LP},
        {"T1013GroupID", Kind::Text, &c.T1013GroupID, LP},
        {"T1013GroupName", Kind::Text, &c.T1013GroupName, LP},
        {"T1013RepID", Kind::Text, &c.T1013RepID, LP},
        {"T1013RepFirstName", Kind::Text, &c.T1013RepFirstName, LP},
        {"T1013RepLastName", Kind::Text, &c.T1013RepLastName, LP},
        {"T1013MailAddr", Kind::Text, &c.T1013MailAddr, LP},
        {"T1013Phone", Kind::Text, &c.T1013Phone, LP},
        {"T1013Fax", Kind::Text, &c.T1013Fax, LP},
        {"ShowRelMsg", Kind::Text, &c.ShowRelMsg, LP},
        {"FilingReport", Kind::Bool, &c.FilingReport, LP},
        {"CustomizedClientLetter", Kind::Bool, &c.CustomizedClientLetter, LP},
        {"CustomizedClientLetter_Ver", Kind::Int, &c.CustomizedClientLetter_Ver, Load},
        {"SealbookEmail", Kind::Text, &c.SealbookEmail, LP},
        {"SealbookPswd", Kind::Text, &c.SealbookPswd, LP},
        {"SBFromEmail", Kind::Text, &c.SBFromEmail, LP},
    };
}

// The close-time settings, in the order they are written.
const char* const kCloseOrder[] = {"LastOpenPath", "LastImportPath", "LeftPaneSize", "LeftX", "LeftY",
                                   "Width",        "Height",         "BKColor",      "FontSize"};

void readSetting(CSqliteDBManager& db, const Setting& s)
{
    // Return values are ignored: a name with no row, or a failed read, leaves the field at its
    // current value.
    switch (s.kind) {
    case Kind::Text: db.getConfigValue(s.key, *static_cast<CString*>(s.field), 0); break;
    case Kind::Path: db.getConfigValue(s.key, *static_cast<CString*>(s.field), 1); break;
    case Kind::Int: db.getConfigInt(s.key, *static_cast<int*>(s.field)); break;
    case Kind::Bool: db.getConfigBool(s.key, *static_cast<bool*>(s.field)); break;
    }
}

void writeSetting(CSqliteDBManager& db, const Setting& s)
{
    // Write failures are ignored, and the callers still return 0.
    switch (s.kind) {
    case Kind::Text: db.setConfigValue(s.key, *static_cast<CString*>(s.field), 0); break;
    case Kind::Path: db.setConfigValue(s.key, *static_cast<CString*>(s.field), 1); break;
    case Kind::Int: db.setConfigInt(s.key, *static_cast<int*>(s.field)); break;
    case Kind::Bool: db.setConfigBool(s.key, *static_cast<bool*>(s.field)); break;
    }
}

} // namespace

int CUserSettings::load(CT1AppConfig& cfg, CSqliteDBManager& db, CString& lastOpenPath, CString& lastImportPath,
                        const QRect& primaryScreen, const QRect& allScreens)
{
    for (const Setting& s : settingsOf(cfg, lastOpenPath, lastImportPath)) {
        if (s.moments & Load) {
            readSetting(db, s);
        } else if (qstrcmp(s.key, "BKColor") == 0) {
            // Only a colour written as # and six hexadecimal digits is taken.
            CString colour;
            db.getConfigValue(s.key, colour, 0);
            // Only the length is checked: any 7-character value is taken, while an absent row or
            // any other length keeps the constructor's default colour.
            if (colour.length() == 7)
                cfg.BKColor = colour;
        }
    }
    // Trimmed after reading, so spaces stored around the EFILER number or password do not reach
    // the rest of the program.
    cfg.BusinessEFileNum.Trim();
    cfg.BusinessEFilePassword.Trim();

    bool defaulted = false;
    // Example: primary screen 1920x1080, stored LeftX 20, LeftY 60, no Width row: Width becomes
    // 1880 and Height 960. With no position stored either, the size is the full screen.
    if (cfg.Width == 0 || cfg.Height == 0) {
        cfg.Width = primaryScreen.width() - 2 * cfg.LeftX;
        cfg.Height = primaryScreen.height() - 2 * cfg.LeftY;
        defaulted = true;
    }
    qInfo().noquote().nospace() << "left x: " << cfg.LeftX;
    qInfo().noquote().nospace() << "left y: " << cfg.LeftY;
    // Only the top-left corner is tested, so a window partly off every screen is kept. A defaulted
    // size always resets the position, even when the stored corner was visible.
    if (defaulted || !allScreens.contains(cfg.LeftX, cfg.LeftY)) {
        cfg.LeftX = 20;
        cfg.LeftY = 60;
    }
    qInfo().noquote() << "read leftpanel " + cfg.LeftPaneSize;
    qInfo().noquote() << "read fs " + cfg.FontSize;
    return 0;
}

int CUserSettings::savePrefs(CT1AppConfig& cfg, CSqliteDBManager& db)
{
    cfg.BusinessEFileNum.Trim();
    cfg.BusinessEFilePassword.Trim();
    CString unusedOpen, unusedImport;
    // No Prefs setting refers to the two path slots, so these dummies only fill the table and are
    // never written.
    for (const Setting& s : settingsOf(cfg, unusedOpen, unusedImport)) {
        if (s.moments & Prefs)
            writeSetting(db, s);
    }
    return 0;
}

int CUserSettings::saveOnClose(CT1AppConfig& cfg, CSqliteDBManager& db, const CString& lastOpenPath,
                               const CString& lastImportPath, const QRect* windowGeometry)
{
    qInfo("app closing");
    if (windowGeometry) {
        cfg.LeftX = windowGeometry->x();
        cfg.LeftY = windowGeometry->y();
        cfg.Width = windowGeometry->width();
        cfg.Height = windowGeometry->height();
    }
    // settingsOf takes non-const references, so the table points at these copies, not at the
    // caller's strings.
    CString openPath = lastOpenPath;
    CString importPath = lastImportPath;
    const std::vector<Setting> all = settingsOf(cfg, openPath, importPath);
    // kCloseOrder, not the table, fixes the write order; a key listed here but absent from the
    // table writes nothing. BKColor is written only here.
    for (const char* key : kCloseOrder) {
        for (const Setting& s : all) {
            if (qstrcmp(s.key, key) == 0)
                writeSetting(db, s);
        }
    }
    // The database is closed after the last write, so this must be the final settings call.
    db.closeDatabase();
    return 0;
}
