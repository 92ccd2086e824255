/*
 * Holds the five print flags, all starting at 0, and packs three of them into the engine's option
 * word.
 */
#include "PrintOptions.h"

int PrintOptions::condensed = 0;
int PrintOptions::currentFormOnly = 0;
int PrintOptions::clientLetter = 0;
int PrintOptions::fullSin = 0;
int PrintOptions::invoice = 0;

int PrintOptions::optionWord()
{
    int word = 0;
    // Only exactly 1 sets the client letter bits.
    if (clientLetter == 1)
        word |= ClientLetterBits;
    if (invoice != 0)
        word |= InvoiceBit;
    if (fullSin != 0)
        word |= FullSinBit;
    return word;
}
