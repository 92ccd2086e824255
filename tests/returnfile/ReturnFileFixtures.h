#pragma once

#include <QByteArray>
#include <QString>

class FamilyTaxData;
class IndividualTaxData;
class MyDataStream;

// Return files for the reader's tests: households written by the program
// itself, and households written the way older versions of the record laid
// them out.
namespace ReturnFileFixtures {

// What an older record holds besides the household's own data.
struct LegacyOptions
{
    int version = 66098;
    int taxYear = 2024;
    // Slot 1 of the reserved area (the return password).
    QString password;
    // Barcode pages after the T1 page; none writes the "no T1 page" block.
    int barcodePages = 0;
};

// The household written by the program (the current record version).
QByteArray write(FamilyTaxData& household, int edition = 1);
// Reads bytes into the household; the household read's result code.
int read(const QByteArray& bytes, FamilyTaxData& household, int edition = 1);

// The household written as a record of options.version lays it out: the
// fields its version gates leave out are not written.
QByteArray writeLegacy(const FamilyTaxData& household, const LegacyOptions& options);
void writeLegacyPerson(const IndividualTaxData& person, const LegacyOptions& options, MyDataStream& ar);

// A small coupled household (Ontario) with forms, slips, notes, a shared
// slip and form, dependants, a password and a view state, completed the way
// a read completes it. The caller owns it.
FamilyTaxData* coupledHousehold(int edition = 1);
// A small single household (Ontario), completed. The caller owns it.
FamilyTaxData* singleHousehold(int edition = 1);

// True when the household holds nothing: no entries, no province, no
// password, no dependants.
bool isEmpty(const FamilyTaxData& household);

} // namespace ReturnFileFixtures
