/*
 * Supplies the configuration's built-in values: service host names, two fixed tables of tax-data
 * endpoint slots, and the constructor's defaults. The constructor sets a few defaults, then
 * registers each text and switch field with the base class under its gr_path.ini key.
 * setDefaultPaths derives folders from the program and documents folders before any read.
 * setServerDefaults runs after both reads: it fills only the hosts and codes left empty, and
 * copies the endpoint table chosen by MODEDEBUG. The getters then build site addresses, pick the
 * software code and name the tb_config rows from the current settings.
 */
#include "CT1AppConfig.h"

#include <QDebug>
#include <QDir>

// The agency hosts are macros, not constants, so the endpoint tables below can splice them into
// string literals at compile time, as in the sign-in script address.
#define QUILLORA_AGENCY_PRODUCTION_HOST "apps.cra-arc.gc.ca"
#define QUILLORA_AGENCY_CERTTEST_HOST "apps.cert.cra-arc.gc.ca"
#define QUILLORA_AGENCY_SIGNIN_HOST "signin.cra-arc.gc.ca"

const char* const CT1AppConfig::agencyProductionHost = QUILLORA_AGENCY_PRODUCTION_HOST;
const char* const CT1AppConfig::agencyCertTestHost = QUILLORA_AGENCY_CERTTEST_HOST;
const char* const CT1AppConfig::agencySignInHost = QUILLORA_AGENCY_SIGNIN_HOST;
const char* const CT1AppConfig::sealbookProductionHost = "api.sealbook.ca";
const char* const CT1AppConfig::sealbookTestHost = "sandbox.sealbook.ca";
const char* const CT1AppConfig::productWebHost = "www.quillora.ca";
const char* const CT1AppConfig::governmentWebHost = "www.canada.ca";
const char* const CT1AppConfig::productDomain = "quillora.ca";
const char* const CT1AppConfig::sealbookName = "Sealbook";

namespace {

// The tax-data web-service endpoints, production and certification test.
// Slots 1 to 8 are the service credentials (four, each twice).
const char* const kProductionEndpoints[CT1AppConfig::TaxDataEndpointCount] = {
    "Vn3JpXe7KbWq2TzRm9LcHa6SyFd4NgUk",
    "Zt4KwPa9XcLm6RvBn2QjHs8DfYe5GuTi",
    "Hb5nXq8WtZr2MvKc7PjLd4SgFy9AeUo3",
    "Qm7rTz2KpWc9LxVb4HsNd8JfYg3RkEu6",
    "Vn3JpXe7KbWq2TzRm9LcHa6SyFd4NgUk",
    "Zt4KwPa9XcLm6RvBn2QjHs8DfYe5GuTi",
    "Hb5nXq8WtZr2MvKc7PjLd4SgFy9AeUo3",
    "Qm7rTz2KpWc9LxVb4HsNd8JfYg3RkEu6",
    QUILLORA_AGENCY_PRODUCTION_HOST,
    "/ebci/awsc/tdd/ws/",
    "/TaxDataDeliveryService",
    "/NoticeOfAssessmentService",
    QUILLORA_AGENCY_SIGNIN_HOST,
    "/gol-ged/awsc/tdd/auth/start",
    "https://" QUILLORA_AGENCY_SIGNIN_HOST "/gol-ged/awsc/tdd/auth/pub/js/cra.js",
};
// Same slot layout as the production table: slot 9 the host, 10 to 12 the service paths, 13 to 15
// the sign-in host, start path and script address. setServerDefaults copies this table instead of
// the production one when MODEDEBUG is on.
const char* const kCertTestEndpoints[CT1AppConfig::TaxDataEndpointCount] = {
    "Dm9ZpKt5XwLc3RnVb8QhJs6GyTf2WeNa",
    "Ry2NcWk9PtXm5LbQz7HvGs4JdFe8TaKo",
    "Gx6TqLp4WnRb8ZcVm3KsJd7HyEa2NfUw",
    "Pk8WmZc3RtNx7HbLq5JvDs2YgFa9KeTu",
    "Dm9ZpKt5XwLc3RnVb8QhJs6GyTf2WeNa",
    "Ry2NcWk9PtXm5LbQz7HvGs4JdFe8TaKo",
    "Gx6TqLp4WnRb8ZcVm3KsJd7HyEa2NfUw",
    "Pk8WmZc3RtNx7HbLq5JvDs2YgFa9KeTu",
    QUILLORA_AGENCY_CERTTEST_HOST,
    "/ebci/awsc/tdd/ws/",
    "/CertTestDeliveryService",
    "/CertTestNOAService",
    QUILLORA_AGENCY_CERTTEST_HOST,
    "/ebci/awsc/tdd/certtest/auth/start",
    "https://" QUILLORA_AGENCY_CERTTEST_HOST "/ebci/awsc/tdd/certtest/pub/js/cra.js",
};

} // namespace

