/*
 * Holds the CString helpers. Most of them delegate to QString and write the result back in place,
 * and the Left, Mid and Find helpers clamp negative arguments to 0. sprintf2023 formats in two
 * passes through formatC, one to measure and one to write, always with C-locale numbers. The
 * locale object is made once per process and reused.
 */
#include "CString.h"

#include <QByteArray>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include <locale.h>

namespace {
// Numbers are formatted as in the C locale ("." and no grouping) whatever
// locale the process runs under: the texts go to files, other programs and
// the agency.
#ifdef _WIN32
_locale_t cLocale()
{
    // The static local creates the C locale on first use only; later calls reuse the same handle.
    static const _locale_t c = _create_locale(LC_NUMERIC, "C");
    return c;
}
int formatC(char* buf, size_t size, const char* format, va_list args)
{
    return _vsnprintf_l(buf, size, format, cLocale(), args);
}
#else
locale_t cLocale()
{
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    return c;
}
int formatC(char* buf, size_t size, const char* format, va_list args)
{
    // uselocale switches only the calling thread's locale and the previous one is restored right
    // after, so other threads and later calls keep their own number format.
    const locale_t previous = uselocale(cLocale());
    const int n = std::vsnprintf(buf, size, format, args);
    uselocale(previous);
    return n;
}
#endif
} // namespace

CString CString::fromLatin1Bytes(const QByteArray& bytes)
{
    return CString(QString::fromLatin1(bytes));
}

CString CString::fromUtf8Bytes(const QByteArray& bytes)
{
    return CString(QString::fromUtf8(bytes));
}

QByteArray CString::toUtf8Bytes() const
{
    return toUtf8();
}

int CString::Compare(const QString& other) const
{
    return QString::compare(*this, other, Qt::CaseSensitive);
}

int CString::CompareNoCase(const QString& other) const
{
    return QString::compare(*this, other, Qt::CaseInsensitive);
}

CString& CString::Trim()
{
    *this = trimmed();
    return *this;
}

CString& CString::TrimLeft()
{
    int i = 0;
    // Counts the leading white-space characters and removes them in one call, e.g. "  ab" gives i
    // = 2 and then "ab".
    while (i < length() && at(i).isSpace())
        ++i;
    remove(0, i);
    return *this;
}

CString& CString::TrimRight()
{
    int n = length();
    // Walks back over trailing white space, e.g. "ab  " has length 4, n stops at 2 and the text
    // becomes "ab".
    while (n > 0 && at(n - 1).isSpace())
        --n;
    truncate(n);
    return *this;
}

CString& CString::MakeLower()
{
    *this = toLower();
    return *this;
}

CString& CString::MakeUpper()
{
    *this = toUpper();
    return *this;
}

CString CString::Left(int count) const
{
    // A negative count gives an empty result, e.g. Left(-3) is "".
    return CString(left(count < 0 ? 0 : count));
}

CString CString::Right(int count) const
{
    return CString(right(count < 0 ? 0 : count));
}

CString CString::Mid(int first, int count) const
{
    // A negative start counts as 0, e.g. "abcdef".Mid(-2, 3) gives "abc".
    return CString(mid(first < 0 ? 0 : first, count));
}

int CString::Find(const QString& what, int start) const
{
    return indexOf(what, start < 0 ? 0 : start);
}

int CString::Replace(const QString& before, const QString& after)
{
    // An empty search text would match everywhere, so it replaces nothing and returns 0.
    if (before.isEmpty())
        return 0;
    const int n = count(before);
    if (n > 0)
        replace(before, after);
    return n;
}

CString CString::sprintf2023(const char* format, ...)
{
    if (!format)
        return CString();
    va_list args;
    va_start(args, format);
    // The list is consumed by the measuring pass, so that pass gets its own copy and args stays
    // intact for the second pass.
    va_list copy;
    va_copy(copy, args);
    // With no buffer, the call only returns the length of the formatted text. A negative value
    // means the format failed, and the result is then empty.
    const int needed = formatC(nullptr, 0, format, copy);
    va_end(copy);
    if (needed < 0) {
        va_end(args);
        return CString();
    }
    // One byte more than needed for the terminator. For example, "%.2f" of 3.14159 needs 4 bytes,
    // so the buffer is 5 and the text read back is 4 bytes long.
    std::vector<char> buf(static_cast<size_t>(needed) + 1);
    formatC(buf.data(), buf.size(), format, args);
    va_end(args);
    return CString(QString::fromUtf8(buf.data(), needed));
}
