// The print engine's files of a form class, written from its field table.

#include "CFieldForm.h"

#include "Amounts.h"
#include "FieldTablePage.h"
#include "NetfileGenObjParamStru.h"
#include "SfdRecordWriter.h"
#include "TypeTables.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamWriter>

namespace {

// Captions as the form's pages show them (top-level fields only; the
// columns of a table keep their own).
void writeFields(QXmlStreamWriter& xml, const FieldTable& table, bool placeholders, const CFieldForm* form)
{
    // This recurses for table fields: their columns go inside a row element with a null form, so
    // column captions stay as the table gives them.
    for (const FieldDef& f : table) {
        // Unsaved fields appear in neither XML file nor in the Java constants.
        if (!f.isSaved())
            continue;
        xml.writeStartElement(QStringLiteral("field"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(f.id));
        xml.writeAttribute(QStringLiteral("kind"), QLatin1String(FieldKindName(f.kind)));
        const QString own = QString::fromUtf8(f.caption);
        // Captions that begin with "Line " are kept as the table gives them. Other captions take
        // the page's caption when a form is passed.
        const bool numbered = own.startsWith(QLatin1String("Line "));
        xml.writeAttribute(QStringLiteral("caption"), form && !numbered ? FieldTablePage::captionOf(*form, f) : own);
        if (f.choices)
            xml.writeAttribute(QStringLiteral("choices"), QString::fromUtf8(f.choices));
        if (f.kind == FieldKind::Table && f.columns) {
            xml.writeStartElement(QStringLiteral("row"));
            writeFields(xml, *f.columns, placeholders, nullptr);
            xml.writeEndElement();
        } else if (placeholders) {
            xml.writeCharacters(QStringLiteral("$$(%1)").arg(f.id));
        }
        xml.writeEndElement();
    }
}

int writeXml(const CFieldForm& form, const QString& folder, const QString& constName, const QString& fileName,
             int fileVersion, bool placeholders)
{
    // Returns -1 for an empty file name, a folder that cannot be made, a failed open, an XML error
    // or a failed commit, and 0 otherwise.
    if (fileName.isEmpty() || !QDir().mkpath(folder))
        return -1;
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed
    // write leaves any earlier file as it was.
    QSaveFile file(QDir(folder).filePath(fileName));
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("form"));
    xml.writeAttribute(QStringLiteral("const"), constName);
    xml.writeAttribute(QStringLiteral("type"), QString::number(form.getFormType()));
    xml.writeAttribute(QStringLiteral("version"), QString::number(fileVersion));
    xml.writeAttribute(QStringLiteral("title"), form.title());
    writeFields(xml, form.fieldTable(), placeholders, &form);
    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError() && file.commit() ? 0 : -1;
}

// A Java identifier made of the text's letters, digits and underscores.
QString javaName(const QString& text)
{
    QString out;
    for (const QChar c : text)
        out.append(c.isLetterOrNumber() && c.unicode() < 128 ? c : QLatin1Char('_'));
    // An empty result, or one that starts with a digit, gets a leading underscore so it stays a
    // valid identifier.
    if (out.isEmpty() || out.at(0).isDigit())
        out.prepend(QLatin1Char('_'));
    return out;
}

void javaFields(QTextStream& out, const FieldTable& table, const QString& prefix)
{
    for (const FieldDef& f : table) {
        if (!f.isSaved())
            continue;
        QString caption = QString::fromUtf8(f.caption);
        // Backslashes and quotes are escaped, then the HTML characters, before the caption goes
        // into the doc comment.
        caption.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        out << "    /** " << caption.toHtmlEscaped() << " */\n";
        // The constant name is the prefix plus the id. Columns get their table's id in the prefix,
        // so column 3 of table 1100 becomes F_1100_3, apart from a top-level field 3.
        out << "    public static final int " << prefix << f.id << " = " << f.id << ";\n";
        if (f.kind == FieldKind::Table && f.columns)
            javaFields(out, *f.columns, prefix + QString::number(f.id) + QLatin1Char('_'));
    }
}

} // namespace

int CFieldForm::writeBlankFormXml(const QString& folder, const QString& constName, const QString& fileName,
                                  int fileVersion) const
{
    return writeXml(*this, folder, constName, fileName, fileVersion, false);
}

int CFieldForm::writePrintXmlTemplate(const QString& folder, const QString& constName, const QString& fileName,
                                      int fileVersion) const
{
    return writeXml(*this, folder, constName, fileName, fileVersion, true);
}

int CFieldForm::writeJavaPrintSource(const QString& javaFolder, const QString& constName, int mode) const
{
    Q_UNUSED(mode);
    // The class name and the file name both come from constName with "CONST_" in front.
    const QString cls = javaName(QStringLiteral("CONST_") + constName);
    if (!QDir().mkpath(javaFolder))
        return -1;
    QSaveFile file(QDir(javaFolder).filePath(cls + QStringLiteral(".java")));
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << "package quillora.makereport;\n\n";
    out << "// Field ids of " << title().toHtmlEscaped() << " (form type " << getFormType() << ").\n";
    out << "public final class " << cls << " {\n";
    out << "    public static final int FORM_TYPE = " << getFormType() << ";\n";
    javaFields(out, fieldTable(), QStringLiteral("F_"));
    out << "    private " << cls << "() {}\n}\n";
    out.flush();
    // Returns 0 only when the stream reports no error and the commit succeeds; otherwise it
    // returns -1.
    return out.status() == QTextStream::Ok && file.commit() ? 0 : -1;
}

void CFieldForm::WriteNetfileCodes(NetfileGenObjParamStru& block) const
{
    // Selected-financial-data forms write their record. Every other form writes its codes through
    // the virtual WriteFreeData, using the block's edition.
    if (IsSFDForm(getFormType()))
        SfdRecordWriter::write(*this, block);
    else
        WriteFreeData(block.edition, block);
}

void CFieldForm::WriteFreeData(quint8 edition, NetfileGenObjParamStru& block) const
{
    Q_UNUSED(edition);
    // The check is repeated here because WriteFreeData can also be called directly or by a
    // subclass.
    if (IsSFDForm(getFormType())) {
        SfdRecordWriter::writeCodes(*this, block);
        return;
    }
    const FieldTable& table = fieldTable();
    for (int i = 0; i < table.count(); ++i) {
        const FieldDef& f = table.at(i);
        // Amounts are read by table position. A code goes out only for a saved Amount field with a
        // five-digit id whose value has a magnitude of at least 0.009, and only when sendsLineCode
        // allows it.
        if (f.kind == FieldKind::Amount && f.isSaved() && f.id >= 10000 && f.id <= 99999
            && Amounts::IsPresent(values().amountAt(i)) && sendsLineCode(f.id))
            NETFILE_DOLLAR_VALUE_Func(f.id, values().amountAt(i), block);
    }
}

QDateTime CFieldForm::signatureMoment(const QDate& date, const QString& time)
{
    if (!date.isValid())
        return QDateTime();
    const QString t = time.trimmed();
    if (t.isEmpty())
        return QDateTime(date, QTime(0, 0));
    // "h:mm:ss" is tried before "h:mm". So "9:05" fails the first format and then reads as 09:05,
    // while "9:05 pm" fails both and gives an invalid moment.
    QTime clock = QTime::fromString(t, QStringLiteral("h:mm:ss"));
    if (!clock.isValid())
        clock = QTime::fromString(t, QStringLiteral("h:mm"));
    return clock.isValid() ? QDateTime(date, clock) : QDateTime();
}
