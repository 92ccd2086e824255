#pragma once

class IndividualTaxData;
class MyDataStream;

// Installs what the return data model reaches of the electronic filing
// library (the barcode archive written with every save) and the workspace's
// filing commands it fills. Called once from main and from the tests that
// save returns with their pages or run those commands.
void installEfileServices();

// The person record's barcode archive: int32 0 without a T1 page; else the
// T1 page chunk, the count of SFD pages (1 or 2, else 0) and their chunks.
void WriteBarcodeArchiveOf(IndividualTaxData& person, MyDataStream& ar);
