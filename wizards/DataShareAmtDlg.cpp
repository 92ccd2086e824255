/*
 * Holds the couple-sharing amounts as named float fields registered with the record base; claimed
 * fields are built as display-only and shareable ones as entries, and CheckData trims each
 * shareable donation to that person's claimed donation.
 */
#include "DataShareAmtDlg.h"

namespace {
// (shown only, value, decimals, blank when zero, attributes, reserved, flags)
#define SHOWN true, 0.0, 0, true, 0, 0, 0x10000
#define ENTERED 0.0, 0
} // namespace

DataShareAmtDlg::DataShareAmtDlg()
    : fld_BankInterest_1_Claimed(SHOWN), fld_BankInterest_1(ENTERED), fld_BankInterest_2_Claimed(SHOWN),
      fld_BankInterest_2(ENTERED), fld_BankInterest_3(ENTERED), fld_Donation_1_Claimed(SHOWN),
      fld_Donation_1(ENTERED), fld_Donation_2_Claimed(SHOWN), fld_Donation_2(ENTERED), fld_Donation_3(ENTERED),
      fld_CapGain_1_Claimed(SHOWN), fld_CapGain_1(ENTERED), fld_CapGain_2_Claimed(SHOWN), fld_CapGain_2(ENTERED),
      fld_CapGain_3(ENTERED), fld_Pension_1_Claimed(SHOWN), fld_Pension_1(SHOWN), fld_Pension_2_Claimed(SHOWN),
      fld_Pension_2(SHOWN)
{
    addField(&fld_BankInterest_1_Claimed, "fld_BankInterest_1_Claimed");
    addField(&fld_BankInterest_1, "fld_BankInterest_1");
    addField(&fld_BankInterest_2_Claimed, "fld_BankInterest_2_Claimed");
    addField(&fld_BankInterest_2, "fld_BankInterest_2");
    addField(&fld_BankInterest_3, "fld_BankInterest_3");
    addField(&fld_Donation_1_Claimed, "fld_Donation_1_Claimed");
    addField(&fld_Donation_1, "fld_Donation_1");
    addField(&fld_Donation_2_Claimed, "fld_Donation_2_Claimed");
    addField(&fld_Donation_2, "fld_Donation_2");
    addField(&fld_Donation_3, "fld_Donation_3");
    addField(&fld_CapGain_1_Claimed, "fld_CapGain_1_Claimed");
    addField(&fld_CapGain_1, "fld_CapGain_1");
    addField(&fld_CapGain_2_Claimed, "fld_CapGain_2_Claimed");
    addField(&fld_CapGain_2, "fld_CapGain_2");
    addField(&fld_CapGain_3, "fld_CapGain_3");
    addField(&fld_Pension_1_Claimed, "fld_Pension_1_Claimed");
    addField(&fld_Pension_1, "fld_Pension_1");
    addField(&fld_Pension_2_Claimed, "fld_Pension_2_Claimed");
    addField(&fld_Pension_2, "fld_Pension_2");
}

DataShareAmtDlg::~DataShareAmtDlg() = default;

int DataShareAmtDlg::CheckData()
{
    // For example 500 entered against 300 claimed becomes 300, while 200 against 300 stays; only
    // the two donations are trimmed, and the _3 amounts are never checked.
    if (fld_Donation_1.GetValue() > fld_Donation_1_Claimed.GetValue())
        fld_Donation_1 = fld_Donation_1_Claimed.GetValue();
    if (fld_Donation_2.GetValue() > fld_Donation_2_Claimed.GetValue())
        fld_Donation_2 = fld_Donation_2_Claimed.GetValue();
    return 0;
}
