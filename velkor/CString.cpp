#include "CString.h"

#include <QByteArray>
#include <cstdarg>
#include <cstdio>
#include <vector>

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
    while (i < length() && at(i).isSpace())
        ++i;
    remove(0, i);
    return *this;
}

CString& CString::TrimRight()
{
    int n = length();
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
    return CString(left(count < 0 ? 0 : count));
}

CString CString::Right(int count) const
{
    return CString(right(count < 0 ? 0 : count));
}

CString CString::Mid(int first, int count) const
{
    return CString(mid(first < 0 ? 0 : first, count));
}

int CString::Find(const QString& what, int start) const
{
    return indexOf(what, start < 0 ? 0 : start);
}

int CString::Replace(const QString& before, const QString& after)
{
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
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed < 0) {
        va_end(args);
        return CString();
    }
    std::vector<char> buf(static_cast<size_t>(needed) + 1);
    std::vsnprintf(buf.data(), buf.size(), format, args);
    va_end(args);
    return CString(QString::fromUtf8(buf.data(), needed));
}
