#pragma once

#include <QCryptographicHash>

#include <cstring>
#include <string>

// The shape of the hash classes (SHA1, SHA256): add bytes, then take the
// N-byte digest or its lower-case hex text.
template <QCryptographicHash::Algorithm A, int N>
class CDigest
{
public:
    void add(const void* data, size_t length)
    {
        if (data && length)
            m_hash.addData(static_cast<const char*>(data), int(length));
    }
    void getHash(unsigned char digest[N])
    {
        const QByteArray r = m_hash.result();
        std::memcpy(digest, r.constData(), N);
    }
    std::string getHash() { return m_hash.result().toHex().toStdString(); }
    void reset() { m_hash.reset(); }

private:
    QCryptographicHash m_hash{A};
};
