/*
 * Builds the T4 slip's field table and answers three questions about the values stored on a slip.
 * These are whether any Indian Act exempt box holds an amount, which amount the choice code
 * selects among boxes 81 to 83, and whether the province of employment is Quebec. Fields()
 * supplies the table that the constructor hands to the CSlipForm base, along with the slip kind,
 * the SLIP_T4 id and the title. The queries read stored values through GetAmount and GetInt by
 * field id. They therefore rely on the header's Field enum ids matching the ids used in the table
 * entries.
 */
#include "TaxData_Slip_T4.h"

#include "Amounts.h"

// The table is a function-local static, built on the first call and returned by reference
// afterwards. Every instance and every caller therefore shares one table, and C++ makes that first
// initialization thread-safe. Entries do not follow box order (boxes 30 to 56 come after box 55),
// so code must look fields up by id, never by position.
const FieldTable& TaxData_Slip_T4::Fields()
{
    // BOX_10, BOX_45, CHOICE_CODE and CODE_G are written as full FieldDef entries so they can
    // carry a '|'-separated option list. CHOICE_CODE defaults to 3.0, the fourth option, "None of
    // these".
    static const FieldTable table{
        QF_TEXT(PAYER_NAME, "Payer name"),
        FieldDef{BOX_10, FieldKind::Int, quint8(FieldEntered), "Box 10 - Province of employment", "None|Alberta|British Columbia|Manitoba|New Brunswick|Newfoundland and Labrador|Nova Scotia|Northwest Territories|Nunavut|Ontario|Prince Edward Island|Quebec|Saskatchewan|Yukon", nullptr, 0.0},
        QF_AMT(BOX_14, "Box 14 - Employment income"),
        QF_AMT(BOX_16, "Box 16 - Employee's CPP contributions"),
        QF_AMT(BOX_16A, "Box 16A - Employee's second CPP contributions"),
        QF_AMT(BOX_17, "Box 17 - Employee's QPP contributions"),
        QF_AMT(BOX_17A, "Box 17A - Employee's second QPP contributions"),
        QF_AMT(BOX_18, "Box 18 - Employee's EI premiums"),
        QF_AMT(BOX_20, "Box 20 - RPP contributions"),
        QF_AMT(BOX_22, "Box 22 - Income tax deducted"),
        QF_AMT(BOX_24, "Box 24 - EI insurable earnings"),
        QF_AMT(BOX_26, "Box 26 - CPP/QPP pensionable earnings"),
        QF_FLAG(FLAG_CPP_EXEMPT, "Box 28 - Exempt: CPP/QPP"),
        QF_FLAG(FLAG_EI_EXEMPT, "Box 28 - Exempt: EI"),
        QF_FLAG(FLAG_PPIP_EXEMPT, "Box 28 - Exempt: PPIP"),
        QF_INT(BOX_29, "Box 29 - Employment code"),
        QF_AMT(BOX_44, "Box 44 - Union dues"),
        FieldDef{BOX_45, FieldKind::Int, quint8(FieldEntered), "Box 45 - Employer-offered dental benefits", "Not given|1 - Not eligible|2 - Payee only|3 - Payee, spouse and dependent children|4 - Payee and spouse|5 - Payee and dependent children", nullptr, 0.0},
        QF_AMT(BOX_46, "Box 46 - Charitable donations"),
        QF_TEXT(BOX_50, "Box 50 - RPP or DPSP registration number"),
        QF_AMT(BOX_52, "Box 52 - Pension adjustment"),
        QF_TEXT(BOX_54, "Box 54 - Employer's account number"),
        QF_AMT(BOX_55, "Box 55 - Employee's PPIP premiums"),
        QF_AMT(BOX_30, "Box 30 - Housing, board and lodging"),
        QF_AMT(BOX_31, "Box 31 - Special work site"),
        QF_AMT(BOX_32, "Box 32 - Travel in a prescribed zone"),
        QF_AMT(BOX_33, "Box 33 - Medical travel assistance"),
        QF_AMT(BOX_34, "Box 34 - Personal use of employer's automobile"),
        QF_AMT(BOX_36, "Box 36 - Interest-free and low-interest loans"),
        QF_AMT(BOX_38, "Box 38 - Security options benefits"),
        QF_AMT(BOX_39, "Box 39 - Security options deduction 110(1)(d)"),
        QF_AMT(BOX_40, "Box 40 - Other taxable allowances and benefits"),
        QF_AMT(BOX_41, "Box 41 - Security options deduction 110(1)(d.1)"),
        QF_AMT(BOX_42, "Box 42 - Employment commissions"),
        QF_AMT(BOX_43, "Box 43 - Canadian Armed Forces personnel and police deduction"),
        QF_AMT(BOX_53, "Box 53 - Deferred security option benefits"),
        QF_AMT(BOX_56, "Box 56 - PPIP insurable earnings"),
        QF_AMT(BOX_66, "Box 66 - Eligible retiring allowances"),
        QF_AMT(BOX_67, "Box 67 - Non-eligible retiring allowances"),
        QF_AMT(BOX_68, "Box 68 - Status Indian (exempt) eligible retiring allowances"),
        QF_AMT(BOX_69, "Box 69 - Status Indian (exempt) non-eligible retiring allowances"),
        QF_AMT(BOX_71, "Box 71 - Status Indian (exempt) employment income"),
        QF_AMT(BOX_74, "Box 74 - Past service contributions while a contributor"),
        QF_AMT(BOX_75, "Box 75 - Past service contributions while not a contributor"),
        QF_AMT(BOX_77, "Box 77 - Workers' compensation benefits repaid to the employer"),
        QF_AMT(BOX_78, "Box 78 - Fishers - gross income"),
        QF_AMT(BOX_79, "Box 79 - Fishers - net partnership amount"),
        QF_AMT(BOX_80, "Box 80 - Fishers - shareperson amount"),
        QF_AMT(BOX_81, "Box 81 - Placement or employment agency workers"),
        QF_AMT(BOX_82, "Box 82 - Drivers of taxis and other passenger-carrying vehicles"),
        QF_AMT(BOX_83, "Box 83 - Barbers or hairdressers"),
        QF_AMT(BOX_84, "Box 84 - Public transit pass"),
        QF_AMT(BOX_85, "Box 85 - Employee-paid premiums for private health services plans"),
        QF_AMT(BOX_86, "Box 86 - Security options election"),
        QF_AMT(BOX_87, "Box 87 - Emergency services volunteer exempt amount"),
        QF_AMT(BOX_88, "Box 88 - Status Indian (exempt) self-employment income"),
        QF_AMT(BOX_90, "Box 90 - Security option benefits"),
        QF_AMT(BOX_91, "Box 91 - Security options deduction 110(1)(d) (before June 25, 2024)"),
        QF_AMT(BOX_92, "Box 92 - Security options deduction 110(1)(d.1) (before June 25, 2024)"),
        QF_AMT(BOX_94, "Box 94 - Status Indian (exempt) RPP contributions"),
        QF_AMT(BOX_95, "Box 95 - Status Indian (exempt) union dues"),
        QF_AMT(BOX_97, "Box 97 - Stock option cash-out expense"),
        QF_AMT(BOX_98, "Box 98 - Status Indian (exempt) pension adjustment"),
        FieldDef{CHOICE_CODE, FieldKind::Int, quint8(FieldEntered), "Income of a placement agency worker, driver or barber", "Placement or employment agency (box 81)|Taxi or other passenger vehicle driver (box 82)|Barber or hairdresser (box 83)|None of these", nullptr, 3.0},
        FieldDef{CODE_G, FieldKind::Int, quint8(FieldEntered), "Code of the other taxable benefit (G)", "0|1", nullptr, 0.0},
        QF_AMT(AMOUNT_G, "Other taxable benefit (G)"),
        QF_AMT(AMOUNT_K, "Other information amount (K)"),
        QF_AMT(AMOUNT_L, "Other information amount (L)"),
        QF_AMT(AMOUNT_Q, "Quebec retiring amount (Q)"),
        QF_FLAG(FLAG_BOX85, "Box 85 premiums paid for the employee's own plan"),
        QF_FLAG(FLAG_FISHING, "This is a fishing slip (T4F)"),
        QF_FLAG(FLAG_BOX24, "Box 24 - EI insurable earnings are given on the slip"),
        QF_FLAG(FLAG_BOX26, "Box 26 - CPP/QPP pensionable earnings are given on the slip"),
    };
    return table;
}

