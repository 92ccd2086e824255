// quillora_fakeserver: serves a folder of canned replies over HTTPS on
// 127.0.0.1, to try the program (or take screenshots) without the real
// services.
//
//   quillora_fakeserver [--port N] [--plain] FOLDER
//
// A request "METHOD /a/b" is answered with the file FOLDER/<method>/a/b
// (method in lower case) or else FOLDER/a/b; a folder gives the file named
// after the SOAP request's element ("<element>.xml", as the fake agency's
// replies are kept), or else its index.html.
// A file "<reply>.status" beside a reply holds its HTTP status (200 when
// absent). "@BASE@" in a reply stands for the server's own address. Anything else is 404. Each request is printed on one line.
//
// The server shows the test certificate for 127.0.0.1 and localhost; the
// program checks it like any other, so for such a run the machine must trust
// the test authority printed at start, e.g. on Debian:
//   cp <printed ca.pem> /usr/local/share/ca-certificates/quillora-test.crt
//   update-ca-certificates
#include "FakeAgency.h"
#include "LocalHttpServer.h"
#include "TestCertificates.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTextStream>

namespace {
QString g_root;
QByteArray g_base;

// The reply file for a request, or empty when there is none. Paths never
// leave the folder.
QString replyFile(const LocalHttpServer::Request& req)
{
    const QString path = QDir::cleanPath(QLatin1Char('/') + QString::fromUtf8(QByteArray::fromPercentEncoding(req.path)));
    for (const QString& candidate :
         {g_root + QLatin1Char('/') + QString::fromLatin1(req.method.toLower()) + path, g_root + path}) {
        QFileInfo info(candidate);
        if (info.isDir()) {
            const QByteArray element = FakeAgency::requestElement(req.body);
            const QString byElement = candidate + QLatin1Char('/') + QString::fromUtf8(element) + QStringLiteral(".xml");
            info.setFile(!element.isEmpty() && QFileInfo(byElement).isFile() ? byElement
                                                                            : candidate + QStringLiteral("/index.html"));
        }
        if (info.isFile())
            return info.absoluteFilePath();
    }
    return QString();
}

LocalHttpServer::Reply answer(const LocalHttpServer::Request& req)
{
    LocalHttpServer::Reply r;
    const QString file = replyFile(req);
    QFile f(file);
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        r.status = 404;
        r.body = "not found";
    } else {
        r.body = f.readAll().replace("@BASE@", g_base);
        r.contentType = QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension).name().toLatin1();
        QFile status(file + QStringLiteral(".status"));
        if (status.open(QIODevice::ReadOnly))
            r.status = status.readAll().trimmed().toInt();
    }
    QTextStream(stdout) << req.method << ' ' << req.path << " -> " << r.status << Qt::endl;
    return r;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Serves a folder of canned replies on 127.0.0.1."));
    parser.addHelpOption();
    QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port (a free one when 0)."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    QCommandLineOption plainOption(QStringLiteral("plain"), QStringLiteral("Plain HTTP instead of HTTPS."));
    parser.addOption(portOption);
    parser.addOption(plainOption);
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The folder of canned replies."));
    parser.process(app);
    QTextStream err(stderr);
    if (parser.positionalArguments().size() != 1 || !QFileInfo(parser.positionalArguments().first()).isDir()) {
        err << "usage: quillora_fakeserver [--port N] [--plain] FOLDER" << Qt::endl;
        return 2;
    }
    g_root = QFileInfo(parser.positionalArguments().first()).absoluteFilePath();
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        err << "bad port " << parser.value(portOption) << Qt::endl;
        return 2;
    }

    LocalHttpServer server;
    server.setHandler(&answer);
    if (!server.listen(quint16(port), !parser.isSet(plainOption))) {
        err << "cannot listen on 127.0.0.1:" << port << Qt::endl;
        return 1;
    }
    g_base = server.url(QString()).toUtf8();
    QTextStream out(stdout);
    out << "serving " << g_root << " at " << server.url(QStringLiteral("/")) << Qt::endl;
    if (!parser.isSet(plainOption))
        out << "test authority: " << TestCertificates::directory() << "/ca.pem" << Qt::endl;
    return app.exec();
}
