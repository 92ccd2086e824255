/*
 * Lays out the record as member items, each built with *this, a width and an optional default, so
 * declaration order fixes both the output order and the columns. Each item begins where the one
 * before it ends. For example, street is 60 wide from column 135, ending at 194, and city starts
 * at 195. Many items default to a run of zeros or spaces as wide as the item, and the rest are
 * given no default here.
 */
#pragma once

#include <FixedBarcodeItem.h>

#include <QString>

// The T1 barcode record "01": 48 items, 483 characters. Items are members in
// output order; the comments give the item number and its columns.
class T1ReturnBarcodeFixedData : public List_FixedBarcodeItem
{
public:
    // The software code becomes item 32's default; appText goes into item 34.
    T1ReturnBarcodeFixedData(const QString& softwareCode, const QString& appText);

    // The last item ends at column 482, so the width is 483; changing any item's width leaves this
    // value wrong unless it is changed too.
    static constexpr int Width = 483;

    FixedBarcodeItem recordId{*this, 2, "01"};                  // 1   0-1
    FixedBarcodeItem taxYear{*this, 4, "2025"};                 // 2   2-5
    // Like the other zero defaults, eight zeros fill the item's whole width until a value is set.
    FixedBarcodeItem rc71Number{*this, 8, "00000000"};          // 3   6-13
    FixedBarcodeItem sin{*this, 9};                             // 4   14-22
    FixedBarcodeItem birthDate{*this, 8};                       // 5   23-30
    FixedBarcodeItem province{*this, 2};                        // 6   31-32
    FixedBarcodeItem provinceAgain{*this, 2};                   // 7   33-34
    FixedBarcodeItem maritalStatus{*this, 1};                   // 8   35
    FixedBarcodeItem spouseSin{*this, 9};                       // 9   36-44
    FixedBarcodeItem spouseName{*this, 4, "    "};              // 10  45-48
    FixedBarcodeItem firstName{*this, 30};                      // 11  49-78
    FixedBarcodeItem lastName{*this, 30};                       // 12  79-108
    FixedBarcodeItem blanks{*this, 26};                         // 13  109-134
    FixedBarcodeItem street{*this, 60};                         // 14  135-194
    FixedBarcodeItem city{*this, 50};                           // 15  195-244
    FixedBarcodeItem mailProvince{*this, 2};                    // 16  245-246
    FixedBarcodeItem postcode{*this, 6};                        // 17  247-252
    FixedBarcodeItem email{*this, 75};                          // 18  253-327
    FixedBarcodeItem moveDate{*this, 8, "00000000"};            // 19  328-335
    FixedBarcodeItem homeSameAsMailing{*this, 1, "0"};          // 20  336
    FixedBarcodeItem phone{*this, 10};                          // 21  337-346
    FixedBarcodeItem language{*this, 1};                        // 22  347
    FixedBarcodeItem spouseNetIncome{*this, 9, "000000000"};    // 23  348-356
    FixedBarcodeItem spouseUccb{*this, 9, "000000000"};         // 24  357-365
    FixedBarcodeItem spouseUccbRepayment{*this, 9, "000000000"}; // 25 366-374
    FixedBarcodeItem deceased{*this, 1, "0"};                   // 26  375
    FixedBarcodeItem deathDate{*this, 8, "00000000"};           // 27  376-383
    FixedBarcodeItem bankrupt{*this, 1, "0"};                   // 28  384
    FixedBarcodeItem bankruptNetIncome{*this, 9, "000000000"};  // 29  385-393
    FixedBarcodeItem bankruptAdjustedNetIncome{*this, 9, "000000000"}; // 30 394-402
    FixedBarcodeItem sfdPages{*this, 2};                        // 31  403-404
    // This is the only item the constructor sets; its 3 columns hold the given code.
    FixedBarcodeItem softwareCode{*this, 3};                    // 32  405-407
    FixedBarcodeItem constantF{*this, 1, "F"};                  // 33  408
    // The item is 37 columns wide, from 409 to 445. appText is declared after all the items and is
    // const, so it is constructed last and keeps the constructor's text for the object's life.
    FixedBarcodeItem applicationText{*this, 37};                // 34  409-445
    FixedBarcodeItem revisionDate{*this, 8, "20260219"};        // 35  446-453
    FixedBarcodeItem spouseSelfEmployed{*this, 1};              // 36  454
    FixedBarcodeItem citizen{*this, 1, "0"};                    // 37  455
    FixedBarcodeItem electionsCanada{*this, 2, "00"};           // 38  456-457
    FixedBarcodeItem provinceAnswer1{*this, 1, "0"};            // 39  458
    FixedBarcodeItem provinceAnswer2{*this, 1, "0"};            // 40  459
    FixedBarcodeItem provinceAnswer3{*this, 1, "0"};            // 41  460
    FixedBarcodeItem firstNationCode{*this, 5, "00000"};        // 42  461-465
    FixedBarcodeItem provinceAnswer4{*this, 1, "0"};            // 43  466
    FixedBarcodeItem residenceProvince{*this, 2};               // 44  467-468
    FixedBarcodeItem indianActIndicator{*this, 1, "0"};         // 45  469
    // The default is three spaces followed by five zeros, filling all 8 columns.
    FixedBarcodeItem fixed46{*this, 8, "   00000"};             // 46  470-477
    FixedBarcodeItem maritalChangeDate{*this, 4, "0000"};       // 47  478-481
    // The final item, at column 482, is where the count behind Width ends.
    FixedBarcodeItem donor{*this, 1, "0"};                      // 48  482

    // The text item 34 is filled from.
    const QString appText;
};
