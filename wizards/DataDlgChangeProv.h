#pragma once

#include <CIntField.h>
#include <CWSBaseData.h>

// The answers of the change-province wizard: the new province's code (0 until
// one is chosen) and whether both returns of a coupled return change (choice
// 0) or only the current person's (choice 1). Never stored in a return file.
class DataDlgChangeProv : public CWSBaseData
{
public:
    DataDlgChangeProv();
    ~DataDlgChangeProv();

    int CheckData() override;

    CIntField fld_NewTaxProv;
    CIntField fld_ChgBoth;
};
