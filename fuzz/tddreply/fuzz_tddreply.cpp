// Feeds bytes to the callback request's token reader, the reply reader of
// the Stage and Get steps and the notice reply reader. Whatever the bytes:
// a token is never longer than the request, a stored token is never longer
// than 2048 characters, and every reader ends with one of its result codes.

#include <TabWndApp.h>
#include <TddHttpServer.h>
#include <TddProtocol.h>
#include <TddSoapReply.h>
#include <TddWebService.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TddWebService* service = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_tddreply";
        static char* argv[] = {name, nullptr};
        new TabWndApp(argc, argv);
        qInstallMessageHandler(quiet);
        auto* s = new TddWebService;
        s->setTaxYearAndKind(QStringLiteral("2025"), 2);
        return s;
    }();
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));

    for (const char* path : {"/taxdata", "/TAXDATA", "/quilnoa"}) {
        const QByteArray token = TddHttpServer::readCallbackToken(input, path);
        check(token.size() <= input.size(), "token longer than the request");
        const bool unusable = service->setCallbackToken(token);
        const QByteArray stored = service->getCallbackToken();
        check(stored.size() <= 2048, "token beyond its bound");
        check(unusable == (stored.size() < 6), "usability does not follow the length");
    }

    TddSoapReply reply;
    const int r = parseSoapResponse(input, "GetTDDEFileResponse", "TokenIdentifier", reply);
    check(r == 0 || r == 1 || r == 10, "unexpected reply result");

    const int n = service->parseNoaResponse(nullptr, input);
    check(n == -2 || n == -5 || n >= 0, "unexpected notice result");
    return 0;
}
