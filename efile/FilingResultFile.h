#pragma once

#include <QFile>

class CT1AppConfig;

// The result file "efileresult.txt" of one filing call. A file that cannot
// be opened is simply not written.
class FilingResultFile
{
public:
    // Opens the run folder's result file, truncated or for appending.
    explicit FilingResultFile(bool append);

    bool isOpen() const { return m_file.isOpen(); }
    // The open file, or null once closed.
    QIODevice* device() { return m_file.isOpen() ? &m_file : nullptr; }
    void write(const QByteArray& bytes);
    void flush();
    void close() { m_file.close(); }

private:
    QFile m_file;
};

// How a filing request's post ended.
enum class FilingPost
{
    Replied,
    Failed,
    Threw
};
// Posts the SOAP request to https://host+path and waits for the reply.
FilingPost postFilingRequest(const QString& host, const char* path, const QByteArray& request,
                             QByteArray& reply);

// The application's configuration, or null without an application object.
const CT1AppConfig* filingConfig();
// The switches MODEDEBUG and FullLog (off without an application object).
bool filingModeDebug();
bool filingFullLog();
// The text the filing services write when a post throws.
extern const char* const filingFirewallText;
