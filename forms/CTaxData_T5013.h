#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// T5013 form: partnership income sections.
class CTaxData_T5013 : public CFieldForm
{
public:
    enum Field : int {
        SIN = 3,
        PROVINCE = 7,
        SECTIONS = 20,
        SEC_MARKER = 1, // column of sectionRows
        SEC_NAME = 2, // column of sectionRows
        SEC_GROSS = 3, // column of sectionRows
        SEC_NET = 4, // column of sectionRows
        SEC_SFD = 5, // column of sectionRows
        // Identification of a section's barcode page (columns of sectionRows).
        SEC_CODE = 6,
        SEC_ADDRESS = 7,
        SEC_POSTCODE = 8,
        SEC_START = 9,
        SEC_END = 10,
        SEC_NUMBER = 11,
        SEC_PERCENT = 12,
        SEC_SHELTER = 13,
        SEC_YES_NO = 14,
        SEC_PARTNERSHIP_ID = 15,
        SEC_FIRST_FLAG = 16,
    };

    CTaxData_T5013();
    static const FieldTable& Fields();

    int HaveRentalIncome() const;
    int HaveBusinessIncome() const;
    int HaveProfessionalIncome() const;
    int HaveCommissionIncome() const;
    int HaveFarmIncome() const;
    int HaveFishIncome() const;
    bool IsThisSFD(int index) const;
    // The kind of group 1 to 4 as the barcode pages number it: 0 rental,
    // 1 professional, 2 business, 3 commission, 4 farming, 6 fishing; -1 an
    // empty section or no such group.
    int GetBarcodeKind(int group) const;
    // The field codes of one of the four parts (group 1 to 4) for a barcode
    // page, and the filing record of one part (index 0 to 3).
    void WriteFreeData(quint8 edition, int group, NetfileGenObjParamStru& block) const;
    void ConvertToNetfile(int edition, int index, NetfileGenObjParamStru& block) const;
    int GetCountOfSFDForms(bool forPages) const;
    // The net income of every section that reports a kind of income.
    double GetTotalNonLossNetIncome() const;
    int GetCountOfBarcodeSFDForms() const;
    int HasSectionKind(int kind) const;
    // Keeps the fixed number of rows.
    void RollForward(bool keepData) override;

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};
