// Feeds bytes to the household reader. Whatever the bytes, the read must end
// with a result code and without a fault; a household that reads as whole is
// written again, and that file must read back to the same bytes.

#include <CMultiProvsTaxMgr.h>
#include <FamilyTaxData.h>
#include <IndividualTaxData.h>
#include <MyDataStream.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QLibrary>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

void setUp()
{
    static int argc = 1;
    static char name[] = "fuzz_returnfile";
    static char* argv[] = { name, nullptr };
    // The provincial libraries are looked for beside the program.
    static QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    // The provincial libraries stay loaded for the whole run: the fuzzer
    // keeps the coverage counters of every module it has seen, so a library
    // unloaded between inputs would leave it reading freed memory.
    static QLibrary libraries[CMultiProvsTaxMgr::SlotCount];
    for (int province = 1; province < CMultiProvsTaxMgr::SlotCount; ++province) {
        QString file;
        if (!CMultiProvsTaxMgr::GetProvLibFileName(province, file))
            continue;
        libraries[province].setFileName(QCoreApplication::applicationDirPath() + QLatin1Char('/') + file);
        libraries[province].setLoadHints(QLibrary::PreventUnloadHint);
        libraries[province].load();
    }
}

int readInto(FamilyTaxData& household, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer, MyDataStream::Loading);
    return household.Serialize(1, ar);
}

QByteArray writeOut(FamilyTaxData& household)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (household.WriteTo(&buffer, 1) != 0) {
        std::fprintf(stderr, "a household that was read cannot be written\n");
        std::abort();
    }
    return buffer.data();
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = (setUp(), true);
    (void)ready;
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    FamilyTaxData household(0);
    const int code = readInto(household, input);
    if (code != 0 && code != 112 && code != 119 && code != -1) {
        std::fprintf(stderr, "unexpected read result %d\n", code);
        std::abort();
    }
    if (code != 0)
        return 0;

    household.self->password.Empty();
    const QByteArray first = writeOut(household);
    FamilyTaxData again(0);
    if (readInto(again, first) != 0) {
        std::fprintf(stderr, "a written household does not read back\n");
        std::abort();
    }
    if (writeOut(again) != first) {
        std::fprintf(stderr, "a written household reads back different\n");
        std::abort();
    }
    return 0;
}
