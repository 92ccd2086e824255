#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>

// The certificates of the local TLS test servers, made by openssl when the
// project is configured (in the build tree, never in the sources). Clients
// trust the test authority only after trustTestAuthority(); nothing switches
// the certificate checks off.
namespace TestCertificates {
// The folder holding the files.
QString directory();
// The test authority's certificate.
QByteArray authorityCertificatePem();
// A certificate for 127.0.0.1 and localhost (IP and DNS names) signed by the
// test authority, and its key.
QByteArray serverCertificatePem();
QByteArray serverKeyPem();
// The same key certified by the test authority for another host name.
QByteArray otherHostCertificatePem();
// The same key certified for 127.0.0.1 by a second authority nobody trusts.
QByteArray untrustedCertificatePem();
// Adds the test authority (once) to the authorities every QWebClient trusts.
void trustTestAuthority();
} // namespace TestCertificates
