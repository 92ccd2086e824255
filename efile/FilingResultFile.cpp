/*
 * Opens the filing log at the application's log path, reads the debug and full-log switches from
 * the application's configuration, and posts SOAP requests. A file that did not open makes write
 * and flush do nothing. Any outcome of a post, including an exception, is folded into FilingPost.
 */
#include "FilingResultFile.h"

#include "AppGlobals.h"
#include "QWebClient.h"
#include "TabWndApp.h"
#include "VelkorUtils.h"

const char* const filingFirewallText =
    "Please try again, make sure Quillora is permitted by firewall to use Internet.\n";

FilingResultFile::FilingResultFile(bool append)
{
    TabWndApp* app = TabWndApp::instance();
    // Without an application object the file is never opened, so later writes are dropped.
    if (!app)
        return;
    QString path;
    app->getEfileLogPath(path, true);
    m_file.setFileName(path);
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Text |
                    (append ? QIODevice::Append : QIODevice::Truncate)))
        makePrivateFile(path);
}

void FilingResultFile::write(const QByteArray& bytes)
{
    if (m_file.isOpen())
        m_file.write(bytes);
}

void FilingResultFile::flush()
{
    if (m_file.isOpen())
        m_file.flush();
}

const CT1AppConfig* filingConfig()
{
    TabWndApp* app = TabWndApp::instance();
    return app ? &app->config : nullptr;
}

bool filingModeDebug()
{
    const CT1AppConfig* c = filingConfig();
    // Both switches read as false when there is no application object.
    return c && c->MODEDEBUG;
}

bool filingFullLog()
{
    const CT1AppConfig* c = filingConfig();
    return c && c->FullLog;
}

FilingPost postFilingRequest(const QString& host, const char* path, const QByteArray& request,
                             QByteArray& reply)
{
    try {
        QWebClient client(QStringLiteral("https://") + host + QLatin1String(path), false);
        return client.postSoapXML(request, "text/xml; charset=UTF-8", nullptr, nullptr, reply)
                   ? FilingPost::Replied
                   : FilingPost::Failed;
    } catch (...) {
        return FilingPost::Threw;
    }
}
