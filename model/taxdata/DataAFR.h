#pragma once

#include <CBoolField.h>
#include <CIntField.h>
#include <CWSBaseData.h>

// The choices of the "Auto-fill My Return" import wizard: fill everything
// (fld_iFillOption 0) or only the kinds switched on. The import
// (ApplyDownloadedTaxData) reads it through the selection queries; each is
// true when everything is to be filled.
class DataAFR : public CWSBaseData
{
public:
    DataAFR();
    ~DataAFR();

    int CheckData() override;

    bool IsSlipKindSelected(int slipType) const;
    bool IsRRSPContributionSelected() const { return fillAll() || fld_bRRSPContribution; }
    bool IsRRSPLimitSelected() const { return fillAll() || fld_bRRSPLimit; }
    bool IsHBPLLPSelected() const { return fillAll() || fld_bHBPLLP; }
    bool IsTuitionSelected() const { return fillAll() || fld_bTuition; }
    bool IsInstalmentSelected() const { return fillAll() || fld_bInstalment; }

    // -1 none chosen, 0 all tax data, 1 only the kinds switched on.
    CIntField fld_iFillOption;
    CBoolField fld_bT4;
    CBoolField fld_bT4A;
    CBoolField fld_bT4AOAS;
    CBoolField fld_bT4AP;
    CBoolField fld_bT4E;
    CBoolField fld_bT4FHSA;
    CBoolField fld_bT4RIF;
    CBoolField fld_bT1204;
    CBoolField fld_bT3;
    CBoolField fld_bT5;
    CBoolField fld_bPRPP;
    CBoolField fld_bRC62;
    CBoolField fld_bRC210;
    CBoolField fld_bT5007;
    CBoolField fld_bT5008;
    CBoolField fld_bTuition;
    CBoolField fld_bT2202;
    CBoolField fld_bMBSB;
    CBoolField fld_bInstalment;
    CBoolField fld_bRRSPLimit;
    CBoolField fld_bT4RSP;
    CBoolField fld_bRRSPContribution;
    CBoolField fld_bHBPLLP;

private:
    bool fillAll() const { return int(fld_iFillOption) == 0; }
};
