#pragma once

#include "CString.h"

#include <QList>
#include <QPair>

// The installation's configuration: the values of gr_path.ini with their
// defaults, the default folders, the hosts of the agency's and the
// e-signature service's web services, the software codes, the switches, the
// tax-data endpoints chosen by MODEDEBUG, and the user settings kept in the
// database (loaded and saved by CUserSettings).
//
// Order of use: construct -> setDefaultPaths -> readConfigFile (run folder's
// gr_path.ini, then the program folder's) -> setServerDefaults -> user
// settings.
class CT1AppConfig
{
public:
    // Number of tax-data endpoint slots (1-based in the docs; index 0 here is slot 1).
    enum { TaxDataEndpointCount = 15 };

    CT1AppConfig();
    virtual ~CT1AppConfig();

    // Reads a key=value file (UTF-8 path): sets the registered keys it holds,
    // leaves the others, then calls afterReadConfigFile. 0, or -1 when the
    // file cannot be read (nothing changes then).
    int readConfigFile(const char* path);
    virtual void afterReadConfigFile();
    // Assigns text only when value is empty.
    void setStringValIfNotSet(CString& value, const char* text);
    // The product's edition mode; never set by this program (0 gives the
    // software codes "095").
    int productMode = 0;

    // Sets the folders derived from the program folder and the documents
    // folder; called before the first read.
    void setDefaultPaths(const QString& appDir, const QString& docsDir);
    // Fills the hosts and software codes the files left empty and chooses
    // the tax-data endpoints by MODEDEBUG; called once after both reads.
    void setServerDefaults();

    // "097" while CompabEnable is on, else EfileSoftwareCode.
    CString getSoftwareCode() const;
    // false when CompabEnable is on and CompabWord holds "[9009]"; else Netfile20.
    bool isNetfile20() const;
    // Slot 1..15 of the tax-data endpoints; empty outside the range.
    QString taxDataEndpoint(int slot) const;

    // The EFILER number and password keys of tb_config for the current MODEDEBUG.
    const char* efilerNumberKey() const;
    const char* efilerPasswordKey() const;

    // Hosts of the outside services.
    static const char* const agencyProductionHost;
    static const char* const agencyCertTestHost;
    static const char* const agencySignInHost;
    static const char* const sealbookProductionHost;
    static const char* const sealbookTestHost;
    static const char* const productWebHost;
    static const char* const productDomain;
    static const char* const sealbookName;

    // --- gr_path.ini text keys ---
    // (registered by the constructor in this order)
    CString NetfileSoftwareCode;
    CString NetfileSoftwareDate;
    CString EfileSoftwareCode;
    CString EfileSoftwareDate;
    CString SealbookServer;
    CString QuilloraWebServer;
    CString URL_SEND_RETURN_FILE;
    CString URL_SEND_COMMENT;
    CString LeftPaneSize; // also a user setting
    CString PDFPATH;
    CString XMLPATH;
    CString BFORM_XMLPATH;
    CString HTMLPATH;
    CString EFILEXML_TEMPLATE_PATH;
    CString JAVACLASSPATH;
    CString JAVAPROJPATH;
    CString JVMPATH;
    CString EOLSERVER;
    CString NETFILESERVER;
    CString T1013SERVER;
    CString TDDDataFile;

    // --- gr_path.ini switches ---
    bool PrintLogo = true;
    bool PrintHeader = true;
    bool PrintTailer = true;
    bool FullLog = false;
    bool Netfile20 = true;
    bool Allow2nd = false;
    bool MODEDEBUG = false;
    bool NoWarningMsg = false;
    bool EnableGenPrint = false;
    bool OverwriteStatus = false;

    // --- without a key ---
    CString installRoot;
    CString noaPath;
    const char* taxDataEndpoints[TaxDataEndpointCount] = {};

    // --- user settings (tb_config) ---
    CString BKColor;
    CString FontSize;
    int LeftX = 0;
    int LeftY = 0;
    int Width = 0;
    int Height = 0;
    CString RetPath;
    CString RetPdfPath;
    int PdfPathSameAsRet = 0;
    int CompabEnable = 0;
    CString CompabWord;
    CString BusinessName;
    CString BusinessAddr;
    CString BusinessCity;
    CString BusinessProv;
    CString BusinessPostcode;
    CString BusinessPhone;
    CString BusinessEFileNum;
    CString BusinessEFilePassword;
    CString DiscounterCode;
    int PreAssessment = -1;
    int PostAssessment = -1;
    int PrntClientLetter = 0;
    int SaveBackup = 0;
    CString T1013BusiNumber;
    CString T1013BusiName;
    CString T1013GroupID;
    CString T1013GroupName;
    CString T1013RepID;
    CString T1013RepFirstName;
    CString T1013RepLastName;
    CString T1013MailAddr;
    CString T1013Phone;
    CString T1013Fax;
    CString ShowRelMsg;
    bool FilingReport = false;
    bool CustomizedClientLetter = false;
    int CustomizedClientLetter_Ver = 0;
    CString SealbookEmail;
    CString SealbookPswd;
    CString SBFromEmail;

private:
    void registerStringKey(const char* key, CString* value);
    void registerBoolKey(const char* key, bool* value);

    QList<QPair<QByteArray, CString*>> stringKeys;
    QList<QPair<QByteArray, bool*>> boolKeys;
};
