// Feeds bytes to the readers of the agency's filing replies: the EFILE
// reader in both of its modes, the NETFILE return reader and the NETFILE
// terms reader, the T1013 and pre-authorised-debit readers with the cut of
// the SOAP envelope before them. Whatever the bytes, each must end with one of its result
// codes, without a fault, and keep its record consistent.

#include <EfileService.h>
#include <FilingResultInfo.h>
#include <FilingServices.h>
#include <NetfileService.h>

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {
void check(bool ok)
{
    if (!ok)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray reply(reinterpret_cast<const char*>(data), int(size));

    for (int mode : {1, 101}) {
        FilingResultInfo result(mode == 1 ? 1 : 101);
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        const int rc = parseEfileResponse(&file, reply, mode, result);
        check(rc == 0 || rc == 111 || rc == 113 || rc == 190);
        // Only a reply that was read is written, and only its messages.
        check(rc == 113 ? file.data().isEmpty() : file.data() == result.messagesHtml.toUtf8() + '\n');
        check(!result.accepted || rc == 0);
        if (rc == 113 || rc == 111)
            check(result.resultCode == QLatin1String("-1"));
    }

    FilingResultInfo netfile(1);
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    const int rc = parseNetfileResponse(&file, reply, netfile);
    check(rc == 0 || rc == 1);
    check(rc == 0 || (!netfile.accepted && netfile.errorText == QLatin1String("response error")));
    check(netfile.resultCode == QLatin1String("-100"));

    FilingResultInfo terms(0);
    const int termsRc = parseNetfileTermsResponse(reply, terms);
    check(termsRc == 0 || termsRc == -1);
    check(termsRc == -1 || terms.accepted);

    // The cut lies inside the reply, from its first "<?xml".
    const QByteArray cut = cutSoapEnvelope(reply);
    check(cut.isEmpty() == !reply.contains("<?xml"));
    check(cut.isEmpty() || (cut.startsWith("<?xml") && reply.contains(cut)));
    for (bool isT1013 : {true, false}) {
        T1013PadResult single;
        QBuffer log;
        log.open(QIODevice::WriteOnly);
        const int singleRc = parseT1013PadReply(isT1013, reply, &single, &log);
        check(singleRc == 0 || singleRc == -100);
        check(singleRc == 0 || single.messageText == QLatin1String("response parse failed."));
        check(isT1013 || single.receivedFormsCount == 0);
        if (isT1013 && singleRc == 0)
            check(single.messageText.startsWith(QLatin1String("response codes: ")));
    }
    return 0;
}
