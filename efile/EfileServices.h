#pragma once

class IndividualTaxData;
class MyDataStream;

// Installs what the return data model reaches of the electronic filing
// library (the barcode archive written with every save), and fills the
// workspace's whole-return filing command. Called once from main and from
// the tests that save or file returns with their pages.
void installEfileServices();

// The person record's barcode archive: int32 0 without a T1 page; else the
// T1 page chunk, the count of SFD pages (1 or 2, else 0) and their chunks.
void WriteBarcodeArchiveOf(IndividualTaxData& person, MyDataStream& ar);