// Calls Fields() before the base is constructed, so the static table already exists when CSlipForm
// receives it.
TaxData_Slip_T4::TaxData_Slip_T4() : CSlipForm(KindSlip, SLIP_T4, Fields(), "T4 - Statement of Remuneration Paid")
{
}

// Stops at the first of the seven exempt-income boxes whose amount Amounts::IsPresent accepts. It
// returns false only when none of them qualifies.
bool TaxData_Slip_T4::containIndianItem() const
{
    for (int box : {BOX_68, BOX_69, BOX_71, BOX_88, BOX_94, BOX_95, BOX_98})
        if (Amounts::IsPresent(GetAmount(box)))
            return true;
    return false;
}

// The result comes from the box selected by CHOICE_CODE. For example, code 1 reads BOX_81 + 1 =
// 82, the driver box. The default code 3 ("None of these") and any negative code give 0.0.
double TaxData_Slip_T4::GetChoiceAmount() const
{
    const int code = GetInt(CHOICE_CODE);
    // The arithmetic works because BOX_81, BOX_82 and BOX_83 are the consecutive ids 81, 82 and
    // 83. Renumbering them, or reordering the first three CHOICE_CODE options, would change which
    // box each code reads.
    return code >= 0 && code <= 2 ? GetAmount(BOX_81 + code) : 0.0;
}

// Treats BOX_10 as a 0-based index into its option list: None is 0, Alberta 1, and so on through
// Prince Edward Island 10 and Quebec 11. Inserting or reordering provinces in that list would
// change this test.
bool TaxData_Slip_T4::IsQuebec() const
{
    return GetInt(BOX_10) == 11;
}
