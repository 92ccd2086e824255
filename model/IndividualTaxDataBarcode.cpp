// The barcode block of a person record: written with every save, stepped
// over on every read.
//
// Layout (32-bit integers in the stream's byte order):
//   int32 n, n bytes of the T1 page          (n = 0: no T1 page, block ends)
//   int32 c                                   (c <= 0: no SFD page, block ends)
//   c times: int32 n, n bytes of an SFD page  (records of version 66064 and later)
// Records older than 66064 are not trusted to hold c pages: the reader looks
// ahead for the record's closing run of eight "b" bytes instead.
#include "IndividualTaxData.h"

#include "CReturnSettings.h"

#include <MyDataStream.h>

#include <QByteArray>
#include <QIODevice>

namespace {

constexpr int FirstCountedPagesVersion = 66064;
constexpr char RunByte = 'b';
constexpr int RunLength = 8;
// How far the old-record search looks ahead for the closing run.
constexpr int OldRecordSearch = 3100;
// The smallest page chunk: its int32 length.
constexpr int MinChunkBytes = 4;

// Steps over one chunk of n bytes. A length beyond the bytes left is damage:
// the stream is marked corrupt and nothing is read or allocated.
bool skipChunk(MyDataStream& ar, qint32 n)
{
    if (n <= 0)
        return true;
    if (!ar.canRead(n))
        return false;
    if (ar.skipRawData(n) != n) {
        ar.markCorrupt();
        return false;
    }
    return true;
}

}

void IndividualTaxData::WriteBarcodeArchive(MyDataStream& ar)
{
    if (CReturnSettings::BarcodeArchiveFn write = CReturnSettings::barcodeArchiveHook())
        write(*this, ar);
    else
        ar << qint32(0); // no pages without the filing library
}

void IndividualTaxData::SkipBarcodeArchive(MyDataStream& ar)
{
    qint32 n = 0;
    ar >> n;
    if (ar.failed() || n <= 0)
        return;
    if (!skipChunk(ar, n))
        return;
    qint32 pages = 0;
    ar >> pages;
    if (ar.failed() || pages <= 0)
        return;

    if (fileVersion >= FirstCountedPagesVersion) {
        // Every page holds at least its length: more pages than fit is damage.
        if (ar.bytesLeft() / MinChunkBytes < pages) {
            ar.markCorrupt();
            return;
        }
        for (qint32 i = 0; i < pages; ++i) {
            ar >> n;
            if (ar.failed() || !skipChunk(ar, n))
                return;
        }
        return;
    }

    QIODevice* dev = ar.device();
    if (!dev)
        return;
    const qint64 pos = dev->pos();
    const QByteArray peeked = dev->peek(OldRecordSearch);
    if (peeked.size() < RunLength)
        return;
    // Every start offset at which eight bytes fit, the last one included.
    const int at = peeked.indexOf(QByteArray(RunLength, RunByte));
    if (at >= 0)
        dev->seek(pos + at);
}
