#include "SHA256.h"

#include <QMessageAuthenticationCode>

std::string SHA256::operator()(const std::string& bytes)
{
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
