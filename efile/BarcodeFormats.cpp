/*
 * Turns amounts, dates, percentages and shares into the fixed-width texts that barcode pages hold,
 * and joins a map of field codes into one dash-separated UTF-8 text appended to a memory block.
 */
#include "BarcodeFormats.h"

#include "EfileAmounts.h"

#include <CMemoryBlock.h>

#include <QDate>

namespace BarcodeFormats {

QString pageNumber(int n)
{
    return QString::asprintf("%02d", n);
}

QString date(const QDate& d)
{
    return d.isValid() ? QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day()) : QString();
}

QString wholeAmount(double amount)
{
    return QString::asprintf("%09d", int(amount));
}

QString atLeastOneAmount(double amount)
{
    return QString::asprintf("%09d", EfileAmounts::atLeastOne(amount));
}

QString percentage(double value)
{
    if (value > 99.99)
        return QStringLiteral("0000");
    // The multiplication and truncation are done in single precision, so 12.5 becomes 1250 and is
    // written "1250".
    return QString::asprintf("%04d", int(float(value) * 100.0f));
}

QString share(double value)
{
    if (value > 99.0)
        return QStringLiteral("000000");
    return QString::asprintf("%06d", int(float(value) * 10000.0f));
}

QString fieldCode(int code, const NetfileCodeValue& v)
{
    switch (v.kind) {
    case NetfileCodeValue::WholeDollars:
        // A negative value is written as its magnitude after an "&"; for example code 100 with
        // -42.7 gives "100&42".
        return v.amount >= 0 ? QString::asprintf("%d%lld", code, qint64(v.amount))
                             : QString::asprintf("%d&%lld", code, qint64(-v.amount));
    case NetfileCodeValue::Cents:
        // Adds 0.0049 before scaling by 100 and cutting, so 5.996 becomes 600.09, which is written
        // as 600 cents.
        return v.amount >= 0 ? QString::asprintf("%d%lld", code, qint64((v.amount + 0.0049) * 100.0f))
                             : QString::asprintf("%d&%lld", code, qint64((v.amount - 0.0049) * -100.0f));
    case NetfileCodeValue::Integer:
        return QString::asprintf("%d%d", code, v.number);
    default:
        // Any other kind appends the value's text unchanged after the code.
        return QString::number(code) + v.text;
    }
}

} // namespace BarcodeFormats

void WriteBarcodeFieldCodes(const NetfileCodeMap& codes, CMemoryBlock& block)
{
    QString text;
    for (auto it = codes.begin(); it != codes.end(); ++it) {
        // The dash goes only between entries, so an empty map appends an empty text.
        if (it != codes.begin())
            text += QLatin1Char('-');
        text += BarcodeFormats::fieldCode(it.key(), it.value());
    }
    block.Append(text.toUtf8());
}
