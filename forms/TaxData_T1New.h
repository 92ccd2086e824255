#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"
#include <QList>

struct STRUCT_TAX_STAIRS_JURISDICTION;

// The T1 return: identification, the lines of the 2025 return, supporting amounts and the
// steps of the federal calculation.
//
// Values the return's field codes read (the letters are those of the
// filing rules):
//   E1, E2   lines 10100 (employment income) and 10400 (other employment income),
//            the first amounts the T778 adjustment subtracts;
//   F        PENSION_ELECTION_KIND set (a CPP election or revocation the
//            recalculation found), which adds the Schedule 8 election codes;
//   W        SCH8_CODES_SENT: -1, or 8 once the Schedule 8 employment codes went out;
//   P, Q     CWB_ADJUSTMENT and SPOUSE_CWB_ADJUSTMENT (the Canada workers benefit
//            working-income adjustments of the person and the spouse);
//   R        CWB_OPTION (the family column of Schedule 6);
//   S        P + Q, the couple's adjustment sent as 55320;
//   K1..K5   lines 22400, 25100, 23200, 25300 and 25400 (the deductions the
//            minimum tax adds back, which make 67820 and 67860 mandatory);
//   G        the line 49000 answer "Was a fee charged?" (No sends 2);
//   farm     FARM_LOSS_CLAIM (restricted farm losses claimed) and line 14100
//            when it is a loss.
class TaxData_T1New : public CFieldForm
{
public:
    enum Field : int {
        FIRST_NAME = 1,
        LAST_NAME = 2,
        SIN = 3,
        SECOND_NAME = 4,
        FURTHER_ID = 5,
        BIRTH_DATE = 6,
        MARITAL_STATUS = 7,
        MARITAL_CHANGED = 8,
        MARITAL_CHANGE_DATE = 9,
        DEATH_DATE = 10,
        LANGUAGE = 11,
        EMAIL = 12,
        CONTACT_TEXT_1 = 13,
        CONTACT_TEXT_2 = 14,
        PHONE = 15,
        NAME_CHANGED = 16,
        ORGAN_DONOR = 17,
        CITIZEN = 18,
        ELECTIONS_CANADA = 19,
        INDIAN_ACT = 20,
        MAIL_CARE_OF = 21,
        MAIL_APT = 22,
        MAIL_STREET = 23,
        MAIL_PO_BOX = 24,
        MAIL_RR = 25,
        MAIL_CITY = 26,
        MAIL_PROVINCE = 27,
        MAIL_POSTCODE = 28,
        FOREIGN_ADDRESS = 29,
        MAIL_COUNTRY = 30,
        HOME_SAME_AS_MAILING = 31,
        PROV_RESIDENCE = 32,
        PROV_CURRENT = 33,
        PROV_SELF_EMPLOYED = 34,
        ENTRY_DATE = 35,
        DEPARTURE_DATE = 36,
        FACTUAL_RESIDENT = 37,
        MULTI_JURISDICTION = 38,
        MULTI_YEAR = 39,
        BANKRUPTCY_DATE = 40,
        BANKRUPT_RETURN = 41,
        SPOUSE_FIRST_NAME = 42,
        SPOUSE_LAST_NAME = 43,
        SPOUSE_SIN = 44,
        SPOUSE_BIRTH_DATE = 45,
        SPOUSE_SELF_EMPLOYED = 46,
        SPOUSE_NET_INCOME = 47,
        SPOUSE_UCCB = 48,
        SPOUSE_UCCB_REPAY = 49,
        SPOUSE_TOSI = 50,
        SPOUSE_NOT_COUNTED = 51,
        SPOUSE_CLAIM = 52,
        SPOUSE_DEATH_DATE = 53,
        PREP_NAME = 60,
        PREP_ADDRESS = 61,
        PREP_CITY_LINE = 62,
        PREP_PHONE = 63,
        PREP_OVERRIDE = 64,
        FILING_STATUS = 65,
        FILING_TIME = 66,
        CONFIRMATION = 67,
        REFILE = 68,
        FLAG_BYTE = 69,
        CWB_OPTION = 70,
        OVERWRITE_STATUS = 71,
        NETFILE_ACCESS_CODE = 72,
        DEPOSIT_BRANCH = 73,
        DEPOSIT_INSTITUTION = 74,
        DEPOSIT_ACCOUNT = 75,
        PASSWORD = 76,
        ANSWER_1 = 80,
        ANSWER_2 = 81,
        ANSWER_3 = 82,
        ANSWER_4 = 83,
        ANSWER_5 = 84,
        TAX_EXEMPT_SLIP_INCOME = 85,
        FARM_LOSS_CLAIM = 86,
        PARTNERSHIP_SHARE = 87,
        PARTNERSHIP_TEXT = 88,
        OTHER_INCOME_TEXT = 89,
        OTHER_DEDUCTIONS_TEXT = 90,
        ADDITIONAL_DEDUCTIONS_TEXT = 91,
        DECEASED = 92,
        UNDER_18 = 93,
        HAS_SPOUSE_INFO = 94,
        CPP_RETIREMENT = 95,
        PENSION_ELECTION_KIND = 96,
        MIN_TAX_FLAG = 97,
        T1206_FLAG = 98,
        L_10100 = 10100,
        L_10105 = 10105,
        L_10120 = 10120,
        L_10130 = 10130,
        L_10400 = 10400,
        L_11300 = 11300,
        L_11400 = 11400,
        L_11410 = 11410,
        L_11500 = 11500,
        L_11600 = 11600,
        L_11700 = 11700,
        L_11701 = 11701,
        L_11900 = 11900,
        L_11905 = 11905,
        L_12000 = 12000,
        L_12010 = 12010,
        L_12100 = 12100,
        L_12200 = 12200,
        L_12500 = 12500,
        L_12599 = 12599,
        L_12600 = 12600,
        L_12700 = 12700,
        L_12799 = 12799,
        L_12800 = 12800,
        L_12900 = 12900,
        L_12905 = 12905,
        L_12906 = 12906,
        L_13000 = 13000,
        L_13010 = 13010,
        L_13499 = 13499,
        L_13500 = 13500,
        L_13699 = 13699,
        L_13700 = 13700,
        L_13899 = 13899,
        L_13900 = 13900,
        L_14099 = 14099,
        L_14100 = 14100,
        L_14299 = 14299,
        L_14300 = 14300,
        L_14400 = 14400,
        L_14500 = 14500,
        L_14600 = 14600,
        L_14700 = 14700,
        L_15000 = 15000,
        L_20600 = 20600,
        L_20700 = 20700,
        L_20800 = 20800,
        L_20805 = 20805,
        L_20810 = 20810,
        L_21000 = 21000,
        L_21200 = 21200,
        L_21300 = 21300,
        L_21400 = 21400,
        L_21500 = 21500,
        L_21699 = 21699,
        L_21700 = 21700,
        L_21900 = 21900,
        L_21999 = 21999,
        L_22000 = 22000,
        L_22100 = 22100,
        L_22200 = 22200,
        L_22215 = 22215,
        L_22300 = 22300,
        L_22400 = 22400,
        L_22900 = 22900,
        L_23100 = 23100,
        L_23200 = 23200,
        L_23300 = 23300,
        L_23400 = 23400,
        L_23500 = 23500,
        L_23600 = 23600,
        L_24400 = 24400,
        L_24900 = 24900,
        L_25000 = 25000,
        L_25100 = 25100,
        L_25200 = 25200,
        L_25300 = 25300,
        L_25395 = 25395,
        L_25400 = 25400,
        L_25500 = 25500,
        L_25600 = 25600,
        L_25700 = 25700,
        L_26000 = 26000,
        L_26600 = 26600,
        L_30000 = 30000,
        L_30100 = 30100,
        L_30300 = 30300,
        L_30400 = 30400,
        L_30425 = 30425,
        L_30450 = 30450,
        L_30499 = 30499,
        L_30500 = 30500,
        L_30800 = 30800,
        L_31000 = 31000,
        L_31200 = 31200,
        L_31205 = 31205,
        L_31210 = 31210,
        L_31215 = 31215,
        L_31217 = 31217,
        L_31220 = 31220,
        L_31240 = 31240,
        L_31260 = 31260,
        L_31270 = 31270,
        L_31285 = 31285,
        L_31300 = 31300,
        L_31400 = 31400,
        L_31600 = 31600,
        L_31800 = 31800,
        L_31900 = 31900,
        L_32300 = 32300,
        L_32400 = 32400,
        L_32600 = 32600,
        L_33099 = 33099,
        L_33199 = 33199,
        L_33200 = 33200,
        L_33500 = 33500,
        L_33800 = 33800,
        L_34900 = 34900,
        L_34990 = 34990,
        L_35000 = 35000,
        L_40400 = 40400,
        L_40424 = 40424,
        L_40425 = 40425,
        L_40427 = 40427,
        L_40500 = 40500,
        L_40600 = 40600,
        L_40900 = 40900,
        L_41000 = 41000,
        L_41200 = 41200,
        L_41300 = 41300,
        L_41400 = 41400,
        L_41500 = 41500,
        L_41600 = 41600,
        L_41700 = 41700,
        L_41800 = 41800,
        L_42000 = 42000,
        L_42100 = 42100,
        L_42120 = 42120,
        L_42200 = 42200,
        L_42800 = 42800,
        L_42900 = 42900,
        L_43500 = 43500,
        L_43700 = 43700,
        L_43800 = 43800,
        L_43850 = 43850,
        L_44000 = 44000,
        L_44800 = 44800,
        L_45000 = 45000,
        L_45100 = 45100,
        L_45200 = 45200,
        L_45300 = 45300,
        L_45350 = 45350,
        L_45355 = 45355,
        L_45400 = 45400,
        L_45600 = 45600,
        L_45700 = 45700,
        L_46500 = 46500,
        L_46600 = 46600,
        L_46800 = 46800,
        L_46900 = 46900,
        L_47555 = 47555,
        L_47556 = 47556,
        L_47600 = 47600,
        L_47900 = 47900,
        L_48200 = 48200,
        L_48400 = 48400,
        L_48500 = 48500,
        L_48900 = 48900,
        L_49000 = 49000,
        T1M_CARRY = 5000,
        MOVING_DEDUCTION = 5001,
        EMPLOYMENT_EXPENSES = 5002,
        EMPLOYMENT_EXPENSES_MINTAX = 5003,
        SLIP_INTEREST = 5004,
        PRPP_EMPLOYER = 5005,
        SECURITY_OPTION_DEDUCTIONS = 5006,
        PENSION_INCOME_AMOUNT = 5007,
        UNDER65_RSP_ANNUITY = 5008,
        PENSION_TAX_DEDUCTED = 5009,
        INCOME_WITH_TAX_DEDUCTED = 5010,
        CPP_EMPLOYEE = 5011,
        CPP_EMPLOYEE_ENHANCED = 5012,
        CPP_SELF = 5013,
        CPP_SELF_ENHANCED = 5014,
        CPP_SECOND = 5015,
        CPP_OVERPAYMENT = 5016,
        SELF_EMPLOYED_CPP_BASE = 5017,
        SELF_EMPLOYED_CPP_OTHER = 5018,
        CPP_MONTHS = 5019,
        QPP_MONTHS = 5020,
        EI_SELF = 5021,
        T2038_AMOUNT = 5022,
        T2038_CREDIT = 5023,
        T2038_REFUND = 5024,
        FED_TAX_TOTAL = 5025,
        BASIC_FED_TAX = 5026,
        T1206_AMOUNT = 5027,
        SPLIT_INCOME = 5028,
        MIN_TAX_AMOUNT = 5029,
        MIN_TAX_CARRYOVER = 5030,
        ADDITIONAL_TAX = 5031,
        SPLIT_TAX = 5032,
        FOREIGN_TAX_ADJUSTMENT = 5033,
        DONATION_CREDIT = 5034,
        DONATION_CARRY = 5035,
        CWB_BASIC = 5036,
        CWB_DISABILITY = 5037,
        TUITION_CARRY_FED = 5038,
        TUITION_CARRY_PROV = 5039,
        TUITION_CARRY_NEXT_FED = 5040,
        TUITION_CARRY_NEXT_PROV = 5041,
        RRSP_LIMIT = 5042,
        RRSP_UNUSED = 5043,
        HBP_REPAYMENT = 5044,
        LLP_REPAYMENT = 5045,
        T1212_AMOUNT = 5046,
        LAST_YEAR_1 = 5047,
        LAST_YEAR_2 = 5048,
        OTHER_CAPITAL_GAINS = 5049,
        MORTGAGE_FORECLOSURE = 5050,
        NET_SELF_EMPLOYMENT_ADJ = 5051,
        NET_FARMING_INCOME = 5052,
        GROSS_RENTAL = 5053,
        NET_RENTAL = 5054,
        POST_BANKRUPT_NET = 5055,
        POST_BANKRUPT_ADJ_NET = 5056,
        DAYS_IN_YEAR = 5057,
        BANKRUPT_DAYS = 5058,
        RESIDENT_DAYS = 5059,
        INCLUSION_RATE = 5060,
        SPOUSE_TRANSFER = 5061,
        OWN_UCCB = 5062,
        UCCB_DESIGNATED = 5063,
        T4_EMPLOYMENT = 5064,
        OTHER_EMPLOYMENT = 5065,
        VOLUNTEER_FIREFIGHTER_CLAIM = 5066,
        SEARCH_RESCUE_CLAIM = 5067,
        HOME_ACCESSIBILITY = 5068,
        RENOVATION_CREDIT = 5069,
        FURTHER_PENSION_DEDUCTION = 5070,
        T2205_DEDUCTION = 5071,
        T2205_INCOME_UNDER_65 = 5072,
        T2205_INCOME_65 = 5073,
        RC267_AMOUNT = 5074,
        CLERGY_RESIDENCE = 5075,
        NORTHERN_DEDUCTION = 5076,
        REPAYMENT_1 = 5077,
        REPAYMENT_2 = 5078,
        INSTALMENT_DOWNLOADED = 5079,
        FURTHER_1 = 5080,
        FURTHER_2 = 5081,
        FURTHER_3 = 5082,
        FURTHER_4 = 5083,
        T1170_AMOUNT = 5084,
        TAX_ON_INCOME = 5085,
        EMPLOYMENT_BASE = 5086,
        BASIC_FED_TAX_2 = 5087,
        QUEBEC_EMPLOYMENT = 5088,
        PENSION_WS_OTHER = 5089,
        PENSION_WS_SUM = 5090,
        PENSION_WS_FURTHER = 5091,
        NET_INCOME_COPY = 5092,
        TAXABLE_INCOME_COPY = 5093,
        SCH5_RESULT = 5094,
        // Page-1 answers and values the calculation stores for the checks of the return.
        TAX_BENEFICIARY = 5200,
        DISABILITY_CLAIM = 5201,
        TAX_EXEMPT_SLIP_AMOUNT = 5202,
        HBP_INCOME = 5203,
        LLP_INCOME = 5204,
        FISHING_T4 = 5206,
        FISHING_ACTIVITIES = 5207,
        ADOPTION_CHILD_1 = 5210,
        ADOPTION_CHILD_2 = 5211,
        ADOPTION_CHILD_3 = 5212,
        ADOPTION_CHILD_4 = 5213,
        ADOPTION_CHILD_5 = 5214,
        ADOPTION_CHILD_6 = 5215,
        L_52080 = 52080,
        // The supporting entries made under the T1's own lines; the
        // SUPPORT_ totals add the slips' and forms' supporting amounts to them.
        OWN_SUPPORT_67650 = 5220,
        OWN_SUPPORT_67820 = 5221,
        OWN_SUPPORT_67830 = 5222,
        OWN_SUPPORT_67840 = 5223,
        OWN_SUPPORT_67860 = 5224,
        OWN_SUPPORT_68080 = 5225,
        OWN_SUPPORT_68100 = 5226,
        OWN_SUPPORT_68110 = 5227,
        OWN_SUPPORT_68150 = 5228,
        RC268_AMOUNT = 5230,
        RC269_AMOUNT = 5231,
        RC269_BOX20 = 5232,
        // What pass 2 added to lines 20600, 20700 and 23200 (the forms'
        // results), so that a new pass replaces rather than adds again.
        ADDED_20600 = 5233,
        ADDED_20700 = 5234,
        ADDED_23200 = 5235,
        // What pass 2 added to lines 12900, 11500 and 13000 and to the
        // eligible pension income for the spousal plan amounts (T2205).
        ADDED_12900 = 5236,
        ADDED_11500 = 5237,
        ADDED_13000 = 5238,
        ADDED_PENSION = 5239,
        // What the filer enters on a line that the slips also feed: the line
        // is this entry plus what the slips bring.
        OWN_10105 = 5240,
        OWN_10130 = 5241,
        OWN_10400 = 5242,
        OWN_11500 = 5243,
        OWN_11700 = 5244,
        OWN_11905 = 5245,
        OWN_12200 = 5246,
        OWN_12500 = 5247,
        OWN_13000 = 5248,
        OWN_14500 = 5249,
        OWN_21200 = 5250,
        OWN_21300 = 5251,
        OWN_24400 = 5252,
        // The disability amounts: child care and attendant care claimed for
        // this person (the supplement of a person under 18), the transfer
        // from dependants as claimed and its limit from the household's
        // dependants (the calculation sets it; below 0 when it has none).
        CARE_EXPENSES_FOR_DISABILITY = 5253,
        OWN_31800 = 5254,
        LIMIT_31800 = 5255,
        // The tuition transferred from children as claimed and its limit.
        OWN_32400 = 5256,
        LIMIT_32400 = 5257,
        OWN_41300 = 5258,
        // Amounts a couple shares: the home buyers' amount as claimed and
        // what this person may claim of it and of each child's adoption
        // expenses once the other spouse's claim is counted.
        OWN_31270 = 5259,
        LIMIT_31270 = 5260,
        LIMIT_ADOPTION_1 = 5261,
        LIMIT_ADOPTION_2 = 5262,
        LIMIT_ADOPTION_3 = 5263,
        LIMIT_ADOPTION_4 = 5264,
        LIMIT_ADOPTION_5 = 5265,
        LIMIT_ADOPTION_6 = 5266,
        // This year's result of the T1212 (T1212_AMOUNT is the balance
        // carried from last year).
        T1212_RESULT = 5267,
        // How many infirm children under 18 this person may still claim on
        // line 30499 (each child once in a couple); below 0 when the
        // household records no dependants.
        LIMIT_30499 = 5268,
        // Values of the calculation and of the spouse data exchange.
        CALC_MARKER = 5100,
        SPOUSE_ENTRY_DATE = 5101,
        SPOUSE_RDSP = 5102,
        SPOUSE_RDSP_REPAY = 5103,
        SPOUSE_TAXABLE_INCOME = 5104,
        SPOUSE_SPLIT_TAX = 5105,
        CWB_ADJUSTMENT = 5106,
        SPOUSE_CWB_ADJUSTMENT = 5107,
        INCOME_FOR_T778 = 5108,
        T2209_TOTAL_1 = 5109,
        T2209_TOTAL_2 = 5110,
        T2209_TOTAL_3 = 5111,
        T2209_TOTAL_4 = 5112,
        T1032_F5344 = 5113,
        // Set when downloaded tax data was applied, and the day it was.
        DOWNLOADED_DATA = 5901,
        DOWNLOAD_DATE = 5902,
        SUPPORT_5345 = 5345,
        SUPPORT_5354 = 5354,
        SUPPORT_67650 = 67650,
        SUPPORT_67820 = 67820,
        SUPPORT_67830 = 67830,
        SUPPORT_67840 = 67840,
        SUPPORT_67860 = 67860,
        SUPPORT_68080 = 68080,
        SUPPORT_68100 = 68100,
        SUPPORT_68110 = 68110,
        SUPPORT_68150 = 68150,
        MEDICAL_1 = 5400,
        MEDICAL_2 = 5401,
        MEDICAL_3 = 5402,
        MEDICAL_4 = 5403,
        MEDICAL_5 = 5404,
        MEDICAL_6 = 5405,
        MEDICAL_7 = 5406,
        MEDICAL_8 = 5407,
        MEDICAL_9 = 5408,
        MEDICAL_10 = 5409,
        MED_TABLE = 5499,
        MED_AMOUNT_1 = 1, // column of medRows
        MED_AMOUNT_2 = 2, // column of medRows
        MED_AMOUNT_3 = 3, // column of medRows
        MED_AMOUNT_4 = 4, // column of medRows
        MED_AMOUNT_5 = 5, // column of medRows
        EXEMPT_WORKING_INCOME = 5121,
        PROV_NAME = 99,
        DEP_INFIRM_ADULTS = 5095,
        DEP_CHILDREN = 5096,
        DEP_INFIRM_ALL = 5097,
        OAS_OVERPAYMENT = 5098,
        MB_SHELTER = 5099,
        DISCOUNTER_NOTE = 5114,
        TAX_ON_SPLIT_INCOME = 5115,
        PPIP_SELF = 5116,
        NO_QPP = 5117,
        CAPITAL_GAINS_AMOUNT = 5118,
        // What-if moves of the couple optimisation, kept in memory only:
        // interest added to line 12100, capital gains added before the
        // inclusion rate.
        SHARED_INTEREST_ADJ = 5190,
        SHARED_CAPGAIN_ADJ = 5191,
        // What-if amounts of tax planning, kept in memory only: income
        // added to line 13000, a deduction added to line 23200.
        PLANNED_INCOME = 5192,
        PLANNED_DEDUCTION = 5193,
        SPOUSE_NET_PLUS_TOSI = 5119,
        SPOUSE_TOSI_EQUIVALENT = 5120,
        PRORATION_DAYS = 5140,
        SE_WITHOUT_LOSS = 5122,
        YUKON_AMOUNT_1 = 5123,
        YUKON_AMOUNT_2 = 5124,
        NET_FOR_TOSI = 5125,
        // Filing answers of the Identification page.
        FIRST_TIME_FILER = 54,
        ABORIGINAL_LAND = 55,
        TLICHO_LAND = 56,
        DELINE_LAND = 57,
        FIRST_NATION = 58,
        YT_SETTLEMENT_NUMBER = 59,
        US_STATE = 77,
        US_ZIP = 78,
        MOVE_DATE = 79,
        TAX_DECEASED_BENEFICIARY = 5700,
        REVOKE_FISCAL_PERIOD = 5701,
        // W of the field codes: -1, or 8 once the Schedule 8 employment codes were sent.
        SCH8_CODES_SENT = 5702,
        // Supporting amounts of the minimum-tax codes 67924, 67926 and 67910 (two parts).
        SUPPORT_67924 = 67924,
        SUPPORT_67926 = 67926,
        SUPPORT_67910 = 67910,
        SUPPORT_67910_OTHER = 5703,
    };
    enum { TaxYear = 2025 };
    static constexpr int SelfEmploymentLines[] = {13500, 13700, 13900, 14100, 14300};
    // The federal tax chart (T1 Part A).
    static const STRUCT_TAX_STAIRS_JURISDICTION& m_taxStairs;

