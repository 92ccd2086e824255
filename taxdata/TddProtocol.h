#pragma once

#include <QByteArray>

#include <XmlText.h>

class TiXmlDocument;
struct TddSoapReply;

// The pieces of the tax-data services' protocol that need no connection:
// reading a reply, the service-provider id and credential, the WS-Security
// password digest and the signature of the browser authorisation address.

// The fixed WS-Security nonce (16 bytes).
extern const char* const TddNonce;

// Reads the reply: the return code and the value element's text under the
// response element (looked up with the "ns" prefix rule) below soapenv:Body.
// 0 when the response is there; 1 for a reply that is not XML ("response
// parse error"); 10 for a fault (its faultstring) or neither.
int parseSoapResponse(const QByteArray& reply, const char* responseElement, const char* valueElement,
                      TddSoapReply& out);

// The service-provider id (software code + "J" for tax data, "T" otherwise)
// and the credential of the active endpoint table for that software code.
void getServiceIdAndCredential(int kind, QByteArray& serviceId, QByteArray& credential);

// Base64 of SHA-1 over the raw nonce, the creation time and the credential.
void makePasswordDigest(const QByteArray& credential, const QByteArray& created, const QByteArray& nonce,
                        QByteArray& digest);

// The url-encoded Base64 HMAC-SHA-256 signature of the authorisation address.
void makeAuthUrlKey(int kind, QByteArray& key, const QByteArray& timestamp, const QByteArray& encodedAuthPath,
                    const QByteArray& language, const QByteArray& encodedTokenAndYear);
