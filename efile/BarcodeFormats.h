#pragma once

#include <NetfileGenObjParamStru.h>

#include <QString>

class CMemoryBlock;
class QDate;

// The texts that barcode pages put into their items, and the page's field
// codes.
namespace BarcodeFormats {

// "%02d".
QString pageNumber(int n);
// "yyyyMMdd"; empty for a null date.
QString date(const QDate& d);
// "%09d" of the amount cut toward zero.
QString wholeAmount(double amount);
// "%09d" of the at-least-one rounding.
QString atLeastOneAmount(double amount);
// Up to 99.99: "%04d" of the value times a single-precision 100, cut; above: "0000".
QString percentage(double value);
// Up to 99.0: "%06d" of the value times a single-precision 10000, cut; above: "000000".
QString share(double value);
// One entry of the field-code text ("-" joins entries).
QString fieldCode(int code, const NetfileCodeValue& value);

} // namespace BarcodeFormats

// Appends the map's entries in ascending code order, joined by "-", as UTF-8.
void WriteBarcodeFieldCodes(const NetfileCodeMap& codes, CMemoryBlock& block);
