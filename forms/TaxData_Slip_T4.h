#pragma once

#include "CSlipForm.h"
#include "FormTypes.h"

// T4 slip: employment income, payroll deductions and the other information boxes.
class TaxData_Slip_T4 : public CSlipForm
{
public:
    enum Field : int {
        PAYER_NAME = 900,
        BOX_10 = 10,
        BOX_14 = 14,
        BOX_16 = 16,
        BOX_16A = 1016,
        BOX_17 = 17,
        BOX_17A = 1017,
        BOX_18 = 18,
        BOX_20 = 20,
        BOX_22 = 22,
        BOX_24 = 24,
        BOX_26 = 26,
        FLAG_CPP_EXEMPT = 1028,
        FLAG_EI_EXEMPT = 1029,
        FLAG_PPIP_EXEMPT = 1030,
        BOX_29 = 29,
        BOX_44 = 44,
        BOX_45 = 45,
        BOX_46 = 46,
        BOX_50 = 50,
        BOX_52 = 52,
        BOX_54 = 54,
        BOX_55 = 55,
        BOX_30 = 30,
        BOX_31 = 31,
        BOX_32 = 32,
        BOX_33 = 33,
        BOX_34 = 34,
        BOX_36 = 36,
        BOX_38 = 38,
        BOX_39 = 39,
        BOX_40 = 40,
        BOX_41 = 41,
        BOX_42 = 42,
        BOX_43 = 43,
        BOX_53 = 53,
        BOX_56 = 56,
        BOX_66 = 66,
        BOX_67 = 67,
        BOX_68 = 68,
        BOX_69 = 69,
        BOX_71 = 71,
        BOX_74 = 74,
        BOX_75 = 75,
        BOX_77 = 77,
        BOX_78 = 78,
        BOX_79 = 79,
        BOX_80 = 80,
        BOX_81 = 81,
        BOX_82 = 82,
        BOX_83 = 83,
        BOX_84 = 84,
        BOX_85 = 85,
        BOX_86 = 86,
        BOX_87 = 87,
        BOX_88 = 88,
        BOX_90 = 90,
        BOX_91 = 91,
        BOX_92 = 92,
        BOX_94 = 94,
        BOX_95 = 95,
        BOX_97 = 97,
        BOX_98 = 98,
        CHOICE_CODE = 1040,
        CODE_G = 1041,
        AMOUNT_G = 1042,
        AMOUNT_K = 1043,
        AMOUNT_L = 1044,
        AMOUNT_Q = 1045,
        FLAG_BOX85 = 1046,
        FLAG_FISHING = 1047,
        FLAG_BOX24 = 1048,
        FLAG_BOX26 = 1049,
        AMOUNT_H = BOX_39,
        AMOUNT_I = BOX_41,
        AMOUNT_J = BOX_43,
        CHOICE_AMOUNT_0 = BOX_81,
        CHOICE_AMOUNT_1 = BOX_82,
        CHOICE_AMOUNT_2 = BOX_83,
    };

    TaxData_Slip_T4();
    static const FieldTable& Fields();
    // The object's own checks (forms/validation/); non-zero when it found a problem.
    int Validate(int edition, QStringList& messages) const override;

    // True when the slip reports an item exempt under the Indian Act.
    bool containIndianItem() const;
    // The amount of the slip's own choice code (boxes 81 to 83), 0 for another code.
    double GetChoiceAmount() const;
    // Province of employment is Quebec.
    bool IsQuebec() const;
};