CT1AppConfig::CT1AppConfig()
{
    // These values are in place before any file is read. Keys given no default here keep the
    // header's initial value until setDefaultPaths, setServerDefaults, a read or the user settings
    // set them.
    NetfileSoftwareDate = "2026-02-19";
    EfileSoftwareDate = "2026-02-19";
    QuilloraWebServer = productWebHost;
    URL_SEND_RETURN_FILE = "/fileupload.php";
    URL_SEND_COMMENT = "/commentupload.php";
    LeftPaneSize = "270";
    BKColor = "#d0f1ff";
    FontSize = "12";

    // Each row pairs a key with the address of the field it fills, listed in the header's
    // declaration order. A new text key needs its field and one row here.
    struct TextKey {
        const char* name;
        CString* value;
    };
    const TextKey texts[] = {
        {"NetfileSoftwareCode", &NetfileSoftwareCode},
        {"NetfileSoftwareDate", &NetfileSoftwareDate},
        {"EfileSoftwareCode", &EfileSoftwareCode},
        {"EfileSoftwareDate", &EfileSoftwareDate},
        {"SealbookServer", &SealbookServer},
        {"QuilloraWebServer", &QuilloraWebServer},
        {"URL_SEND_RETURN_FILE", &URL_SEND_RETURN_FILE},
        {"URL_SEND_COMMENT", &URL_SEND_COMMENT},
        {"LeftPaneSize", &LeftPaneSize},
        {"PDFPATH", &PDFPATH},
        {"XMLPATH", &XMLPATH},
        {"BFORM_XMLPATH", &BFORM_XMLPATH},
        {"HTMLPATH", &HTMLPATH},
        {"EFILEXML_TEMPLATE_PATH", &EFILEXML_TEMPLATE_PATH},
        {"JAVACLASSPATH", &JAVACLASSPATH},
        {"JAVAPROJPATH", &JAVAPROJPATH},
        {"JVMPATH", &JVMPATH},
        {"EOLSERVER", &EOLSERVER},
        {"NETFILESERVER", &NETFILESERVER},
        {"T1013SERVER", &T1013SERVER},
        {"TDDDataFile", &TDDDataFile},
        {"GovWebServer", &GovWebServer},
    };
    for (const TextKey& k : texts)
        registerStringKey(k.name, k.value);

    // The switches' defaults come from the header's in-class initializers, not from this
    // constructor.
    struct SwitchKey {
        const char* name;
        bool* value;
    };
    const SwitchKey switches[] = {
        {"PrintLogo", &PrintLogo},       {"PrintHeader", &PrintHeader},   {"PrintTailer", &PrintTailer},
        {"FullLog", &FullLog},           {"Netfile20", &Netfile20},       {"Allow2nd", &Allow2nd},
        {"MODEDEBUG", &MODEDEBUG},       {"NoWarningMsg", &NoWarningMsg}, {"EnableGenPrint", &EnableGenPrint},
        {"OverwriteStatus", &OverwriteStatus},
    };
    for (const SwitchKey& k : switches)
        registerBoolKey(k.name, k.value);
}

CT1AppConfig::~CT1AppConfig() = default;

void CT1AppConfig::afterReadConfigFile()
{
    // The base class's step runs first. The Java paths are then logged only when MODEDEBUG is on,
    // a value the read just made may have changed.
    CAppConfig::afterReadConfigFile();
    if (MODEDEBUG) {
        qInfo().noquote() << "jclass path " + JAVACLASSPATH;
        qInfo().noquote() << "jpdf path " + PDFPATH;
        qInfo().noquote() << "jxml path " + XMLPATH;
    }
}

#ifndef QUILLORA_JVM_LIBRARY
// Build settings may define these three. Without them the JVM library and the extra library
// classpath are empty, and the jar name falls back to the literal below.
#define QUILLORA_JVM_LIBRARY ""
#endif
#ifndef QUILLORA_ENGINE_LIB_CLASSPATH
#define QUILLORA_ENGINE_LIB_CLASSPATH ""
#endif
#ifndef QUILLORA_ENGINE_JAR
#define QUILLORA_ENGINE_JAR "quillora-print.jar"
#endif

QString CT1AppConfig::configuredJvmLibrary()
{
    return QString::fromUtf8(QUILLORA_JVM_LIBRARY);
}

QString CT1AppConfig::configuredEngineLibraries()
{
    return QString::fromUtf8(QUILLORA_ENGINE_LIB_CLASSPATH);
}

QString CT1AppConfig::engineJarName()
{
    return QString::fromUtf8(QUILLORA_ENGINE_JAR);
}

