#pragma once

#include <QString>

class CString;
class CT1AppConfig;

// The client of the product web site's information page: posts two
// keywords ("kw1", "kw2") and reads back a status number and one word.
class CWebInfoUtil
{
public:
    // The information page's path on the product web site.
    static const char* const infoPagePath;
    // The build's release date, compared with the latest release's date.
    static const char* const releaseDate;
    // The longest reply word kept; a longer word is cut to it.
    enum { MaxWordLength = 64 };

    // pageUrl: the full address of the information page.
    explicit CWebInfoUtil(const QString& pageUrl);
    virtual ~CWebInfoUtil();

    // The status at the start of the reply, -1 when the reply does not start
    // with a number (an empty reply after a failed request included), -100
    // on an exception. word is set only for the statuses 199 to 201.
    int query(const char* kw1, const char* kw2, CString& word);

    // The address of the information page on the configured product web
    // site: "https://" + QuilloraWebServer + the page path, or the value
    // itself + the path when it already names a scheme.
    static QString infoPageUrl(const CT1AppConfig& cfg);
    // The new-version check: asks for the latest release date and returns
    // the message to show when it is later than this build's, an empty text
    // otherwise (and always with MODEDEBUG on, without asking).
    static QString newVersionMessage(const CT1AppConfig& cfg);
    // The same question at the given page address, whatever MODEDEBUG says.
    static QString latestVersionMessage(const QString& pageUrl);
    // Reads "%d %s" from a reply: false when no integer starts it; word is
    // emptied when no word follows.
    static bool parseReply(const QByteArray& reply, int& status, QString& word);

private:
    QString pageUrl;
};