    TaxData_T1New();
    static const FieldTable& Fields();
    // The object's own checks (forms/validation/); non-zero when it found a problem.
    int Validate(int edition, QStringList& messages) const override;

    // Age at the end of the tax year; 0 without a birth date.
    int GetAge() const;
    int GetSpouseAge() const;
    int GetBirthMonth() const;
    bool IsAgeNotUnder65() const;
    bool IsAgeUnder18() const;
    bool IsSpouseAgeNotUnder65() const;
    bool IsSpouseAgeNotUnder18() const;
    // Married or common-law on December 31.
    bool HasSpouse() const;
    // The spouse died in the tax year.
    bool IsWidowedInTaxYear() const;
    bool HasMaritalChange() const;
    // A spouse is reported and is not marked as not counted.
    bool CanClaimSpouse() const;
    bool canClaimSch2() const;
    bool canClaimT1032() const;
    bool canNotOverwriteSpouseAgeAmount() const;
    // Clears the spouse section.
    void clearSpouseInfo();
    bool IsDeceased() const;
    bool KnowDeceasedDate() const;
    bool IsDeceasedForEfileReporting() const;
    // Became a resident of Canada in the tax year.
    bool IsImmigrant() const;
    // Ceased to be a resident of Canada in the tax year.
    bool IsEmmigrant() const;
    bool shouldProrateAsImmigrant() const;
    // The pre-bankruptcy return of a bankruptcy in the tax year (not the post-bankruptcy return).
    bool IsBankrupt() const;
    bool IsPostBankrupt() const;
    // Days of the tax year this return covers: before the bankruptcy date (pre-bankruptcy return) or from it (post-bankruptcy return).
    int GetBankruptDaysInTaxYear() const;
    int GetBankruptMonthsInTaxYear() const;
    // First name, a blank and last name.
    CString ConstructFullName() const;
    // Street, city and province (style 0: one line with commas; style 10: the street line alone,
    // apartment-street, PO box and rural route; otherwise one part a line).
    CString GetFullAddressWithoutPostcode(int style) const;
    // Takes over the other T1's mailing address.
    void SyncWithSpouseMailingAddr(const TaxData_T1New* other);
    // The organ-donor question is asked of Ontario residents.
    bool isDonorInfoNeeded() const;
    // Net income used for credits.
    double getNetIncForCredit(int province) const;
    double getSpouseNetIncForSpouseCredit(bool withSplitIncome) const;
    // Sum of the positive net self-employment lines.
    double getSelfEmploymentIncomeWithoutLoss() const;
    bool HasSelfEmploymentIncome() const;
    // Self-employment income, net or gross (kind 1 also counts partnership income).
    bool HasSelfEmploymentIncome2(int kind) const;
    // Whether a claim may be made; the training credit needs age 26 to 66 and residence all year.
    bool isClaimAllowed(int jurisdiction, int line) const;
    // Age amount: maximum less rate x income above threshold, prorated by days.
    static double CalculateAgeAmount(bool eligible, double netIncome, int days, int daysInYear, double maximum, double threshold, double rate);
    static int AgeAtYearEnd(const QDate& birth);
    static QString ProvinceCode(int province);

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void CalculateTotalIncome(bool complete);
    void CalculateNetIncomeBeforeF21700();
    void CalculateNetIncomeBeforeCCT();
    void CalculateNetIncomeBeforeF23500();
    void CalculateNetIncomeAfterCCT(bool complete);
    void CalculateTaxableIncome(bool complete);
    void CalculateLine213ByWorkSheet();
    void CalculateLine314ByWorkSheet();
    void CalculateField338AndField410_414();
    void CalculateField350();
    void CalculateFedTax1stStep();
    void CalculateField404();
    void CalculateField406();
    void CalculateField417(bool minimumTaxApplies);
    void CalculateField429AndNonResiSurTax();
    void CalculateFedTax();
    void CalculateBeforeLine437(bool complete);
    void CalculateBalance(bool complete);
    // Appends the federal bracket thresholds.
    void GetIncomeThresholds(QList<double>& thresholds) const;
    // True when the non-refundable credits use up the federal tax.
    bool IsNonRefTaxCreditAllUsed() const;
    void getSelfEmploymentIncomeForCPP(double& selfEmployment, double& other) const;
    double getBill51AmountK() const;
    bool isCPT30AnswerNeeded() const;
    bool isField372Allowed(int choice) const;
    bool isField374Allowed(int choice) const;

protected:
    // The self-employment and rental lines and the supporting amounts go out
    // through the return's own codes, not as lines.
    bool sendsLineCode(int id) const override;
    // Identification, income, deductions, credits and refund.
    QList<PageSection> pageSections() const override;

public:
    // Reads as CFieldForm does, then moves the amounts a return of an earlier
    // release typed on lines 31270, 31800 and 32400 into the entries of
    // their own, and takes an amount on line 31600 as the disability answer.
    bool Serialize(int fileVersion, const CString& marker, MyDataStream& ar) override;
};
