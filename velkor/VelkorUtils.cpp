/*
 * Shared helpers: division with a fallback, days in Canada within a tax year, number parsing and
 * formatting that ignore the user's locale, current-time strings taken from gNow, e-mail and
 * filename checks, owner-only folders and files, size-capped file loading and a CSV reader. The
 * functions do not call each other except through a few thin overloads, and the only state kept
 * between calls is the compiled e-mail pattern.
 */
#include "VelkorUtils.h"

#include "CClock.h"
#include "CString.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif


double div(double a, double b, double d)
{
    // Only an exact zero divisor selects the fallback, e.g. div(5, 0, -1) gives -1.
    return b == 0.0 ? d : a / b;
}

int GetDaysInYear(int year)
{
    return QDate::isLeapYear(year) ? 366 : 365;
}

int DaysInCanadaInTaxYear(int year, const QDate& entry, const QDate& departure)
{
    const QDate first(year, 1, 1);
    const QDate last(year, 12, 31);
    // Entry and departure are clamped to the year, and an invalid date means no limit. For 2023
    // with entry 2023-12-30 and no departure: from Dec 30 to Dec 31 is 1 day, plus 1 gives 2. A
    // departure before the year or before the entry gives 0.
    const QDate from = entry.isValid() && entry > first ? entry : first;
    const QDate to = departure.isValid() && departure < last ? departure : last;
    return from > to ? 0 : int(from.daysTo(to)) + 1;
}

QString GetPureDigitStr(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out.append(c);
    return out;
}

// Returns the longest prefix in C number syntax after leading whitespace, e.g. "  -12.5e3abc"
// gives "-12.5e3". A lone sign or "." gives an empty result, and "3e" gives "3" because an
// exponent is taken only when digits follow it.
QByteArray leadingNumber(const char* text)
{
    if (!text)
        return QByteArray();
    const char* p = text;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')
        ++p;
    const char* start = p;
    if (*p == '+' || *p == '-')
        ++p;
    const char* digits = p;
    while (*p >= '0' && *p <= '9')
        ++p;
    if (*p == '.')
        ++p;
    while (*p >= '0' && *p <= '9')
        ++p;
    // This rejects a prefix that has no digits at all, either nothing or a bare ".".
    if (p == digits || (p == digits + 1 && *digits == '.'))
        return QByteArray();
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        if (*q == '+' || *q == '-')
            ++q;
        if (*q >= '0' && *q <= '9') {
            while (*q >= '0' && *q <= '9')
                ++q;
            p = q;
        }
    }
    return QByteArray(start, int(p - start));
}

double myStringToDouble(const char* text)
{
    // Read in the C locale whatever the user's is.
    bool ok = false;
    const double v = leadingNumber(text).toDouble(&ok);
    return ok ? v : 0.0;
}

double myStringToDouble(const QString& text)
{
    // toLatin1 turns characters outside Latin-1 into '?', which ends the numeric prefix.
    return myStringToDouble(text.toLatin1().constData());
}

