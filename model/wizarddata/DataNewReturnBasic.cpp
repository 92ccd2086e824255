/*
 * Builds the new-return wizard's answer record with every field starting empty, zero or off,
 * except the marital status, and gives a check that never rejects.
 */
#include "DataNewReturnBasic.h"

// Marital status starts at -1, so HasSpouseStatus stays false until a wizard page stores a choice;
// the ints, dates and switches start at 0.
DataNewReturnBasic::DataNewReturnBasic()
    : fld_FirstName(0, "", 50, 0x10000),
      fld_LastName(0, "", 50, 0x10000),
      fld_sin(0, "", 50, 0x10000),
      fld_dob(0, 0),
      fld_TaxPronv(0, 0, 0),
      fld_MaritalStatus(-1, 0),
      fld_FirstNameSpouse(0, "", 50, 0x10000),
      fld_LastNameSpouse(0, "", 50, 0x10000),
      fld_Coupled(0, 0),
      fld_sinSpouse(0, "", 50, 0x10000),
      fld_dobSpouse(0, 0),
      fld_TaxPronvSpouse(0, 0, 0),
      fld_bSch3(0, 0),
      fld_bSch4(0, 0),
      fld_bSch6(0, 0),
      fld_bSch7(0, 0),
      fld_bSch9(0, 0),
      fld_bSch11(0, 0),
      fld_bSch15(0, 0),
      fld_bT776(0, 0),
      fld_bT2125(0, 0)
{
}

DataNewReturnBasic::~DataNewReturnBasic() = default;

int DataNewReturnBasic::CheckData()
{
    // No field is inspected: the check returns 0 whatever the pages stored.
    return 0;
}
