/*
 * Provides the connection-free parts of the SOAP exchange. parseSoapResponse reads a reply into a
 * TddSoapReply. getServiceIdAndCredential picks the service id and the credential from the
 * configured endpoint table by software code and kind. The digest and URL-key builders use those
 * values to sign the request header and the browser address. Every configuration read goes through
 * TabWndApp::instance, and the values are empty when there is none.
 */
#include "TddProtocol.h"

#include "TddSoapReply.h"

#include <MyTiXmlHandle.h>
#include <XmlText.h>
#include <SHA1.h>
#include <SHA256.h>
#include <TabWndApp.h>
#include <TextEncoding.h>

const char* const TddNonce = "brimvaletorn7304";

int parseSoapResponse(const QByteArray& reply, const char* responseElement, const char* valueElement,
                      TddSoapReply& out)
{
    TiXmlDocument doc;
    if (!ParseXmlText(doc, reply)) {
        out.errorText = QStringLiteral("response parse error");
        return 1;
    }
    // The body is looked up under the document's first element by its literal "soapenv:" name.
    MyTiXmlHandle body = MyTiXmlHandle(doc.FirstChildElement()).FirstChildElement("soapenv:Body");
    if (TiXmlElement* response = body.FirstChildElement(responseElement, "ns").ToElement()) {
        // The return code stays text; callers compare or convert it themselves.
        out.returnCode = getElementSubEleStringText(response, "ReturnCode");
        out.value = getElementSubEleStringText(response, valueElement).toUtf8();
        return 0;
    }
    if (TiXmlElement* fault = body.FirstChildElement("soapenv:Fault").FirstChildElement("faultstring").ToElement()) {
        const char* text = fault->GetText();
        out.errorText = QString::fromUtf8(text ? text : "");
        return 10;
    }
    out.errorText = QStringLiteral("Error: no response and Fault");
    return 10;
}

void getServiceIdAndCredential(int kind, QByteArray& serviceId, QByteArray& credential)
{
    const TabWndApp* app = TabWndApp::instance();
    const QString code = app ? QString(app->config.getSoftwareCode()) : QString();
    serviceId = code.toUtf8() + (kind == 1 ? "J" : "T");
    // The match ignores case. Worked: code "095" with kind 1 gives slot 2 and with kind 2 gives 6;
    // any other code gives 4 or 8.
    int slot = code.compare(QLatin1String("095"), Qt::CaseInsensitive) == 0 ? 2 : 4;
    if (kind != 1)
        slot += 4;
    credential = app ? app->config.taxDataEndpoint(slot).toUtf8() : QByteArray();
}

void makePasswordDigest(const QByteArray& credential, const QByteArray& created, const QByteArray& nonce,
                        QByteArray& digest)
{
    SHA1 sha;
    // Hashed in the WS-Security UsernameToken order: nonce, creation time, then password. The
    // header must carry the same creation time.
    sha.add(nonce.constData(), size_t(nonce.size()));
    sha.add(created.constData(), size_t(created.size()));
    sha.add(credential.constData(), size_t(credential.size()));
    unsigned char hash[20];
    sha.getHash(hash);
    // SHA-1 always yields 20 bytes.
    digest = Base64encode(QByteArray(reinterpret_cast<const char*>(hash), 20));
}

void makeAuthUrlKey(int kind, QByteArray& key, const QByteArray& timestamp, const QByteArray& encodedAuthPath,
                    const QByteArray& language, const QByteArray& encodedTokenAndYear)
{
    QByteArray serviceId, credential;
    getServiceIdAndCredential(kind, serviceId, credential);
    const TabWndApp* app = TabWndApp::instance();
    const QString signIn = app ? app->config.taxDataEndpoint(13) + app->config.taxDataEndpoint(14) : QString();
    // Only the sign-in address is url-encoded here; the caller passes the path and the
    // token-and-year already encoded.
    const QByteArray message =
        serviceId + urlEncode(signIn) + timestamp + encodedAuthPath + language + encodedTokenAndYear;
    // HMAC keyed with the credential. The Base64 text is url-encoded because it travels in a query
    // string.
    key = urlEncode(QString::fromLatin1(Base64encode(hmacSha256(credential, message))));
}
