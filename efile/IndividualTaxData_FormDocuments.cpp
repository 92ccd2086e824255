// The filing documents of the single forms: the T1135 statement, the T1013
// authorisation and the pre-authorised debit.
#include "EfileSettings.h"
#include "FormDocuments.h"

#include <CT1AppConfig.h>
#include <FamilyTaxData.h>
#include <IndividualTaxData.h>
#include <TaxData_T1013New.h>
#include <TaxData_T1135New.h>
#include <TaxData_T185.h>
#include <VelkorUtils.h>

#include <QMap>

namespace {

const char* const kT1135RevisionDate = "2026-02-19";
const char* const kT1013ReleaseDate = "20260219";

// Copies each entry into a QMap, turning the std::string key into a QString, because the form
// content calls take a QMap rather than a CStringKeyMap.
QMap<QString, QString> toQMap(const CStringKeyMap& keys)
{
    QMap<QString, QString> out;
    for (const auto& kv : keys)
        out.insert(QString::fromStdString(kv.first), kv.second);
    return out;
}

// A failed read gives an empty string, so a missing template becomes an empty key value rather
// than an error.
QString loadTemplate(const char* path)
{
    QString text;
    if (!loadFileToQString(QString::fromLatin1(path), text, 64))
        text.clear();
    return text;
}

} // namespace

int WriteT1135Header(QString& output, CStringKeyMap& keys)
{
    // The software code takes the suffix "K" for this document, while the T1013 keys use "H".
    keys["swcode"] = EfileSettings::config().getSoftwareCode() + QStringLiteral("K");
    keys["swrevdate"] = kT1135RevisionDate;
    // Writes part 1 of the T1135 template into output; a non-zero result is passed up and stops
    // GetT1135XML before the form content is added.
    return processTemplatePart(output, QStringLiteral(":/net/net/t1135part1.xmt"), keys, 64);
}

int WriteT1135EndPart(QString& output, CStringKeyMap& keys)
{
    return processTemplatePart(output, QStringLiteral(":/net/net/t1135partend.xmt"), keys, 64);
}

void FillT1013DocumentKeys(CStringKeyMap& keys)
{
    // The release constant is split by position: characters 0 to 3 give the year, 4 and 5 the
    // month, and 6 and 7 the day.
    const QString release = QString::fromLatin1(kT1013ReleaseDate);
    keys["version"] = "2025";
    keys["releaseyear"] = release.left(4);
    keys["releasemonth"] = release.mid(4, 2);
    keys["releaseday"] = release.mid(6, 2);
    keys["softwarecode"] = EfileSettings::config().getSoftwareCode() + QStringLiteral("H");
}

int IndividualTaxData::GetT1135XML(QString& output)
{
    const auto* form = dynamic_cast<const TaxData_T1135New*>(FindForm(FORM_T1135));
    // -100 means the person has no such form; the family wrappers return the same code when no
    // person is selected.
    if (!form)
        return -100;
    CStringKeyMap keys;
    // The raw text of each template is handed to the form as a key, so the form can expand the
    // parts itself.
    keys["t1135part1"] = loadTemplate(":/net/net/t1135part1.xmt");
    keys["t1135part2"] = loadTemplate(":/net/net/t1135part2.xmt");
    keys["t1135part3"] = loadTemplate(":/net/net/t1135part3.xmt");
    keys["t1135partend"] = loadTemplate(":/net/net/t1135partend.xmt");
    int code = WriteT1135Header(output, keys);
    if (code != 0)
        return code;
    QMap<QString, QString> formKeys = toQMap(keys);
    QString text;
    code = form->getT1135XMLContent(text, formKeys);
    // The form's text is appended even when it reports an error, so output keeps what was produced
    // before the failure code is returned.
    output += text;
    if (code != 0)
        return code;
    return WriteT1135EndPart(output, keys);
}

int IndividualTaxData::GetT1013XML(CString& output)
{
    auto* form = dynamic_cast<TaxData_T1013New*>(FindForm(FORM_T1013));
    if (!form)
        return -100;
    CStringKeyMap keys;
    FillT1013DocumentKeys(keys);
    // The configured business EFILE number is written into the form before its XML is built, so
    // the content carries the current setting.
    form->SetText(TaxData_T1013New::EFILE_NUM, EfileSettings::config().BusinessEFileNum);
    // None of these templates is among the resources today: the keys go to
    // the form empty.
    keys["t1013part1"] = loadTemplate(":/net/net/t1013part1.xmt");
    keys["t1013part2"] = loadTemplate(":/net/net/t1013part2.xmt");
    keys["t1013partend"] = loadTemplate(":/net/net/t1013partend.xmt");
    QMap<QString, QString> formKeys = toQMap(keys);
    QString text;
    const int code = form->getT1013XMLContent(text, formKeys);
    // Output is replaced rather than appended, unlike the T1135 path, and it gets the text even
    // when the code is non-zero.
    output = text;
    return code;
}

int IndividualTaxData::GetPadXML(CString& xml, CString& label)
{
    const auto* form = dynamic_cast<const TaxData_T185*>(FindForm(FORM_T185));
    if (!form)
        return -100;
    QString x, l;
    const int code = form->getT185PadXMLContent(x, l);
    // Both the XML and the label are copied out, whatever code the form returns.
    xml = x;
    label = l;
    return code;
}

int FamilyTaxData::GetT1135XML(QString& output)
{
    IndividualTaxData* person = GetCurrentPerson();
    // Returns -100 when no person is selected, matching the code for a missing form.
    return person ? person->GetT1135XML(output) : -100;
}

int FamilyTaxData::GetT1013XML(CString& output)
{
    IndividualTaxData* person = GetCurrentPerson();
    return person ? person->GetT1013XML(output) : -100;
}

int FamilyTaxData::GetPadXML(CString& xml, CString& label)
{
    IndividualTaxData* person = GetCurrentPerson();
    return person ? person->GetPadXML(xml, label) : -100;
}