void CT1AppConfig::setDefaultPaths(const QString& appDir, const QString& docsDir)
{
    HTMLPATH = appDir + QStringLiteral("/help");
    EFILEXML_TEMPLATE_PATH = appDir + QStringLiteral("/bin");
    BFORM_XMLPATH = appDir + QStringLiteral("/BFormxml");

    // Example: appDir "/opt/q/bin" cleans to "/opt/q", so PDFPATH becomes "/opt/q/pdf". The three
    // paths above keep forward slashes, while these use native separators.
    installRoot = QDir::toNativeSeparators(QDir::cleanPath(appDir + QStringLiteral("/../")));
    const QChar sep = QDir::separator();
    PDFPATH = installRoot + sep + QStringLiteral("pdf");
    XMLPATH = installRoot + sep + QStringLiteral("xml");
    // The engine jar beside the program, then the library jars found when
    // the program was configured.
    JAVACLASSPATH = appDir + QLatin1Char('/') + engineJarName();
    // The libraries are appended only when some were configured, so an empty list leaves no
    // trailing ":". Example: "<appDir>/<jar>:/usr/lib/a.jar".
    if (!configuredEngineLibraries().isEmpty())
        JAVACLASSPATH = JAVACLASSPATH + QLatin1Char(':') + configuredEngineLibraries();
    JVMPATH = configuredJvmLibrary();

    // Returns and their PDFs both default to "<docs>/data", with notices in its "noa1" subfolder.
    // load may later replace these and the two flags below with stored rows.
    RetPath = QDir::toNativeSeparators(docsDir + QStringLiteral("/data"));
    RetPdfPath = RetPath;
    noaPath = QDir::toNativeSeparators(docsDir + QStringLiteral("/data") + QStringLiteral("/noa1"));
    PdfPathSameAsRet = 0;
    CompabEnable = 0;
}

void CT1AppConfig::setServerDefaults()
{
    // Hosts given in gr_path.ini stay, with MODEDEBUG on or off.
    for (CString* host : {&NETFILESERVER, &EOLSERVER, &T1013SERVER})
        setStringValIfNotSet(*host, MODEDEBUG ? agencyCertTestHost : agencyProductionHost);
    setStringValIfNotSet(GovWebServer, governmentWebHost);
    setStringValIfNotSet(SealbookServer,
                         (QByteArray("https://") + (MODEDEBUG ? sealbookTestHost : sealbookProductionHost)).constData());

    // productMode 1 or 2 gives "097", any other value "095". The same code fills both software
    // codes unless a file set one.
    const char* code = (productMode == 1 || productMode == 2) ? "097" : "095";
    setStringValIfNotSet(NetfileSoftwareCode, code);
    setStringValIfNotSet(EfileSoftwareCode, code);

    // Unlike the hosts, the endpoints are always overwritten, by pointers to the static strings
    // above. Calling this before the reads would pick the table from MODEDEBUG's default.
    const char* const* table = MODEDEBUG ? kCertTestEndpoints : kProductionEndpoints;
    for (int i = 0; i < TaxDataEndpointCount; ++i)
        taxDataEndpoints[i] = table[i];
}

namespace {
// "https://" + host (fallback when empty) unless it names a scheme, + path.
QString siteUrl(const QString& host, const char* fallback, const QString& path)
{
    QString site = host.isEmpty() ? QString::fromLatin1(fallback) : host;
    if (!site.contains(QLatin1String("://")))
        site.prepend(QStringLiteral("https://"));
    return site + path;
}
} // namespace

QString CT1AppConfig::productSiteUrl(const QString& path) const
{
    return siteUrl(QuilloraWebServer, productWebHost, path);
}

QString CT1AppConfig::governmentSiteUrl(const QString& path) const
{
    return siteUrl(GovWebServer, governmentWebHost, path);
}

CString CT1AppConfig::getSoftwareCode() const
{
    if (CompabEnable != 0)
        return CString("097");
    return EfileSoftwareCode;
}

bool CT1AppConfig::isNetfile20() const
{
    if (CompabEnable != 0 && CompabWord.contains(QStringLiteral("[9009]"), Qt::CaseSensitive))
        return false;
    return Netfile20;
}

QString CT1AppConfig::taxDataEndpoint(int slot) const
{
    // Slots are 1-based, so slot 9 reads index 8. Before setServerDefaults every entry is null, so
    // any slot gives an empty string.
    if (slot < 1 || slot > TaxDataEndpointCount || !taxDataEndpoints[slot - 1])
        return QString();
    return QString::fromLatin1(taxDataEndpoints[slot - 1]);
}

const char* CT1AppConfig::efilerNumberKey() const
{
    // Separate row names keep test and production EFILER credentials apart in tb_config. Switching
    // MODEDEBUG makes settingsOf read and write the other pair.
    return MODEDEBUG ? "BusinessEFileNumDbg" : "BusinessEFileNum";
}

const char* CT1AppConfig::efilerPasswordKey() const
{
    return MODEDEBUG ? "BusinessEFilePasswordDbg" : "BusinessEFilePassword";
}
