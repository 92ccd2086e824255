/*
 * Reads a key=value configuration file into the members bound by the register calls. Each line is
 * trimmed, comments and section headers are skipped, and the value is unquoted. The key is then
 * looked up without regard to case, first among text keys and then among switch keys. The
 * registries hold raw pointers, so keys must be registered before a read and the bound members
 * must outlive the object. Unmatched lines and keys are collected per read, and
 * afterReadConfigFile runs once the whole file has been applied.
 */
#include "CAppConfig.h"

#include <QFile>
#include <QRegularExpression>

namespace {
// Larger files are refused outright rather than read in part.
const qint64 kMaxFileSize = 1024 * 1024;

template <typename T>
T* findKey(const QList<QPair<QString, T*>>& list, const QString& key)
{
    // Linear scan in registration order, so if the same name was registered twice the first
    // binding wins.
    for (const auto& entry : list)
        if (entry.first.compare(key, Qt::CaseInsensitive) == 0)
            return entry.second;
    return nullptr;
}

// 1 for a true word, 0 for a false word, -1 for anything else.
int switchValue(const QString& v)
{
    static const char* const yes[] = {"1", "true", "yes", "on"};
    static const char* const no[] = {"0", "false", "no", "off"};
    for (const char* w : yes)
        if (v.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
            return 1;
    for (const char* w : no)
        if (v.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
            return 0;
    return -1;
}
} // namespace

CAppConfig::CAppConfig() = default;
CAppConfig::~CAppConfig() = default;

void CAppConfig::afterReadConfigFile() {}

void CAppConfig::registerStringKey(const char* key, CString* value)
{
    // A null key or target is dropped without notice.
    if (key && value)
        m_strings.append({QString::fromUtf8(key), value});
}

void CAppConfig::registerBoolKey(const char* key, bool* value)
{
    if (key && value)
        m_bools.append({QString::fromUtf8(key), value});
}

bool CAppConfig::readConfigFile(const char* pathUtf8)
{
    // A null path fails before any state is touched.
    return pathUtf8 && readConfigFile(QString::fromUtf8(pathUtf8));
}

bool CAppConfig::readConfigFile(const QString& path)
{
    QFile file(path);
    // A failed open or a file of 1 048 577 bytes returns here, before m_unknown is cleared, so the
    // list from the previous read survives.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize)
        return false;
    QString text = QString::fromUtf8(file.read(kMaxFileSize));
    // A UTF-8 byte-order mark decodes to U+FEFF; removing it keeps the first key from carrying it
    // and failing to match.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    m_unknown.clear();
    // "\r\n" is the first alternative, so a Windows line break splits once rather than leaving an
    // empty line between.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('[')))
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        // Covers both no '=' (-1) and an empty key ("=x" gives 0); the whole line is recorded, not
        // a key.
        if (eq <= 0) {
            m_unknown << line;
            continue;
        }
        const QString key = line.left(eq).trimmed();
        QString value = line.mid(eq + 1).trimmed();
        // Only a matching pair is stripped: "\"abc\"" becomes abc, while a lone "\"" of size 1 is
        // kept.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        // A key registered as both text and switch only ever sets the text member.
        if (CString* s = findKey(m_strings, key)) {
            *s = value;
        } else if (bool* b = findKey(m_bools, key)) {
            // "Yes" gives 1 and sets true; "maybe" gives -1 and leaves the switch as it was.
            const int v = switchValue(value);
            if (v >= 0)
                *b = v == 1;
        } else {
            m_unknown << key;
        }
    }
    // Runs even when the file held no known key.
    afterReadConfigFile();
    return true;
}

void CAppConfig::setStringValIfNotSet(CString& value, const char* text)
{
    // Only an empty value counts as unset; a null text assigns an empty string.
    if (value.isEmpty())
        value = QString::fromUtf8(text ? text : "");
}
