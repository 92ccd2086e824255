#pragma once

#include "CAppConfig.h"
#include "CString.h"

// The installation's configuration: the values of gr_path.ini with their
// defaults, the default folders, the hosts of the agency's and the
// e-signature service's web services, the software codes, the switches, the
// tax-data endpoints chosen by MODEDEBUG, and the user settings kept in the
// database (loaded and saved by CUserSettings).
//
// Order of use: construct -> setDefaultPaths -> readConfigFile (run folder's
// gr_path.ini, then the program folder's) -> setServerDefaults -> user
// settings.
class CT1AppConfig : public CAppConfig
{
public:
    // Number of tax-data endpoint slots (1-based in the docs; index 0 here is slot 1).
    enum { TaxDataEndpointCount = 15 };

    CT1AppConfig();
    ~CT1AppConfig() override;

    // After each file read: the debug lines of the Java paths with MODEDEBUG on.
    void afterReadConfigFile() override;

    // Sets the folders derived from the program folder and the documents
    // folder; called before the first read.
    void setDefaultPaths(const QString& appDir, const QString& docsDir);
    // Found when the program was configured: the JVM library (the default
    // JVMPATH) and the jars the print engine runs on, joined with ":".
    static QString configuredJvmLibrary();
    static QString configuredEngineLibraries();
    // File name of the print engine's jar in the program folder.
    static QString engineJarName();
    // Fills the hosts and software codes the files left empty and chooses
    // the tax-data endpoints by MODEDEBUG; called once after both reads.
    void setServerDefaults();

    // "097" while CompabEnable is on, else EfileSoftwareCode.
    CString getSoftwareCode() const;
    // An address on the maker's web site: "https://" + QuilloraWebServer
    // (the product host when empty) unless it names a scheme itself, + path.
    QString productSiteUrl(const QString& path) const;
    // The same on the federal government's site (GovWebServer).
    QString governmentSiteUrl(const QString& path) const;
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
    static const char* const governmentWebHost;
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
    CString GovWebServer; // the federal government's public site (agency service pages)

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
};
