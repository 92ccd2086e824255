/*
 * Registers the fill option and the twenty-three slip and amount switches with the base data
 * object under their member names. It also maps slip type numbers to switches for the import's
 * slip query. Every query answers true when the fill option is 0.
 */
#include "DataAFR.h"

DataAFR::DataAFR() : fld_iFillOption(-1, 0)
{
    addField(&fld_iFillOption, "fld_iFillOption");
    const struct {
        CBoolField* field;
        const char* name;
    } switches[] = {
        {&fld_bT4, "fld_bT4"},
        {&fld_bT4A, "fld_bT4A"},
        {&fld_bT4AOAS, "fld_bT4AOAS"},
        {&fld_bT4AP, "fld_bT4AP"},
        {&fld_bT4E, "fld_bT4E"},
        {&fld_bT4FHSA, "fld_bT4FHSA"},
        {&fld_bT4RIF, "fld_bT4RIF"},
        {&fld_bT1204, "fld_bT1204"},
        {&fld_bT3, "fld_bT3"},
        {&fld_bT5, "fld_bT5"},
        {&fld_bPRPP, "fld_bPRPP"},
        {&fld_bRC62, "fld_bRC62"},
        {&fld_bRC210, "fld_bRC210"},
        {&fld_bT5007, "fld_bT5007"},
        {&fld_bT5008, "fld_bT5008"},
        {&fld_bTuition, "fld_bTuition"},
        {&fld_bT2202, "fld_bT2202"},
        {&fld_bMBSB, "fld_bMBSB"},
        {&fld_bInstalment, "fld_bInstalment"},
        {&fld_bRRSPLimit, "fld_bRRSPLimit"},
        {&fld_bT4RSP, "fld_bT4RSP"},
        {&fld_bRRSPContribution, "fld_bRRSPContribution"},
        {&fld_bHBPLLP, "fld_bHBPLLP"},
    };
    // The switches are registered in table order after the fill option.
    for (const auto& s : switches)
        addField(s.field, s.name);
}

DataAFR::~DataAFR() = default;

int DataAFR::CheckData()
{
    // Always accepts; no combination of choices is rejected.
    return 0;
}

bool DataAFR::IsSlipKindSelected(int slipType) const
{
    // Filling everything selects every slip type, including types that have no switch.
    if (fillAll())
        return true;
    switch (slipType) {
    // Types map to switches by number, not member order; for example, 4 is T4RSP and 26 is T4FHSA.
    case 1: return fld_bT4;
    case 2: return fld_bT4A;
    case 3: return fld_bT4AP;
    case 4: return fld_bT4RSP;
    case 5: return fld_bT4E;
    case 6: return fld_bT4AOAS;
    case 7: return fld_bT4RIF;
    case 8: return fld_bT5;
    case 9: return fld_bT3;
    case 11: return fld_bT5007;
    case 17: return fld_bRC62;
    case 18: return fld_bRC210;
    case 19: return fld_bT5008;
    case 21: return fld_bMBSB;
    case 22: return fld_bPRPP;
    case 23: return fld_bT1204;
    case 25: return fld_bT2202;
    case 26: return fld_bT4FHSA;
    // Types 10, 12 to 16, 20, 24 and any other unlisted value are selected only when everything is
    // filled.
    default: return false;
    }
}
