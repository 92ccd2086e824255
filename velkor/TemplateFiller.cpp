/*
 * Fills text templates line by line. fillTemplateText splits the text at newlines, and fillLine
 * replaces each $$(name) from the key map and may drop the line. The file variants read UTF-8 text
 * first and append the result to their output, leaving the output untouched on any error.
 */
#include "TemplateFiller.h"

#include <QFile>

#include "XmlTextWriters.h"

namespace {
const QLatin1String kOpen("$$(");

// Fills one line; keep turns false when an optional key is missing. Returns
// non-zero for a damaged placeholder.
int fillLine(QString& line, const CStringKeyMap& keys, bool& keep)
{
    keep = true;
    QString out;
    int pos = 0;
    while (true) {
        const int start = line.indexOf(kOpen, pos);
        if (start < 0) {
            out += line.midRef(pos);
            break;
        }
        // An opener with no later ')' on the same line stops the whole fill with 2.
        const int end = line.indexOf(QLatin1Char(')'), start + kOpen.size());
        if (end < 0)
            return 2;
        out += line.midRef(pos, start - pos);
        QString name = line.mid(start + kOpen.size(), end - start - kOpen.size());
        // A trailing 0 marks the key optional and is removed before the lookup: "$$(phone0)" looks
        // up "phone".
        const bool optional = name.endsWith(QLatin1Char('0'));
        if (optional)
            name.chop(1);
        const auto it = keys.find(name.toStdString());
        // A required key missing from the map adds nothing, so "a$$(x)b" becomes "ab".
        if (it == keys.end()) {
            if (optional) {
                keep = false;
                // Returns before line is replaced. The caller then drops the line because keep is
                // false, so the rest of it is never scanned.
                return 0;
            }
        } else if (name.endsWith(QLatin1String("_block"))) {
            // Values of _block keys are inserted as they are; every other value goes through
            // convertToXMLString.
            out += it->second;
        } else {
            out += convertToXMLString(it->second);
        }
        pos = end + 1;
    }
    line = out;
    return 0;
}
} // namespace

int fillTemplateText(QString& output, const QString& templateText, const CStringKeyMap& keys)
{
    QString result;
    int from = 0;
    // Each line keeps its own newline, and a final line without one is still processed.
    while (from < templateText.size()) {
        int nl = templateText.indexOf(QLatin1Char('\n'), from);
        const int next = nl < 0 ? templateText.size() : nl + 1;
        QString line = templateText.mid(from, next - from);
        bool keep = true;
        if (const int rc = fillLine(line, keys, keep))
            return rc;
        if (keep)
            result += line;
        from = next;
    }
    // Appended only after every line succeeded, so an error leaves output as it was.
    output += result;
    return 0;
}

// The mode argument is unnamed and unused.
int processTemplatePartInString(CString& output, const QString& templatePath, const CStringKeyMap& keys, int)
{
    QFile f(templatePath);
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    QString filled;
    const int rc = fillTemplateText(filled, QString::fromUtf8(f.readAll()), keys);
    if (rc == 0)
        output += filled;
    return rc;
}

int processTemplatePartInString(QByteArray& output, const QString& templatePath, const CStringKeyMap& keys,
                                int mode)
{
    CString filled;
    const int rc = processTemplatePartInString(filled, templatePath, keys, mode);
    if (rc == 0)
        output += filled.toUtf8();
    return rc;
}

int processTemplatePart(QString& output, const QString& templatePath, const CStringKeyMap& keys, int mode)
{
    CString filled;
    const int rc = processTemplatePartInString(filled, templatePath, keys, mode);
    if (rc == 0)
        output += filled;
    return rc;
}
