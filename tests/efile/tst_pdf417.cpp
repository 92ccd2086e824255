// Every barcode page of two returns, encoded as a PDF417 symbol, rendered to
// an image and decoded again, gives back the page's exact bytes.

#include "EfileFixture.h"

#include <CTaxData_T5013.h>
#include <EfileServices.h>
#include <MyDataStream.h>
#include <TaxData_T2125_New.h>

#include <QBuffer>
#include <QtTest>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

namespace {

using T1 = TaxData_T1New;

// The pages of a person's barcode archive.
QList<QByteArray> pagesOf(IndividualTaxData& person)
{
    // The archive is read back as a qint32 length and that many raw bytes for the first page, then
    // a qint32 count of further pages, each length-prefixed the same way.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The storing stream lives in its own scope, so it is destroyed before the buffer's bytes
        // are read below.
        MyDataStream ar(&buffer, MyDataStream::Storing);
        WriteBarcodeArchiveOf(person, ar);
    }
    QList<QByteArray> pages;
    QDataStream in(buffer.data());
    // Qt_5_15 fixes the QDataStream format used to read the length and count fields, which are
    // big-endian by default.
    in.setVersion(QDataStream::Qt_5_15);
    qint32 n = 0;
    in >> n;
    // A first length of zero or less yields an empty list. The spouse whose SIN starts with 0 is
    // expected to reach this case.
    if (n <= 0)
        return pages;
    QByteArray page(n, '\0');
    in.readRawData(page.data(), n);
    pages << page;
    qint32 count = 0;
    in >> count;
    // For the rich taxpayer the count is 1, the T2125 page, so the list holds two pages in all.
    for (int i = 0; i < count; ++i) {
        in >> n;
        QByteArray sfd(n, '\0');
        in.readRawData(sfd.data(), n);
        pages << sfd;
    }
    return pages;
}

// Encodes the bytes (each as one Latin-1 character, so byte compaction
// carries them unchanged), renders the symbol and decodes the image.
QByteArray roundTrip(const QByteArray& bytes)
{
    // Each byte is widened to a code point from 0 to 255. For example byte 0xE9 becomes U+00E9,
    // which the ISO-8859-1 setting writes back as the single byte 0xE9.
    std::wstring content;
    for (char c : bytes)
        content.push_back(wchar_t(uchar(c)));
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::PDF417);
    // The writer adds no margin because the quiet zone is painted by hand below.
    writer.setEncoding(ZXing::CharacterSet::ISO8859_1).setMargin(0);
    const ZXing::BitMatrix symbol = writer.encode(content, 0, 0);

    // Three pixels a module, a quiet zone of ten modules.
    const int scale = 3;
    // With 3 pixels a module the quiet zone is 30 pixels a side, so a symbol 100 modules wide
    // gives an image 100*3 + 60 = 360 pixels wide.
    const int quiet = 10 * scale;
    const int width = symbol.width() * scale + 2 * quiet;
    const int height = symbol.height() * scale + 2 * quiet;
    // The grey image starts all white (255), and each dark module fills a 3x3 block with 0. The
    // index is row-major, offset by the quiet zone in both directions.
    std::vector<uint8_t> pixels(size_t(width) * size_t(height), 255);
    for (int y = 0; y < symbol.height(); ++y)
        for (int x = 0; x < symbol.width(); ++x)
            if (symbol.get(x, y))
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        pixels[size_t(quiet + y * scale + dy) * size_t(width) + size_t(quiet + x * scale + dx)] = 0;

    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::PDF417);
    // Try-harder is switched on for the decode, and only PDF417 is searched for.
    hints.setTryHarder(true);
    const ZXing::Result result =
        ZXing::ReadBarcode(ZXing::ImageView(pixels.data(), width, height, ZXing::ImageFormat::Lum), hints);
    // A failed decode returns a readable marker, so the QCOMPARE below shows a clear mismatch
    // rather than empty bytes.
    if (!result.isValid())
        return QByteArray("(no symbol found)");
    // The raw decoded bytes are compared, not a text conversion, so byte values above 127 must
    // come back unchanged.
    const auto& decoded = result.bytes();
    return QByteArray(reinterpret_cast<const char*>(decoded.data()), int(decoded.size()));
}

Household plainT4Return()
{
    return makeEfileReturn(9, [](ReturnFixtureBuilder& b) {
        b.on(1).amount(T1::L_10100, 48250.17).amount(T1::L_15000, 48250.17).slip(1).amount(14, 48250.17);
    }, true);
}

