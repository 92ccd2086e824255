#pragma once

#include <CBoolField.h>
#include <CDateField.h>
#include <CIntField.h>
#include <CStringField.h>
#include <CWSBaseData.h>

// The answers of the new-return wizard: the taxpayer's identity, province and
// marital status, the spouse's identity and province, whether to prepare the
// spouse's return in the same file, and the nine form switches. The household
// set-up (FamilyTaxData::CreateFromWizard) reads it.
//
// Plain data: the fields are members that the wizard pages bind by key
// ("fld_..."); they are neither listed nor named in the base record.
class DataNewReturnBasic : public CWSBaseData
{
public:
    DataNewReturnBasic();
    ~DataNewReturnBasic();

    int CheckData() override;

    // Marital status ids of fld_MaritalStatus (-1 when none was chosen).
    enum { Married = 0, CommonLaw = 1, Widowed = 2, Divorced = 3, Separated = 4, Single = 5 };
    // Married or common-law: 0 or 1 compared unsigned, so the unset -1 is neither.
    static bool HasSpouseStatus(int status) { return unsigned(status) <= 1u; }

    CStringField fld_FirstName;
    CStringField fld_LastName;
    CStringField fld_sin;
    CDateField fld_dob;
    CIntField fld_TaxPronv;
    CIntField fld_MaritalStatus;
    CStringField fld_FirstNameSpouse;
    CStringField fld_LastNameSpouse;
    CBoolField fld_Coupled;
    CStringField fld_sinSpouse;
    CDateField fld_dobSpouse;
    CIntField fld_TaxPronvSpouse;
    CBoolField fld_bSch3;
    CBoolField fld_bSch4;
    CBoolField fld_bSch6;
    CBoolField fld_bSch7;
    CBoolField fld_bSch9;
    CBoolField fld_bSch11;
    CBoolField fld_bSch15;
    CBoolField fld_bT776;
    CBoolField fld_bT2125;
};
