#pragma once

// The print options the user chose last in the print options dialog: five
// process-wide flags, each 0 or 1, rewritten each time the dialog is
// accepted and read by the print command right after it closes.
class PrintOptions
{
public:
    // Condensed barcode print for paper filing (else the client copy).
    static int condensed;
    // Print only the item selected in the return tree.
    static int currentFormOnly;
    // Add the client letter.
    static int clientLetter;
    // Print the S.I.N. in full instead of masked.
    static int fullSin;
    // Add the invoice.
    static int invoice;

    // Option bits of the print engine.
    enum Bits { ClientLetterBits = 0x24, InvoiceBit = 0x08, FullSinBit = 0x10 };
    // The engine's option word for the client copy from the flags.
    static int optionWord();
};
