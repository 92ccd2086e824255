#pragma once

#include <QRect>

class CString;
class CSqliteDBManager;
class CT1AppConfig;

// The user settings: name/value rows of tb_config held, while the program
// runs, in the configuration object (and the two last-used paths in the
// application object). The application object calls
//   load()        once at start, after both gr_path.ini reads;
//   savePrefs()   when the preferences dialog applies its changes;
//   saveOnClose() once at shutdown, which also closes the database.
class CUserSettings
{
public:
    // Reads every setting (a name without a row keeps its default), then
    // applies the geometry rules: a size never saved becomes the primary
    // screen's size less twice the position, and a defaulted geometry or a
    // position outside allScreens moves the window to (20, 60). Returns 0.
    static int load(CT1AppConfig& cfg, CSqliteDBManager& db, CString& lastOpenPath, CString& lastImportPath,
                    const QRect& primaryScreen, const QRect& allScreens);
    // Trims the EFILER number and password, then writes the preference
    // settings. Returns 0.
    static int savePrefs(CT1AppConfig& cfg, CSqliteDBManager& db);
    // Takes the window's geometry (frame excluded) when given, writes the
    // close-time settings and closes the database. Returns 0.
    static int saveOnClose(CT1AppConfig& cfg, CSqliteDBManager& db, const CString& lastOpenPath,
                           const CString& lastImportPath, const QRect* windowGeometry);
};
