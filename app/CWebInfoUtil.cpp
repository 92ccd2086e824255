/*
 * Asks the product web site's info page whether a newer release exists. query posts two keywords,
 * parses the reply as a status number and a word, and returns the status; latestVersionMessage
 * compares that word with the built-in release stamp. In debug mode the check is skipped.
 */
#include "CWebInfoUtil.h"

#include "CString.h"
#include "CT1AppConfig.h"
#include "QWebClient.h"

#include <QCoreApplication>
#include <cctype>
#include <climits>

const char* const CWebInfoUtil::infoPagePath = "/phpproj/dorvan/info/quillorainfo.php";
const char* const CWebInfoUtil::releaseDate = "20260219";

CWebInfoUtil::CWebInfoUtil(const QString& url) : pageUrl(url) {}

CWebInfoUtil::~CWebInfoUtil() = default;

// Example: " 200 20260301\n" gives status 200 and word "20260301"; "abc" returns false. The word
// is cut to MaxWordLength bytes.
bool CWebInfoUtil::parseReply(const QByteArray& reply, int& status, QString& word)
{
    const int n = reply.size();
    int i = 0;
    auto isBlank = [&](int k) { return k < n && std::isspace(static_cast<unsigned char>(reply[k])); };
    while (isBlank(i))
        ++i;
    int sign = 1;
    if (i < n && (reply[i] == '+' || reply[i] == '-'))
        sign = reply[i++] == '-' ? -1 : 1;
    if (i >= n || !std::isdigit(static_cast<unsigned char>(reply[i])))
        return false;
    long long value = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(reply[i]))) {
        // Accumulation stops once value reaches INT_MAX, so the long long cannot overflow. Larger
        // numbers clamp to INT_MAX, or to -INT_MAX with a minus sign.
        if (value < INT_MAX)
            value = value * 10 + (reply[i] - '0');
        ++i;
    }
    if (value > INT_MAX)
        value = INT_MAX;
    status = int(sign * value);
    while (isBlank(i))
        ++i;
    const int start = i;
    while (i < n && !isBlank(i))
        ++i;
    word = QString::fromUtf8(reply.mid(start, qMin(i - start, int(MaxWordLength))));
    return true;
}

int CWebInfoUtil::query(const char* kw1, const char* kw2, CString& word)
{
    try {
        const QByteArray url = pageUrl.toUtf8();
        QWebClient client(url.constData(), false);
        client.addQueryItem("kw1", kw1);
        client.addQueryItem("kw2", kw2);
        CString reply;
        client.post(reply, nullptr);
        int status = -1;
        QString readWord;
        if (!parseReply(reply.toUtf8(), status, readWord))
            status = -1;
        // word changes only for statuses 199 to 201; otherwise the caller's word is kept. The
        // return is -1 for an unreadable reply and -100 on an exception.
        if (status >= 199 && status <= 201)
            word = readWord;
        return status;
    } catch (...) {
        return -100;
    }
}

QString CWebInfoUtil::infoPageUrl(const CT1AppConfig& cfg)
{
    return cfg.productSiteUrl(QLatin1String(infoPagePath));
}

QString CWebInfoUtil::newVersionMessage(const CT1AppConfig& cfg)
{
    if (cfg.MODEDEBUG)
        return QString();
    return latestVersionMessage(infoPageUrl(cfg));
}

QString CWebInfoUtil::latestVersionMessage(const QString& pageUrl)
{
    CString word;
    CWebInfoUtil(pageUrl).query("QT1E-2025", "latest", word);
    // An empty word, or one that compares at or below releaseDate, such as the same stamp, gives
    // no message.
    if (word.isEmpty() || word.Compare(QLatin1String(releaseDate)) <= 0)
        return QString();
    return QCoreApplication::translate("CWebInfoUtil", "There is a new version of Quillora %1. You can go to %2 "
                                                       "to download/install it again.")
        .arg(QStringLiteral("2025"), QLatin1String(CT1AppConfig::productDomain));
}
