#pragma once

#include "CDigest.h"

// SHA-256: the 32-byte digest, or 64 hex characters.
class SHA256 : public CDigest<QCryptographicHash::Sha256, 32>
{
public:
    // The hex digest of bytes alone (the state is reset first and after).
    std::string operator()(const std::string& bytes);
};

// HMAC-SHA-256 of message with key: 32 bytes.
QByteArray hmacSha256(const QByteArray& key, const QByteArray& message);
// The same on raw bytes: the 32-byte MAC goes to out.
void hmacSha256(const void* message, size_t length, const void* key, size_t keyLength, unsigned char out[32]);