namespace {
// "-0.00" is the sign of a value too small to show: drop it.
QString withoutNegativeZero(QString text)
{
    // For example "-0.00" becomes "0.00", but "-0.01" keeps its sign.
    if (text.startsWith(QLatin1Char('-')) && !text.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        text.remove(0, 1);
    return text;
}
} // namespace

QString getAmountString(double value, int decimals)
{
    // The English-Canada locale adds group separators: 1234.5 with 2 decimals gives "1,234.50".
    QLocale c(QLocale::English, QLocale::Canada);
    return withoutNegativeZero(c.toString(value, 'f', decimals));
}

void myDoubleToString(double value, int digits, CString& text)
{
    // A negative digit count asks for the grouped amount form with that many decimals, e.g. -2
    // gives "1,234.50", while 2 gives "1234.50".
    if (digits < 0) {
        text = getAmountString(value, -digits);
        return;
    }
    text = withoutNegativeZero(QString::number(value, 'f', digits));
}

QString getIntString(int value)
{
    return QString::number(value);
}

QString getCurTimeStr()
{
    return gNow().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

void GetCurTime(CString& text, int mode)
{
    const QDateTime now = gNow();
    switch (mode) {
    case 1:
        text = now.toString(QStringLiteral("yyyy-MM-dd"));
        break;
    case 2:
        text = now.toString(QStringLiteral("hh:mm:ss"));
        break;
    default:
        text = now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        break;
    }
}

void getXMLDateTimeString(bool utc, CString& text)
{
    const QDateTime now = gNow();
    // Only the UTC form carries a zone marker ("Z"); the local form has no offset.
    text = utc ? now.toUTC().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")) + QStringLiteral("Z")
               : now.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
}

bool checkEmail(const char* utf8)
{
    return utf8 && checkEmail(QString::fromUtf8(utf8));
}

bool checkEmail(const QString& email)
{
    static const QRegularExpression re(QStringLiteral(
        "^[A-Za-z0-9!#$%&'*+/=?^_`{|}~.-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*\\.[A-Za-z]{2,}$"));
    if (!re.match(email).hasMatch())
        return false;
    const QString local = email.section(QLatin1Char('@'), 0, 0);
    return !local.startsWith(QLatin1Char('.')) && !local.endsWith(QLatin1Char('.')) &&
           !email.contains(QLatin1String(".."));
}

bool stringEndwith(const QString& text, const QString& ending, bool caseSensitive)
{
    return text.endsWith(ending, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

bool getOSLibFilename(const QString& baseName, QString& fileName)
{
    if (baseName.isEmpty())
        return false;
#if defined(Q_OS_WIN)
    fileName = baseName + QStringLiteral(".dll");
#elif defined(Q_OS_MACOS)
    fileName = QStringLiteral("lib") + baseName + QStringLiteral(".dylib");
#else
    fileName = QStringLiteral("lib") + baseName + QStringLiteral(".so");
#endif
    return true;
}

CString makeValidFilename(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Control characters and characters reserved in Windows names become '_'. Leading and
        // trailing blanks and dots are then trimmed, so " ..a:b. " gives "a_b", and an empty
        // result becomes "unknown".
        const bool bad = c.unicode() < 0x20 || c == QLatin1Char('/') || c == QLatin1Char('\\') ||
                         c == QLatin1Char(':') || c == QLatin1Char('*') || c == QLatin1Char('?') ||
                         c == QLatin1Char('"') || c == QLatin1Char('<') || c == QLatin1Char('>') ||
                         c == QLatin1Char('|');
        out.append(bad ? QLatin1Char('_') : c);
    }
    int b = 0;
    int e = out.size();
    while (b < e && (out[b].isSpace() || out[b] == QLatin1Char('.')))
        ++b;
    while (e > b && (out[e - 1].isSpace() || out[e - 1] == QLatin1Char('.')))
        --e;
    out = out.mid(b, e - b);
    return CString(out.isEmpty() ? QStringLiteral("unknown") : out);
}

bool makeFolderExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    QDir dir(path);
    // mkpath(".") creates the folder along with any missing parents.
    return dir.exists() || dir.mkpath(QStringLiteral("."));
}

bool showInFolder(const QString& folder)
{
    return !folder.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

bool makePrivateFolder(const QString& path, bool restrictExisting)
{
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).isDir()) {
        // An existing folder keeps its permissions unless restrictExisting is set.
        if (restrictExisting)
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    } else {
#ifdef Q_OS_UNIX
        // While umask is 077, the folder and any parents created get owner-only access; the
        // previous mask is restored right after. The mkpath result is not checked: success is
        // judged by whether the folder exists afterwards.
        const mode_t previous = umask(077);
        QDir().mkpath(path);
        umask(previous);
#else
        QDir().mkpath(path);
#endif
    }
    return QFileInfo(path).isDir();
}

bool makePrivateFile(const QString& path)
{
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString fileErrorText(const QFileDevice& file, int savedErrno)
{
    // A saved errno takes precedence over Qt's own error text.
    if (savedErrno != 0)
        return QString::fromLocal8Bit(std::strerror(savedErrno));
    return file.errorString();
}

bool loadFileToString(const QString& path, QByteArray& bytes, int maxMegabytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // The size is checked after opening, so a file that cannot be opened and one that is too large
    // both return false and leave bytes untouched. For example, 2 megabytes allows up to 2097152
    // bytes.
    if (f.size() > qint64(maxMegabytes) * 1024 * 1024)
        return false;
    bytes = f.readAll();
    return true;
}

bool loadFileToQString(const QString& path, QString& text, int maxMegabytes)
{
    QByteArray bytes;
    if (!loadFileToString(path, bytes, maxMegabytes))
        return false;
    text = QString::fromUtf8(bytes);
    return true;
}

// The fourth argument is ignored.
bool loadFileToString(const QString& path, QByteArray& bytes, int maxMegabytes, int)
{
    return loadFileToString(path, bytes, maxMegabytes);
}

int ParseCSV(const QByteArray& bytes, QList<QStringList>& rows)
{
    const QString text = QString::fromUtf8(bytes);
    int added = 0;
    QStringList row;
    QString cell;
    bool quoted = false;
    bool rowHasData = false;
    // Cells are decoded from UTF-8, and rows are appended to rows without clearing it first. A
    // quote opens quoted mode anywhere in a cell. Inside quotes a doubled quote is a literal
    // quote, and commas and newlines stay in the cell. Outside quotes '\r' is dropped. For
    // example, a,"b""c" followed by a newline gives the two cells a and b"c.
    auto endRow = [&] {
        row << cell;
        rows << row;
        ++added;
        row.clear();
        cell.clear();
        rowHasData = false;
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    cell += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            rowHasData = true;
        } else if (c == QLatin1Char(',')) {
            row << cell;
            cell.clear();
            rowHasData = true;
        } else if (c == QLatin1Char('\n')) {
            endRow();
        } else if (c != QLatin1Char('\r')) {
            cell += c;
            rowHasData = true;
        }
    }
    // A last line without a newline still counts as a row, but text that ends in a newline adds no
    // empty row. A blank line in the middle gives a row holding one empty cell.
    if (rowHasData || !cell.isEmpty() || !row.isEmpty())
        endRow();
    return added;
}

QString GetDateStr(const QDate& date, int style)
{
    if (!date.isValid())
        return QString();
    // Style 1 gives the compact form, and any other style gives ISO; an invalid date gives empty
    // text.
    return date.toString(style == 1 ? QStringLiteral("yyyyMMdd") : QStringLiteral("yyyy-MM-dd"));
}

void FormatQDate(QString& text, const QDate& date, int style)
{
    // Style 7 keeps only month and day, e.g. "0315".
    text = style == 7 ? (date.isValid() ? date.toString(QStringLiteral("MMdd")) : QString()) : GetDateStr(date, style);
}

bool ChkPhoneStrHasSomething(const QString& phone)
{
    return !GetPureDigitStr(phone).isEmpty();
}

QString GetRawPhoneStr(const QString& phone, bool dropCountryCode)
{
    const QString digits = GetPureDigitStr(phone);
    // For example, "+1 (416) 555-0100" has 11 digits starting with 1, so it gives "4165550100"
    // when dropCountryCode is set.
    return dropCountryCode && digits.size() == 11 && digits.startsWith(QLatin1Char('1')) ? digits.mid(1) : digits;
}
