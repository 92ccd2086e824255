/*
 * Builds a two-person return fixture, saves it with the taxpayer's barcode block swapped for given
 * records, and renders households as text so tests can compare results; it also runs outside
 * programs and a Java class. saveWithBarcodes serializes the whole household, then serializes each
 * person on their own to find where the taxpayer's record and its framed barcode block sit. It
 * splices in a new block before writing. dump walks each person's forms, slips and notes, printing
 * one "head path value" line per saved field. saveCouple chains build, calculation, save and dump
 * on the same household and records.
 */
#include "PrintTestSupport.h"

#include <CFieldForm.h>
#include <FamilyTaxData.h>
#include <IndividualTaxData.h>
#include <MyDataStream.h>
#include <ReturnFixtureBuilder.h>

#include <QBuffer>
#include <QProcess>
#include <QSaveFile>

#include <memory>

namespace PrintTestSupport {

namespace {

const int T4 = 1;
const int T4Box14 = 14;
const int Schedule7 = 7;
const int T1 = 1;
const int T1Sin = 3;
const int NoteTitle = 2;
const int NoteText = 3;

// saveWithBarcodes depends on this exact framing: it checks that the taxpayer's record ends with
// the framed archive and cuts off exactly that many bytes.
QByteArray run(const QByteArray& b)
{
    return QByteArray(8, 'b') + b + QByteArray(8, 'b');
}

// The bytes a writer puts on a return-file stream.
template <typename Write>
QByteArray bytesOf(Write write)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    MyDataStream out(&buf, MyDataStream::Storing);
    write(out);
    return bytes;
}

QByteArray personBytes(IndividualTaxData* p)
{
    return bytesOf([p](MyDataStream& out) { p->Serialize(1, out); });
}

QByteArray barcodeBytes(IndividualTaxData* p)
{
    return bytesOf([p](MyDataStream& out) { p->WriteBarcodeArchive(out); });
}

// Layout is the first record's length and bytes, then the count of the remaining records, then
// each record's length and bytes. An empty list writes a single zero. For example, records of 484,
// 564 and 564 bytes give 484, the 484 bytes, 2, then 564 and its bytes twice.
QByteArray block(const QList<QByteArray>& records)
{
    return bytesOf([&records](MyDataStream& out) {
        if (records.isEmpty()) {
            out << qint32(0);
            return;
        }
        out << qint32(records.first().size());
        out.Write(records.first().constData(), records.first().size());
        out << qint32(records.size() - 1);
        for (int i = 1; i < records.size(); ++i) {
            out << qint32(records.at(i).size());
            out.Write(records.at(i).constData(), records.at(i).size());
        }
    });
}

QString escape(QString s)
{
    // Backslashes are doubled first, so the backslashes added for newlines are not doubled again.
    // A text "a", newline, "b" becomes the four characters a\nb, which keeps every field on one
    // dump line.
    return s.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"));
}

// When flags is given, it first writes a line at path prefix+"0" holding the flags. Amounts use
// two decimals. Invalid dates print as 0, other dates as their Julian day.
void dumpFields(QString& out, const QString& head, const QString& prefix, const FieldValues& values,
                const qint32* flags)
{
    if (flags)
        out += head + QLatin1Char(' ') + prefix + QStringLiteral("0 ") + QString::number(*flags) + QLatin1Char('\n');
    const FieldTable& table = *values.table();
    for (int i = 0; i < table.count(); ++i) {
        const FieldDef& f = table.at(i);
        if (!f.isSaved())
            continue;
        const QString path = prefix + QString::number(f.id);
        QString v;
        switch (f.kind) {
        case FieldKind::Amount: v = QString::asprintf("%.2f", values.amount(f.id)); break;
        case FieldKind::Int:
        case FieldKind::Flag: v = QString::number(values.intValue(f.id)); break;
        case FieldKind::Text: v = escape(values.text(f.id)); break;
        case FieldKind::Date: {
            const QDate d = values.date(f.id);
            v = QString::number(d.isValid() ? d.toJulianDay() : 0);
            break;
        }
        // A table field prints no line of its own. Each row recurses with path "id[r]." and no
        // flags line, so field 2 in row 1 of table 5 prints as "head 5[1].2 value". The continue
        // skips the line append below.
        case FieldKind::Table:
            for (int r = 0; r < values.rowCount(f.id); ++r)
                dumpFields(out, head, path + QStringLiteral("[%1].").arg(r), *values.row(f.id, r), nullptr);
            continue;
        }
        out += head + QLatin1Char(' ') + path + QLatin1Char(' ') + v + QLatin1Char('\n');
    }
}

void dumpObject(QString& out, const QString& head, const CTaxData_Form* object)
{
    const auto* form = dynamic_cast<const CFieldForm*>(object);
    // Objects that are not field forms still get a line, so their presence shows in the dump even
    // though their contents do not.
    if (!form) {
        out += head + QStringLiteral(" (not a field form)\n");
        return;
    }
    const qint32 flags = qint32(form->getFlags());
    dumpFields(out, head, QString(), form->values(), &flags);
}

// Forms and slips are headed by who, kind, type and id, and notes by "note 0" and their key.
// Entries without an object are skipped. Barcode bytes go through Latin-1 so that each byte
// becomes one character before escaping.
void dumpPerson(QString& out, const QString& who, const IndividualTaxData* p, const QList<QByteArray>& barcodes)
{
    for (const TaxFormEntry* e : p->forms)
        if (e->object)
            dumpObject(out, QStringLiteral("%1 form %2 %3").arg(who).arg(e->type).arg(e->id), e->object);
    for (const TaxFormEntry* e : p->slips)
        if (e->object)
            dumpObject(out, QStringLiteral("%1 slip %2 %3").arg(who).arg(e->type).arg(e->id), e->object);
    for (const TaxNoteEntry* e : p->notes)
        if (e->note)
            dumpObject(out, QStringLiteral("%1 note 0 %2").arg(who).arg(e->key), e->note);
    for (int i = 0; i < barcodes.size(); ++i)
        out += QStringLiteral("%1 barcode %2 %3\n").arg(who).arg(i).arg(escape(QString::fromLatin1(barcodes.at(i))));
}

} // namespace

