/*
 * Wraps Base64 and percent-encoding from QByteArray and QUrl, and adds a hand-written percent
 * decoder.
 */
#include "TextEncoding.h"

#include <QUrl>

#include <cctype>
#include <cstring>

int Base64encode(char* out, const void* data, int length)
{
    if (!out)
        return 0;
    // A length of zero or less, or null data, writes only the terminator and returns 0.
    const QByteArray b64 =
        length > 0 && data ? QByteArray(static_cast<const char*>(data), length).toBase64() : QByteArray();
    std::memcpy(out, b64.constData(), size_t(b64.size()));
    out[b64.size()] = '\0';
    return b64.size();
}

QByteArray Base64encode(const QByteArray& bytes)
{
    return bytes.toBase64();
}

QByteArray urlEncode(const QString& text)
{
    return QUrl::toPercentEncoding(text);
}

QString urlDecode(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only a '%' followed by two hex digits is decoded; "%4" at the end or "%zz" is copied as
        // it is.
        if (c == '%' && i + 2 < text.size() && isxdigit(uchar(text[i + 1])) && isxdigit(uchar(text[i + 2]))) {
            out += char(QByteArray::fromHex(text.mid(i + 1, 2)).at(0));
            i += 2;
        } else {
            out += c;
        }
    }
    // All escapes become raw bytes first, so a character escaped as several bytes decodes as one.
    return QString::fromUtf8(out);
}
