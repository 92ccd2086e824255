#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class FamilyTaxData;

// Helpers of the print tests: a saved couple's return with a barcode block,
// dumps of a return as the program and as the print engine read it, and the
// engine's Java test mains run as processes.
namespace PrintTestSupport {

// The barcode records written into the taxpayer's record by saveCouple.
QList<QByteArray> barcodeRecords();

// A couple (taxpayer "Émilie Côté" with a T4 of box 14 = 50,000, Schedule 7
// and a note; spouse "Marc Côté" with a T4 of box 14 = 30,000), recalculated
// and saved at path, the taxpayer's barcode block replaced by
// barcodeRecords(). False when the file cannot be written. written (when
// given) receives the dump of the household as it was written.
bool saveCouple(const QString& path, QString* written = nullptr);

// Writes the household to path with the taxpayer's barcode block replaced by
// the records (none: the block is int32 0).
bool saveWithBarcodes(FamilyTaxData& household, const QString& path, const QList<QByteArray>& records);

// One line per saved field: person, kind, type, id, field, value; then the
// barcode lines. The same format as the engine's ReturnDump.
QString dump(const FamilyTaxData& household, const QList<QByteArray>& selfBarcodes);

// Runs a Java main of the engine's test jar; the exit code, -1 when it did
// not run. out receives standard output, err standard error.
int runJava(const QString& mainClass, const QStringList& args, QString* out = nullptr, QString* err = nullptr);

// Runs a program; its exit code (-1 when it did not run) and standard output.
int runProgram(const QString& program, const QStringList& args, QString* out = nullptr);

} // namespace PrintTestSupport