// Married, both with slips; the taxpayer has a business, the spouse a
// partnership; long names and accented texts.
Household richCoupledReturn()
{
    using B = TaxData_T2125_New;
    Household h(ReturnFixtureBuilder(9)
                    .name(QString::fromUtf8("Ann-Marie H\xc3\xa9l\xc3\xa8ne"), QStringLiteral("Lee-Castellanos"))
                    .on(1)
                    .text(T1::SIN, QStringLiteral("527000145"))
                    .date(T1::BIRTH_DATE, QDate(1970, 2, 3))
                    .integer(T1::MARITAL_STATUS, 0)
                    .text(T1::SPOUSE_SIN, QStringLiteral("046 454 286"))
                    .text(T1::SPOUSE_FIRST_NAME, QStringLiteral("Robert"))
                    .amount(T1::SPOUSE_NET_INCOME, 61250.75)
                    .text(T1::MAIL_STREET, QString::fromUtf8("1200 Rue de l'\xc3\x89glise"))
                    .text(T1::MAIL_APT, QStringLiteral("1404"))
                    .text(T1::MAIL_CITY, QStringLiteral("Toronto"))
                    .integer(T1::MAIL_PROVINCE, 9)
                    .text(T1::MAIL_POSTCODE, QStringLiteral("M5V 2T6"))
                    .text(T1::EMAIL, QStringLiteral("ann-marie.lee-castellanos@example.com"))
                    .text(T1::PHONE, QStringLiteral("416-555-0199"))
                    .text(T1::L_48900, QStringLiteral("AB123"))
                    .amount(T1::L_10100, 98250.17)
                    .amount(T1::L_12000, 1310.25)
                    .amount(T1::L_12100, 310.25)
                    .amount(T1::L_13500, 12000)
                    .amount(T1::L_15000, 111870.67)
                    .amount(T1::L_20800, 8000)
                    .amount(T1::L_21400, 4200)
                    .amount(T1::L_23600, 99670.67)
                    .amount(T1::L_26000, 99670.67)
                    .amount(T1::L_30000, 16129)
                    .amount(T1::L_30300, 0)
                    .amount(T1::L_30800, 4034.10)
                    .amount(T1::L_31200, 1077.48)
                    .amount(T1::L_33500, 21240.58)
                    .amount(T1::L_35000, 3186.09)
                    .amount(T1::L_42000, 15873.10)
                    .amount(T1::L_43500, 24873.10)
                    .amount(T1::L_43700, 26010.40)
                    .amount(T1::L_48400, 1137.30)
                    .slip(1)
                    .amount(14, 98250.17)
                    .slip(8)
                    .form(125)
                    .text(B::BUSINESS_NAME, QString::fromUtf8("Lee Design & \xc3\x89tudes"))
                    .text(B::ADDRESS, QStringLiteral("12 Main St"))
                    .text(B::INDUSTRY_CODE, QStringLiteral("541430"))
                    .date(B::FISCAL_START, QDate(2025, 1, 1))
                    .date(B::FISCAL_END, QDate(2025, 12, 31))
                    .text(B::PRODUCT, QStringLiteral("Graphic design and illustration for publishers"))
                    .text(B::WEBSITES, QStringLiteral("www.example.com/lee-design"))
                    .amount(B::WEBSITE_COUNT, 2)
                    .amount(B::INTERNET_PERCENT, 35)
                    .amount(B::GROSS_SALES, 30000)
                    .amount(B::TOTAL_EXPENSES, 18000)
                    .amount(B::NET_INCOME, 12000)
                    .amount(B::YOUR_SHARE, 12000)
                    .spouse(9)
                    .name(QStringLiteral("Robert"), QStringLiteral("Lee-Castellanos"))
                    .on(1)
                    .text(T1::SIN, QStringLiteral("046454286"))
                    .amount(T1::L_10100, 61250.75)
                    .form(38)
                    .build());
    // The main tax province and the spouse's T5013 section are set after build. The first section
    // row gets marker 6 and the SFD flag, which the test expects to give the spouse a partnership
    // page.
    h->GetSelf()->GetT1()->setMainTaxProvince(9);
    auto* t5013 = static_cast<CTaxData_T5013*>(h->GetSpouse()->GetForm(38));
    FieldValues* row = t5013->GetRow(CTaxData_T5013::SECTIONS, 0);
    row->setInt(CTaxData_T5013::SEC_MARKER, 6);
    row->setFlag(CTaxData_T5013::SEC_SFD, true);
    row->setText(CTaxData_T5013::SEC_NAME, QStringLiteral("Harbourfront Rentals LP"));
    row->setAmount(CTaxData_T5013::SEC_NET, 2450.5);
    return h;
}

} // namespace

class TestPdf417 : public QObject
{
    Q_OBJECT
private slots:
    // Collects the pages of three people, checks their counts and round-trips every page through a
    // rendered symbol.
    void pagesDecode();
};

void TestPdf417::pagesDecode()
{
    Household plain = plainT4Return();
    Household rich = richCoupledReturn();
    QList<QByteArray> pages = pagesOf(*plain->GetSelf());
    QCOMPARE(pages.size(), 1);
    const QList<QByteArray> richSelf = pagesOf(*rich->GetSelf());
    QCOMPARE(richSelf.size(), 2); // T1 and T2125
    pages += richSelf;
    // The spouse's SIN starts with 0: no pages.
    QCOMPARE(pagesOf(*rich->GetSpouse()).size(), 0);
    // A SIN not starting with 0 is given to the spouse so the spouse's return now produces its two
    // pages.
    rich->GetSpouse()->GetT1()->SetText(T1::SIN, QStringLiteral("527000145"));
    const QList<QByteArray> richSpouse = pagesOf(*rich->GetSpouse());
    QCOMPARE(richSpouse.size(), 2); // T1 and the partnership
    pages += richSpouse;

    // The largest page size is only reported, not checked.
    int largest = 0;
    for (const QByteArray& page : pages) {
        largest = qMax(largest, page.size());
        QCOMPARE(roundTrip(page), page);
    }
    qInfo("largest barcode page: %d bytes over %d pages", largest, int(pages.size()));
}

// A GUI-less test application is enough, because the rendering uses a plain byte buffer.
QTEST_GUILESS_MAIN(TestPdf417)
#include "tst_pdf417.moc"
