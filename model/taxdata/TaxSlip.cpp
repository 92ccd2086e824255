/*
 * Holds the part shared by every downloaded slip kind. It reads the common items of a slip's XML
 * element, keeps each numbered box as text, reads boxes back as a number or as trimmed text, and
 * writes the report header and the labelled box lines. ReadCommonItems fills taxYear and the box
 * map, and sends unnumbered items to the virtual ReadIssuerItem, so a kind can redirect the name
 * item. BoxesToHtml joins the box map with the kind's caption table. CopyBoxes moves boxes into a
 * return form by number.
 */
#include "TaxSlip.h"

#include <CTaxData_Form.h>
#include <HtmlHelpers.h>
#include <MyTiXmlHandle.h>
#include <TypeTables.h>
#include <VelkorUtils.h>

TaxSlip::TaxSlip(int slipType, const BoxLabels* labels) : slipTypeCode(slipType), boxLabels(labels) {}

TaxSlip::~TaxSlip() = default;

QString TaxSlip::GetSlipName() const
{
    return ::GetSlipName(slipTypeCode);
}

bool TaxSlip::IsItem(const char* elementName, const char* itemName)
{
    return elementName && stringEndwith(QString::fromUtf8(elementName), QLatin1String(itemName), false);
}

int TaxSlip::ReadIssuerItem(const char* name, const char* text)
{
    if (IsItem(name, "IssuerName"))
        issuer = QByteArray(text ? text : "");
    return 0;
}

int TaxSlip::ReadSlipItems(TiXmlElement*)
{
    return 0;
}

int TaxSlip::ReadCommonItems(TiXmlElement* slip)
{
    if (!slip)
        return 0;
    for (TiXmlElement* child = slip->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const char* text = child->GetText();
        if (!text)
            continue;
        const char* name = child->Value();
        // The tax year is taken from any child whose name ends with TaxYear. That same child still
        // goes on to the box-or-issuer branch below.
        if (IsItem(name, "TaxYear"))
            taxYear = text;
        // A child with a boxNumber attribute is stored only as a box and never reaches
        // ReadIssuerItem.
        if (const char* box = child->Attribute("boxNumber"))
            SetBoxValue(QByteArray(box), QString::fromUtf8(text));
        else
            ReadIssuerItem(name, text);
    }
    // The version is looked up as a separate SlipVersionDescription sub-element after the loop has
    // finished.
    version = getElementSubEleStringText(slip, "SlipVersionDescription").toUtf8();
    return 0;
}

void TaxSlip::SetBoxValue(const QByteArray& boxNumber, const QString& text)
{
    boxValues[boxNumber] = text;
}

double TaxSlip::GetBoxValue(const char* boxNumber) const
{
    const auto it = boxValues.find(QByteArray(boxNumber));
    if (it == boxValues.end())
        return 0.0;
    return myStringToDouble(it->second.toUtf8().constData());
}

CString TaxSlip::GetBoxText(const char* boxNumber) const
{
    const auto it = boxValues.find(QByteArray(boxNumber));
    if (it == boxValues.end())
        return CString();
    return CString(it->second.trimmed());
}

QByteArray TaxSlip::GetBoxTextUtf8(const char* boxNumber) const
{
    return GetBoxText(boxNumber).toUtf8();
}

const char* TaxSlip::GetBoxLabel(const char* boxNumber) const
{
    if (!boxLabels)
        return nullptr;
    const auto it = boxLabels->find(QByteArray(boxNumber));
    return it == boxLabels->end() ? nullptr : it->second;
}

int TaxSlip::HeaderToHtml(CString& html, int index) const
{
    html += QStringLiteral("<b><font color='red'>%1 - %2</font></b><br>").arg(index).arg(GetSlipName());
    toHtmlOneLineItem(html, QString::fromUtf8(taxYear), QStringLiteral("Tax Year"), QString());
    toHtmlOneLineItem(html, QString::fromUtf8(version), QStringLiteral("Version"), QString());
    return 0;
}

int TaxSlip::BoxesToHtml(CString& html) const
{
    // Boxes with no caption in the kind's table are held but left out of the report.
    for (const auto& box : boxValues)
        if (const char* label = GetBoxLabel(box.first.constData()))
            BoxLineToHtml(html, box.first.constData(), label, "");
    return int(boxValues.size());
}

bool TaxSlip::BoxLineToHtml(CString& html, const char* boxNumber, const char* label, const char* defaultText) const
{
    const QByteArray v = GetBoxTextUtf8(boxNumber);
    // The value is already trimmed. With the empty default used by BoxesToHtml, only an empty
    // value is skipped. With "0", both "0" and "" are skipped, but "0.00" is written.
    if (v.isEmpty() || qstricmp(v.constData(), defaultText ? defaultText : "") == 0)
        return false;
    html += QString::fromUtf8(label) + QStringLiteral(": ") + QString::fromUtf8(v).toHtmlEscaped() + QStringLiteral("<br>\n");
    return true;
}

void TaxSlip::CopyBoxes(CTaxData_Form* form, const int* boxes, int count) const
{
    // Each int becomes its decimal text as the map key. So 16 reads the box stored as "16", and
    // never "016" or "16A".
    for (int i = 0; i < count; ++i)
        form->SetAmount(boxes[i], GetBoxValue(QByteArray::number(boxes[i]).constData()));
}
