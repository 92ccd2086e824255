/*
 * Each accessor reads one PEM file from the folder compiled in as QUILLORA_TEST_CA_DIR and returns
 * its bytes; a file that cannot be opened stops the test run through qFatal.
 */
#include "TestCertificates.h"

#include "QWebClient.h"

#include <QFile>

namespace {
QByteArray readFile(const char* name)
{
    QFile f(TestCertificates::directory() + QLatin1Char('/') + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("test certificate %s is missing: configure the project again", qPrintable(f.fileName()));
    return f.readAll();
}
} // namespace

namespace TestCertificates {

QString directory()
{
    return QStringLiteral(QUILLORA_TEST_CA_DIR);
}

QByteArray authorityCertificatePem()
{
    return readFile("ca.pem");
}

QByteArray serverCertificatePem()
{
    return readFile("server.pem");
}

QByteArray serverKeyPem()
{
    return readFile("server.key");
}

QByteArray otherHostCertificatePem()
{
    return readFile("otherhost.pem");
}

QByteArray untrustedCertificatePem()
{
    return readFile("untrusted-server.pem");
}

void trustTestAuthority()
{
    // A function-local static is initialised only once, so the authority is added on the first
    // call alone, however often this runs.
    static const bool done = [] {
        QWebClient::addTrustedCertificates(QSslCertificate::fromData(authorityCertificatePem()));
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace TestCertificates
