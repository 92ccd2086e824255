#pragma once

#include <QByteArray>

// A self-signed certificate for 127.0.0.1 and localhost (valid 2020 to 2049)
// with its private key, for the local HTTPS test servers. A client trusts it
// only after QWebClient::addTrustedCertificates.
namespace TestCertificates {
QByteArray localhostCertificatePem();
QByteArray localhostKeyPem();
} // namespace TestCertificates
