#include "TaxSlip.h"

#include <CTaxData_Form.h>
#include <TypeTables.h>
#include <VelkorUtils.h>

TaxSlip::TaxSlip(int slipType) : slipTypeCode(slipType) {}

TaxSlip::~TaxSlip() = default;

QString TaxSlip::GetSlipName() const
{
    return ::GetSlipName(slipTypeCode);
}

int TaxSlip::ReadIssuerItem(const char* name, const char* text)
{
    if (name && stringEndwith(QString::fromUtf8(name), QStringLiteral("IssuerName"), false))
        issuer = QByteArray(text ? text : "");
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

void TaxSlip::CopyBoxes(CTaxData_Form* form, const int* boxes, int count) const
{
    for (int i = 0; i < count; ++i)
        form->SetAmount(boxes[i], GetBoxValue(QByteArray::number(boxes[i]).constData()));
}
