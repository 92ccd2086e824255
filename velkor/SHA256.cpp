/*
 * Adds a one-shot hex digest call to SHA256 and two HMAC-SHA-256 helpers built on
 * QMessageAuthenticationCode.
 */
#include "SHA256.h"

#include <QMessageAuthenticationCode>

#include <cstring>

std::string SHA256::operator()(const std::string& bytes)
{
    // Reset before and after, so earlier add() calls don't leak into this digest and this input
    // doesn't leak into later use.
    reset();
    add(bytes.data(), bytes.size());
    std::string hex = getHash();
    reset();
    return hex;
}

QByteArray hmacSha256(const QByteArray& key, const QByteArray& message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

void hmacSha256(const void* message, size_t length, const void* key, size_t keyLength, unsigned char out[32])
{
    // A null pointer is read as zero bytes, whatever length is passed with it.
    const QByteArray mac = QMessageAuthenticationCode::hash(
        QByteArray::fromRawData(static_cast<const char*>(message), message ? int(length) : 0),
        QByteArray::fromRawData(static_cast<const char*>(key), key ? int(keyLength) : 0), QCryptographicHash::Sha256);
    std::memcpy(out, mac.constData(), 32);
}
