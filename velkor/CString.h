#pragma once

#include <QString>

class QByteArray;

// The control library's text type. A CString is a QString (same text, usable
// wherever a QString is expected) with the handful of MFC-style helpers that the
// data model and the settings code call.
class CString : public QString
{
public:
    CString() = default;
    CString(const QString& s) : QString(s) {}
    CString(QString&& s) noexcept : QString(std::move(s)) {}
    CString(const char* utf8) : QString(QString::fromUtf8(utf8)) {}
    CString(const QChar* unicode, int size) : QString(unicode, size) {}
    CString(QChar c) : QString(c) {}

    CString& operator=(const QString& s)
    {
        QString::operator=(s);
        return *this;
    }
    CString& operator=(const char* utf8)
    {
        QString::operator=(QString::fromUtf8(utf8));
        return *this;
    }

    static CString fromLatin1Bytes(const QByteArray& bytes);
    static CString fromUtf8Bytes(const QByteArray& bytes);
    QByteArray toUtf8Bytes() const;

    bool IsEmpty() const { return isEmpty(); }
    void Empty() { clear(); }
    int GetLength() const { return length(); }

    // 0 when equal; negative or positive like strcmp.
    int Compare(const QString& other) const;
    // 0 when equal ignoring case.
    int CompareNoCase(const QString& other) const;

    // Removes leading and trailing white space in place.
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& MakeLower();
    CString& MakeUpper();

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first, int count = -1) const;

    // Index of the first occurrence at or after start, -1 when none.
    int Find(const QString& what, int start = 0) const;
    // Replaces every occurrence; returns the number replaced.
    int Replace(const QString& before, const QString& after);

    // Formats with the printf rules (%d, %s, %.2f, %%, widths and flags).
    // %s takes a zero-terminated UTF-8 string.
    static CString sprintf2023(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 1, 2)))
#endif
        ;
};
