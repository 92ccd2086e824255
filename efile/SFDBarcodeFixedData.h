/*
 * Lays out the record as member items, each built with *this, a width and an optional default, so
 * member order is column order. Items 1 to 21 fill columns 0 to 341 and the three partner rows
 * follow them. Any change of a width shifts every later column and makes Width wrong unless it is
 * changed too.
 */
#pragma once

#include <FixedBarcodeItem.h>

// The selected-financial-data barcode record "03": 33 items, 564 characters.
class SFDBarcodeFixedData : public List_FixedBarcodeItem
{
public:
    // Items 18 to 21 start as blanks.
    SFDBarcodeFixedData();

    // The width is the sum of all item widths: 342 for items 1-21 plus 3 rows of 74 (30+30+8+6),
    // so 342 + 222 = 564.
    static constexpr int Width = 564;

    // One partner row (items 22-25, 26-29, 30-33).
    struct Partner {
        FixedBarcodeItem name;
        FixedBarcodeItem address;
        FixedBarcodeItem zeros;
        FixedBarcodeItem share;
    };

    FixedBarcodeItem recordId{*this, 2, "03"};          // 1   0-1
    FixedBarcodeItem pageNumber{*this, 2};              // 2   2-3
    FixedBarcodeItem pageCode{*this, 2};                // 3   4-5
    FixedBarcodeItem blanks{*this, 2, "  "};            // 4   6-7
    FixedBarcodeItem indicator{*this, 1};               // 5   8
    FixedBarcodeItem formCode{*this, 6};                // 6   9-14
    FixedBarcodeItem sin{*this, 9};                     // 7   15-23
    FixedBarcodeItem identification{*this, 30};         // 8   24-53
    FixedBarcodeItem address{*this, 30};                // 9   54-83
    FixedBarcodeItem postcode{*this, 6};                // 10  84-89
    FixedBarcodeItem firstDate{*this, 8};               // 11  90-97
    FixedBarcodeItem secondDate{*this, 8};              // 12  98-105
    FixedBarcodeItem number{*this, 9, "000000000"};     // 13  106-114
    FixedBarcodeItem percentage{*this, 4, "0000"};      // 14  115-118
    FixedBarcodeItem text8{*this, 8, "        "};       // 15  119-126
    FixedBarcodeItem yesNo{*this, 1};                   // 16  127
    FixedBarcodeItem text15{*this, 15};                 // 17  128-142
    FixedBarcodeItem firstCount{*this, 4, "    "};      // 18  143-146
    FixedBarcodeItem longText1{*this, 96};              // 19  147-242
    FixedBarcodeItem longText2{*this, 96};              // 20  243-338
    FixedBarcodeItem secondCount{*this, 3, "   "};      // 21  339-341
    // Rows are built in array order and each row's items in brace order, so row 1 takes columns
    // 342-415, row 2 takes 416-489 and row 3 takes 490-563.
    Partner partners[3] = {
        {{*this, 30}, {*this, 30}, {*this, 8}, {*this, 6}},
        {{*this, 30}, {*this, 30}, {*this, 8}, {*this, 6}},
        {{*this, 30}, {*this, 30}, {*this, 8}, {*this, 6}},
    };
};