QList<QByteArray> barcodeRecords()
{
    // A T1 page of 484 characters and two SFD pages of 564, with an accented
    // name in UTF-8 as the pages carry it.
    QByteArray t1 = "01" + QByteArray("C\xc3\xb4t\xc3\xa9 \xc3\x89milie 046454286 ");
    // Padding appends the last digit of the current length, so each filler character depends on
    // its position. The loop stops at exactly 484.
    while (t1.size() < 484)
        t1 += QByteArray::number(t1.size() % 10);
    QList<QByteArray> out{t1.left(484)};
    for (int page = 1; page <= 2; ++page) {
        // Page numbers are zero-padded to two digits, and the filler letters cycle with position
        // up to 564 bytes.
        QByteArray sfd = "03" + QByteArray::number(page).rightJustified(2, '0') + "T2125 ";
        while (sfd.size() < 564)
            sfd += char('A' + sfd.size() % 26);
        out << sfd.left(564);
    }
    return out;
}

bool saveWithBarcodes(FamilyTaxData& household, const QString& path, const QList<QByteArray>& records)
{
    QByteArray whole;
    {
        QBuffer buf(&whole);
        buf.open(QIODevice::WriteOnly);
        // The buffer is closed at the end of this scope, before whole is read. A nonzero result
        // from WriteTo means failure.
        if (household.WriteTo(&buf, 1) != 0)
            return false;
    }
    // The file is the two person records followed by the household's rest;
    // the taxpayer's record ends with its barcode block between two runs.
    const QByteArray self = personBytes(household.GetSelf());
    const QByteArray spouse = personBytes(household.GetSpouse());
    const QByteArray selfBlock = barcodeBytes(household.GetSelf());
    // If the layout does not match, it returns false without creating or touching the file at
    // path.
    if (!whole.startsWith(self + spouse) || !self.endsWith(run(selfBlock)))
        return false;
    const QByteArray rest = whole.mid(self.size() + spouse.size());
    const QByteArray newSelf = self.left(self.size() - run(selfBlock).size()) + run(block(records));

    // QSaveFile writes to a temporary file, so path is replaced only when commit succeeds.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(newSelf + spouse + rest);
    return file.commit();
}

bool saveCouple(const QString& path, QString* written)
{
    std::unique_ptr<FamilyTaxData> h(ReturnFixtureBuilder(9)
                                         .name(QStringLiteral("Émilie"), QStringLiteral("Côté"))
                                         .on(T1)
                                         .text(T1Sin, QStringLiteral("046454286"))
                                         .slip(T4)
                                         .amount(T4Box14, 50000)
                                         .form(Schedule7)
                                         .note(1)
                                         .text(NoteTitle, QStringLiteral("Receipts"))
                                         .text(NoteText, QStringLiteral("Kept in the blue folder,\nsecond shelf."))
                                         .spouse(9)
                                         .name(QStringLiteral("Marc"), QStringLiteral("Côté"))
                                         .on(T1)
                                         .text(T1Sin, QStringLiteral("130692544"))
                                         .slip(T4)
                                         .amount(T4Box14, 30000)
                                         .build());
    // Returns are calculated before saving, so the file and the dump both hold computed values.
    h->CalculateReturns();
    if (!saveWithBarcodes(*h, path, barcodeRecords()))
        return false;
    // The dump comes from the household in memory with the same records, not from rereading the
    // saved file. If the save fails, written is left unchanged.
    if (written)
        *written = dump(*h, barcodeRecords());
    return true;
}

QString dump(const FamilyTaxData& household, const QList<QByteArray>& selfBarcodes)
{
    QString out;
    dumpPerson(out, QStringLiteral("self"), household.GetSelf(), selfBarcodes);
    // Only the taxpayer gets barcode lines, so the spouse is dumped with an empty list.
    dumpPerson(out, QStringLiteral("spouse"), household.GetSpouse(), {});
    return out;
}

int runProgram(const QString& program, const QStringList& args, QString* out)
{
    QProcess p;
    // The child's stderr goes to this process's stderr, so only stdout is captured.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    // A timeout after 120 seconds or a crash returns -1 and leaves out unset. Otherwise the
    // child's exit code is returned.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    if (out)
        *out = QString::fromUtf8(p.readAllStandardOutput());
    return p.exitCode();
}

int runJava(const QString& mainClass, const QStringList& args, QString* out, QString* err)
{
    QProcess p;
    // The Java binary and classpath come from build-time macros, and the main class and args
    // follow the classpath.
    p.start(QStringLiteral(QUILLORA_JAVA),
            QStringList{QStringLiteral("-cp"), QStringLiteral(QUILLORA_PRINT_TEST_CP), mainClass} + args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    if (out)
        *out = QString::fromUtf8(p.readAllStandardOutput());
    const QString e = QString::fromUtf8(p.readAllStandardError());
    // Unlike runProgram, stderr is captured here. It goes to err when a pointer is given, and
    // otherwise any non-empty output is logged as a warning.
    if (err)
        *err = e;
    else if (!e.isEmpty())
        qWarning("%s", qPrintable(e));
    return p.exitCode();
}

} // namespace PrintTestSupport
