#pragma once

#include <CFloatField.h>
#include <CWSBaseData.h>

// The shareable amounts of a coupled return, the input of the couple
// optimisation: for interest, donations, capital gains and the pension split,
// the self's (_1) and the spouse's (_2) amounts claimed (shown) and shareable
// (entered), and the unclaimed shareable amount (_3). Never stored in a
// return file.
class DataShareAmtDlg : public CWSBaseData
{
public:
    DataShareAmtDlg();
    ~DataShareAmtDlg();

    // A shareable donation never exceeds the donations claimed on that
    // person's Schedule 9. Returns 0.
    int CheckData() override;

    CFloatField fld_BankInterest_1_Claimed;
    CFloatField fld_BankInterest_1;
    CFloatField fld_BankInterest_2_Claimed;
    CFloatField fld_BankInterest_2;
    CFloatField fld_BankInterest_3;
    CFloatField fld_Donation_1_Claimed;
    CFloatField fld_Donation_1;
    CFloatField fld_Donation_2_Claimed;
    CFloatField fld_Donation_2;
    CFloatField fld_Donation_3;
    CFloatField fld_CapGain_1_Claimed;
    CFloatField fld_CapGain_1;
    CFloatField fld_CapGain_2_Claimed;
    CFloatField fld_CapGain_2;
    CFloatField fld_CapGain_3;
    CFloatField fld_Pension_1_Claimed;
    CFloatField fld_Pension_1;
    CFloatField fld_Pension_2_Claimed;
    CFloatField fld_Pension_2;
};
