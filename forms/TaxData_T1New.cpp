/*
 * Holds the T1 return's fields and answers the questions the rest of the program asks of them. One
 * static field table sets each field's kind, flags, label and option list; the values live in the
 * CFieldForm base and are read and written through Get and Set calls. The date queries compare
 * identification dates with TaxYear to decide age, widowhood, immigration, death and bankruptcy,
 * and the bankruptcy day and month counts build on them. Serialize adjusts a few values once the
 * base has loaded them. pageSections and sendsLineCode sort fields by id ranges.
 */
#include "TaxData_T1New.h"

#include "Amounts.h"
#include "CString.h"
#include "MyDataStream.h"
#include <QStringList>

// Both tables are function-local statics built on the first call and returned by reference, so
// every T1 instance shares one table. MED_TABLE keeps the address of medRows, which stays valid
// for the same reason.
const FieldTable& TaxData_T1New::Fields()
{
    static const FieldTable medRows{
        QF_AMT(MED_AMOUNT_1, "Medical expenses for the dependant"),
        QF_AMT(MED_AMOUNT_2, "Dependant's net income (line 23600)"),
        QF_AMT(MED_AMOUNT_3, "3% of the dependant's net income or the maximum, whichever is less"),
        QF_AMT(MED_AMOUNT_4, "Allowable medical expenses for the dependant"),
        QF_AMT(MED_AMOUNT_5, "Amount claimed on line 33199"),
    };
    // An Int field with an option list stores the index of the chosen option. So MARITAL_STATUS 0
    // is Married, 1 common-law and 2 Widowed, and each province field uses 1 to 13 from Alberta to
    // Yukon, with 9 for Ontario. MARITAL_STATUS's final 5.0 is the index of Single in its list.
    static const FieldTable table{
        FieldDef{FIRST_NAME, FieldKind::Text, quint8(FieldCarried), "First name", nullptr, nullptr, 0.0},
        FieldDef{LAST_NAME, FieldKind::Text, quint8(FieldCarried), "Last name", nullptr, nullptr, 0.0},
        FieldDef{SIN, FieldKind::Text, quint8(FieldCarried), "Social insurance number", nullptr, nullptr, 0.0},
        FieldDef{SECOND_NAME, FieldKind::Text, quint8(FieldCarried), "Second given name", nullptr, nullptr, 0.0},
        FieldDef{FURTHER_ID, FieldKind::Text, quint8(FieldCarried), "Name at birth or other identity text", nullptr, nullptr, 0.0},
        FieldDef{BIRTH_DATE, FieldKind::Date, quint8(FieldCarried), "Date of birth", nullptr, nullptr, 0.0},
        FieldDef{MARITAL_STATUS, FieldKind::Int, quint8(FieldCarried), "Marital status on December 31, 2025", "Married|Living common-law|Widowed|Divorced|Separated|Single", nullptr, 5.0},
        QF_FLAG(MARITAL_CHANGED, "Marital status changed in 2025"),
        QF_DATE(MARITAL_CHANGE_DATE, "Date of the marital status change"),
        QF_DATE(DEATH_DATE, "Date of death"),
        FieldDef{LANGUAGE, FieldKind::Int, quint8(FieldCarried), "Language of correspondence", "English|Français", nullptr, 0.0},
        FieldDef{EMAIL, FieldKind::Text, quint8(FieldCarried), "Email address", nullptr, nullptr, 0.0},
        FieldDef{CONTACT_TEXT_1, FieldKind::Text, quint8(FieldCarried), "Contact for e-signature", nullptr, nullptr, 0.0},
        FieldDef{CONTACT_TEXT_2, FieldKind::Text, quint8(FieldCarried), "Second contact", nullptr, nullptr, 0.0},
        FieldDef{PHONE, FieldKind::Text, quint8(FieldCarried), "Home telephone", nullptr, nullptr, 0.0},
        QF_FLAG(NAME_CHANGED, "Name changed since the last return"),
        FieldDef{ORGAN_DONOR, FieldKind::Int, quint8(FieldEntered), "Consent to share with the organ and tissue donor registry", "Not answered|Yes|No", nullptr, 0.0},
        FieldDef{CITIZEN, FieldKind::Int, quint8(FieldCarried), "A) Do you have Canadian citizenship?", "Not answered|Yes|No", nullptr, 0.0},
        FieldDef{ELECTIONS_CANADA, FieldKind::Int, quint8(FieldEntered), "B) Authorize the CRA to give your information to Elections Canada", "Not answered|Yes|No", nullptr, 0.0},
        QF_FLAG(INDIAN_ACT, "Income exempt under the Indian Act"),
        FieldDef{MAIL_CARE_OF, FieldKind::Text, quint8(FieldCarried), "Care of", nullptr, nullptr, 0.0},
        FieldDef{MAIL_APT, FieldKind::Text, quint8(FieldCarried), "Apartment number", nullptr, nullptr, 0.0},
        FieldDef{MAIL_STREET, FieldKind::Text, quint8(FieldCarried), "Street address", nullptr, nullptr, 0.0},
        FieldDef{MAIL_PO_BOX, FieldKind::Text, quint8(FieldCarried), "PO Box", nullptr, nullptr, 0.0},
        FieldDef{MAIL_RR, FieldKind::Text, quint8(FieldCarried), "RR", nullptr, nullptr, 0.0},
        FieldDef{MAIL_CITY, FieldKind::Text, quint8(FieldCarried), "City", nullptr, nullptr, 0.0},
        FieldDef{MAIL_PROVINCE, FieldKind::Int, quint8(FieldCarried), "Province or territory", "None|Alberta|British Columbia|Manitoba|New Brunswick|Newfoundland and Labrador|Nova Scotia|Northwest Territories|Nunavut|Ontario|Prince Edward Island|Quebec|Saskatchewan|Yukon", nullptr, 0.0},
        FieldDef{MAIL_POSTCODE, FieldKind::Text, quint8(FieldCarried), "Postal code", nullptr, nullptr, 0.0},
        FieldDef{FOREIGN_ADDRESS, FieldKind::Flag, quint8(FieldCarried), "Mailing address outside Canada", nullptr, nullptr, 0.0},
        FieldDef{MAIL_COUNTRY, FieldKind::Text, quint8(FieldCarried), "Country", nullptr, nullptr, 0.0},
        FieldDef{HOME_SAME_AS_MAILING, FieldKind::Int, quint8(FieldCarried), "Home address same as mailing address", "Not answered|Yes|No", nullptr, 0.0},
        FieldDef{PROV_RESIDENCE, FieldKind::Int, quint8(FieldCarried), "Province or territory of residence on December 31, 2025", "None|Alberta|British Columbia|Manitoba|New Brunswick|Newfoundland and Labrador|Nova Scotia|Northwest Territories|Nunavut|Ontario|Prince Edward Island|Quebec|Saskatchewan|Yukon", nullptr, 0.0},
        FieldDef{PROV_CURRENT, FieldKind::Int, quint8(FieldCarried), "Current province or territory of residence", "None|Alberta|British Columbia|Manitoba|New Brunswick|Newfoundland and Labrador|Nova Scotia|Northwest Territories|Nunavut|Ontario|Prince Edward Island|Quebec|Saskatchewan|Yukon", nullptr, 0.0},
        FieldDef{PROV_SELF_EMPLOYED, FieldKind::Int, quint8(FieldEntered), "Province of self-employment permanent establishment", "None|Alberta|British Columbia|Manitoba|New Brunswick|Newfoundland and Labrador|Nova Scotia|Northwest Territories|Nunavut|Ontario|Prince Edward Island|Quebec|Saskatchewan|Yukon", nullptr, 0.0},
        QF_DATE(ENTRY_DATE, "Date of entry into Canada"),
        QF_DATE(DEPARTURE_DATE, "Date of departure from Canada"),
        QF_FIELD(FACTUAL_RESIDENT, Flag, FieldComputed, "Factual resident of Canada"),
        QF_AMT(MULTI_JURISDICTION, "Income earned in more than one jurisdiction"),
        QF_FLAG(MULTI_YEAR, "Return covers more than one tax year"),
        QF_DATE(BANKRUPTCY_DATE, "Date of bankruptcy"),
        FieldDef{BANKRUPT_RETURN, FieldKind::Int, quint8(FieldEntered), "Bankruptcy return", "Not bankrupt|Pre-bankruptcy return|Post-bankruptcy return", nullptr, 0.0},
        FieldDef{SPOUSE_FIRST_NAME, FieldKind::Text, quint8(FieldCarried), "Spouse's first name", nullptr, nullptr, 0.0},
        FieldDef{SPOUSE_LAST_NAME, FieldKind::Text, quint8(FieldCarried), "Spouse's last name", nullptr, nullptr, 0.0},
        FieldDef{SPOUSE_SIN, FieldKind::Text, quint8(FieldCarried), "Spouse's SIN", nullptr, nullptr, 0.0},
        FieldDef{SPOUSE_BIRTH_DATE, FieldKind::Date, quint8(FieldCarried), "Spouse's date of birth", nullptr, nullptr, 0.0},
        QF_FLAG(SPOUSE_SELF_EMPLOYED, "Spouse was self-employed in 2025"),
        QF_AMT(SPOUSE_NET_INCOME, "Spouse's net income (line 23600 of their return)"),
        QF_AMT(SPOUSE_UCCB, "Spouse's UCCB (line 11700 of their return)"),
        QF_AMT(SPOUSE_UCCB_REPAY, "Spouse's UCCB repayment (line 21300 of their return)"),
        QF_AMT(SPOUSE_TOSI, "Spouse's split income equivalent"),
        QF_FLAG(SPOUSE_NOT_COUNTED, "Spouse amount not claimed"),
        QF_FLAG(SPOUSE_CLAIM, "Claim the spouse or common-law partner amount"),
        QF_DATE(SPOUSE_DEATH_DATE, "Spouse's date of death"),
        FieldDef{PREP_NAME, FieldKind::Text, quint8(FieldCarried), "Preparer's name", nullptr, nullptr, 0.0},
        FieldDef{PREP_ADDRESS, FieldKind::Text, quint8(FieldCarried), "Preparer's address", nullptr, nullptr, 0.0},
        FieldDef{PREP_CITY_LINE, FieldKind::Text, quint8(FieldCarried), "Preparer's city, province and postal code", nullptr, nullptr, 0.0},
        FieldDef{PREP_PHONE, FieldKind::Text, quint8(FieldCarried), "Preparer's telephone", nullptr, nullptr, 0.0},
        QF_FLAG(PREP_OVERRIDE, "Preparer details entered by hand"),
        FieldDef{FILING_STATUS, FieldKind::Int, quint8(FieldComputed), "Filing status", nullptr, nullptr, 0.0},
        FieldDef{FILING_TIME, FieldKind::Text, quint8(FieldComputed), "Filing time", nullptr, nullptr, 0.0},
        FieldDef{CONFIRMATION, FieldKind::Text, quint8(FieldComputed), "Confirmation number", nullptr, nullptr, 0.0},
        QF_FLAG(REFILE, "This is a re-filed (amended) return"),
        QF_INT(FLAG_BYTE, "Program flag set by id"),
        QF_FLAG(CWB_OPTION, "Canada workers benefit: use the family threshold column"),
        QF_FIELD(OVERWRITE_STATUS, Int, FieldComputed, "Overwrite-status option"),
        QF_TEXT(NETFILE_ACCESS_CODE, "NETFILE access code"),
        FieldDef{DEPOSIT_BRANCH, FieldKind::Text, quint8(FieldCarried | FieldComputed), "Direct deposit branch number", nullptr, nullptr, 0.0},
        FieldDef{DEPOSIT_INSTITUTION, FieldKind::Text, quint8(FieldCarried | FieldComputed), "Direct deposit institution number", nullptr, nullptr, 0.0},
        FieldDef{DEPOSIT_ACCOUNT, FieldKind::Text, quint8(FieldCarried | FieldComputed), "Direct deposit account number", nullptr, nullptr, 0.0},
        FieldDef{PASSWORD, FieldKind::Text, quint8(FieldNotSaved), "Return password", nullptr, nullptr, 0.0},
        QF_INT(ANSWER_1, "General answer 1"),
        QF_INT(ANSWER_2, "General answer 2"),
        QF_INT(ANSWER_3, "General answer 3"),
        QF_INT(ANSWER_4, "General answer 4"),
        QF_INT(ANSWER_5, "General answer 5"),
        FieldDef{TAX_EXEMPT_SLIP_INCOME, FieldKind::Int, quint8(FieldComputed), "Tax-exempt slip income indicator", nullptr, nullptr, 0.0},
        QF_FLAG(FARM_LOSS_CLAIM, "Claim restricted farm losses"),
        QF_FLAG(PARTNERSHIP_SHARE, "Partnership income is a share of a partnership"),
        QF_TEXT(PARTNERSHIP_TEXT, "Description of partnership income"),
        QF_TEXT(OTHER_INCOME_TEXT, "Other income (specify)"),
        QF_TEXT(OTHER_DEDUCTIONS_TEXT, "Other deductions (specify)"),
        QF_TEXT(ADDITIONAL_DEDUCTIONS_TEXT, "Additional deductions (specify)"),
        FieldDef{DECEASED, FieldKind::Int, quint8(FieldComputed | FieldComputed), "Deceased", nullptr, nullptr, 0.0},
        FieldDef{UNDER_18, FieldKind::Int, quint8(FieldComputed | FieldComputed), "Under 18", nullptr, nullptr, 0.0},
        FieldDef{HAS_SPOUSE_INFO, FieldKind::Int, quint8(FieldComputed | FieldComputed), "Spouse information present", nullptr, nullptr, 0.0},
        FieldDef{CPP_RETIREMENT, FieldKind::Int, quint8(FieldComputed | FieldComputed), "A CPP retirement benefit is reported", nullptr, nullptr, 0.0},
        FieldDef{PENSION_ELECTION_KIND, FieldKind::Int, quint8(FieldComputed | FieldComputed), "Pension plan election kind", nullptr, nullptr, 0.0},
        FieldDef{MIN_TAX_FLAG, FieldKind::Int, quint8(FieldComputed | FieldComputed), "Minimum tax applies", nullptr, nullptr, 0.0},
        FieldDef{T1206_FLAG, FieldKind::Int, quint8(FieldComputed | FieldComputed), "Split income reported", nullptr, nullptr, 0.0},
        QF_FLAG(FIRST_TIME_FILER, "This is the first return filed with the CRA"),
        FieldDef{ABORIGINAL_LAND, FieldKind::Int, quint8(FieldCarried), "Resided on Aboriginal or settlement land on December 31, 2025 (Newfoundland and Labrador, Yukon)", "Not answered|Yes|No", nullptr, 0.0},
        FieldDef{TLICHO_LAND, FieldKind::Int, quint8(FieldCarried), "Resided on Tlicho lands on December 31, 2025 (Northwest Territories)", "Not answered|Yes|No", nullptr, 0.0},
        FieldDef{DELINE_LAND, FieldKind::Int, quint8(FieldCarried), "Resided on Deline lands on December 31, 2025 (Northwest Territories)", "Not answered|Yes|No", nullptr, 0.0},
        FieldDef{FIRST_NATION, FieldKind::Int, quint8(FieldCarried), "Citizen of a First Nation (Tlicho, Deline or Yukon First Nation)", "Not answered|Yes|No", nullptr, 0.0},
        FieldDef{YT_SETTLEMENT_NUMBER, FieldKind::Text, quint8(FieldCarried), "Yukon First Nation settlement land number", nullptr, nullptr, 0.0},
        FieldDef{US_STATE, FieldKind::Text, quint8(FieldCarried), "State (United States mailing address)", nullptr, nullptr, 0.0},
        FieldDef{US_ZIP, FieldKind::Text, quint8(FieldCarried), "ZIP code (United States mailing address)", nullptr, nullptr, 0.0},
        QF_DATE(MOVE_DATE, "Date of the move to the current province or territory"),
        QF_FLAG(TAX_DECEASED_BENEFICIARY, "Election to tax the deceased's income as a beneficiary's"),
        QF_FLAG(REVOKE_FISCAL_PERIOD, "Revoke the election to keep a fiscal period not ending on December 31"),
        QF_AMTC(SUPPORT_67924, "Supporting amount: carrying charges for the minimum tax (code 67924)"),
        QF_AMTC(SUPPORT_67926, "Supporting amount: employment expenses for the minimum tax (code 67926)"),
        QF_AMTC(SUPPORT_67910, "Supporting amount: other minimum-tax adjustments (code 67910)"),
        QF_AMTC(SUPPORT_67910_OTHER, "Supporting amount: further minimum-tax adjustments (code 67910)"),
        FieldDef{SCH8_CODES_SENT, FieldKind::Int, quint8(FieldComputed | FieldNotSaved), "Schedule 8 codes sent with the return", nullptr, nullptr, -1.0},
        QF_AMTC(L_10100, "Employment income (box 14 of all T4 slips)"),
        QF_AMTC(L_10105, "Tax-exempt income for emergency services volunteers"),
        QF_AMTC(L_10120, "Commissions included on line 10100 (box 42 of all T4 slips)"),
        QF_AMTC(L_10130, "Wage-loss replacement contributions"),
        QF_AMTC(L_10400, "Other employment income"),
        QF_AMTC(L_11300, "Old age security (OAS) pension (box 18 of the T4A(OAS) slip)"),
        QF_AMTC(L_11400, "CPP or QPP benefits (box 20 of the T4A(P) slip)"),
        QF_AMTC(L_11410, "Disability benefits included on line 11400 (box 16 of the T4A(P) slip)"),
        QF_AMTC(L_11500, "Other pensions and superannuation"),
        QF_AMTC(L_11600, "Elected split-pension amount (complete Form T1032)"),
        QF_AMTC(L_11700, "Universal child care benefit (UCCB)"),
        QF_AMT(L_11701, "UCCB amount designated to a dependant"),
        QF_AMTC(L_11900, "Employment insurance (EI) and other benefits (box 14 of the T4E slip)"),
        QF_AMTC(L_11905, "Employment and PPIP benefits included on line 11900"),
        QF_AMTC(L_12000, "Amount of dividends (eligible and other than eligible)"),
        QF_AMTC(L_12010, "Amount of dividends (other than eligible)"),
        QF_AMTC(L_12100, "Interest and other investment income (use Federal Worksheet)"),
        QF_AMTC(L_12200, "Net partnership income (limited or non-active partners only)"),
        QF_AMTC(L_12500, "Registered disability savings plan (RDSP) income (box 131 of the T4A slip)"),
        QF_AMTC(L_12599, "Rental income - gross"),
        QF_AMTC(L_12600, "Rental income - net"),
        QF_AMTC(L_12700, "Taxable capital gains (complete Schedule 3)"),
        QF_AMT(L_12799, "Support payments received - total"),
        QF_AMT(L_12800, "Support payments received - taxable amount"),
        QF_AMTC(L_12900, "Registered retirement savings plan (RRSP) income (from all T4RSP slips)"),
        QF_AMTC(L_12905, "Taxable first home savings account (FHSA) income (see the T4FHSA slip)"),
        QF_AMTC(L_12906, "Taxable FHSA income – other (see the T4FHSA slip)"),
        QF_AMTC(L_13000, "Other income (specify):"),
        QF_AMTC(L_13010, "Taxable scholarships, fellowships, bursaries and artists' project grants"),
        QF_AMTC(L_13499, "Business income - gross"),
        QF_AMTC(L_13500, "Business income - net"),
        QF_AMTC(L_13699, "Professional income - gross"),
        QF_AMTC(L_13700, "Professional income - net"),
        QF_AMTC(L_13899, "Commission income - gross"),
        QF_AMTC(L_13900, "Commission income - net"),
        QF_AMTC(L_14099, "Farming income - gross"),
        QF_AMTC(L_14100, "Farming income - net"),
        QF_AMTC(L_14299, "Fishing income - gross"),
        QF_AMTC(L_14300, "Fishing income - net"),
        QF_AMTC(L_14400, "Workers' compensation benefits (box 10 of the T5007 slip)"),
        QF_AMTC(L_14500, "Social assistance payments"),
        QF_AMTC(L_14600, "Net federal supplements paid (box 21 of the T4A(OAS) slip)"),
        QF_AMTC(L_14700, "Add lines 14400, 14500 and 14600"),
        QF_AMTC(L_15000, "Total income"),
        QF_AMTC(L_20600, "Pension adjustment"),
        QF_AMTC(L_20700, "Registered pension plan (RPP) deduction"),
        QF_AMTC(L_20800, "RRSP deduction (complete Schedule 7 and attach receipts)"),
        QF_AMTC(L_20805, "FHSA deduction (complete Schedule 15 and attach receipts)"),
        QF_AMTC(L_20810, "PRPP employer contributions"),
        QF_AMTC(L_21000, "Deduction for elected split-pension amount (complete Form T1032)"),
        QF_AMTC(L_21200, "Annual union, professional, or like dues (receipts and box 44 of all T4 slips)"),
        QF_AMTC(L_21300, "Universal child care benefit repayment"),
        QF_AMTC(L_21400, "Child care expenses (complete Form T778)"),
        QF_AMTC(L_21500, "Disability supports deduction (complete Form T929)"),
        QF_AMT(L_21699, "Business investment loss - gross"),
        QF_AMTC(L_21700, "Allowable business investment loss"),
        QF_AMTC(L_21900, "Moving expenses (complete Form T1-M)"),
        QF_AMT(L_21999, "Support payments made - total"),
        QF_AMTC(L_22000, "Allowable support payments deduction"),
        QF_AMTC(L_22100, "Carrying charges, interest expenses and other expenses"),
        QF_AMTC(L_22200, "Deduction for CPP or QPP contributions on self-employment income"),
        QF_AMTC(L_22215, "Deduction for enhanced CPP or QPP contributions on employment income"),
        QF_AMTC(L_22300, "Deduction for PPIP premiums on self-employment income (complete Schedule 10)"),
        QF_AMTC(L_22400, "Exploration and development expenses (complete Form T1229)"),
        QF_AMTC(L_22900, "Other employment expenses (see Guide T4044)"),
        QF_AMTC(L_23100, "Clergy residence deduction (complete Form T1223)"),
        QF_AMT(L_23200, "Other deductions (specify):"),
        QF_AMTC(L_23300, "Total deductions before adjustments"),
        QF_AMTC(L_23400, "Net income before adjustments"),
        QF_AMTC(L_23500, "Social benefits repayment"),
        QF_AMTC(L_23600, "Net income"),
        QF_AMTC(L_24400, "Canadian Armed Forces personnel and police deduction (box 43 of all T4 slips)"),
        QF_AMTC(L_24900, "Security options deductions"),
        QF_AMTC(L_25000, "Other payments deduction"),
        QF_AMT(L_25100, "Limited partnership losses of other years"),
        QF_AMT(L_25200, "Non-capital losses of other years"),
        QF_AMT(L_25300, "Net capital losses of other years"),
        QF_AMTC(L_25395, "qualifying cooperative conversions (complete Form T2048)"),
        QF_AMTC(L_25400, "Capital gains deduction (complete Form T657)"),
        QF_AMTC(L_25500, "Northern residents deductions (complete Form T2222)"),
        QF_AMT(L_25600, "Additional deductions (specify):"),
        QF_AMTC(L_25700, "Total deductions from net income"),
        QF_AMTC(L_26000, "Taxable income"),
        FieldDef{L_26600, FieldKind::Int, quint8(FieldEntered), "Specified foreign property costing more than CAN$100,000", "Not answered|Yes|No", nullptr, 0.0},
        QF_AMTC(L_30000, "Basic personal amount"),
        QF_AMTC(L_30100, "Age amount (if you were born in 1960 or earlier) (use Federal Worksheet) (maximum $9,028)"),
        QF_AMTC(L_30300, "Spouse or common-law partner amount (complete Schedule 5)"),
        QF_AMTC(L_30400, "Amount for an eligible dependant (complete Schedule 5)"),
        QF_AMTC(L_30425, "Canada caregiver amount for a spouse or eligible dependant"),
        QF_AMTC(L_30450, "Canada caregiver amount for other infirm dependants age 18 or older (complete Schedule 5)"),
        QF_INT(L_30499, "Number of children for the Canada caregiver amount"),
        QF_AMTC(L_30500, "Canada caregiver amount for infirm children under 18"),
        QF_AMTC(L_30800, "Base CPP or QPP contributions through employment income"),
        QF_AMTC(L_31000, "Base CPP or QPP contributions on self-employment income"),
        QF_AMTC(L_31200, "Employment insurance premiums through employment"),
        QF_AMTC(L_31205, "PPIP premiums paid through employment"),
        QF_AMTC(L_31210, "PPIP premiums payable on employment income"),
        QF_AMTC(L_31215, "PPIP premiums payable on self-employment income"),
        QF_AMTC(L_31217, "Employment insurance premiums on self-employment and other eligible earnings"),
        QF_AMTC(L_31220, "Volunteer firefighters' amount (VFA)"),
        QF_AMTC(L_31240, "Search and rescue volunteers' amount (SRVA)"),
        QF_AMTC(L_31260, "Canada employment amount"),
        QF_AMTC(L_31270, "Home buyers' amount (maximum $10,000)"),
        QF_AMTC(L_31285, "Home accessibility expenses (use Federal Worksheet) (maximum $20,000)"),
        QF_AMTC(L_31300, "Adoption expenses"),
        QF_AMTC(L_31400, "Pension income amount (use Federal Worksheet) (maximum $2,000)"),
        QF_AMTC(L_31600, "Disability amount for self"),
        QF_AMTC(L_31800, "Disability amount transferred from a dependant (use Federal Worksheet)"),
        QF_AMT(L_31900, "Interest paid on your student loans (go to canada.ca/taxes-students)"),
        QF_AMTC(L_32300, "Your federal tuition amount (complete Schedule 11)"),
        QF_AMTC(L_32400, "Tuition amount transferred from a child or grandchild"),
        QF_AMTC(L_32600, "Amounts transferred from your spouse or common-law partner (complete Schedule 2)"),
        QF_AMT(L_33099, "Medical expenses for self, spouse and dependent children under 18"),
        QF_AMT(L_33199, "Allowable amount of medical expenses for other dependants"),
        QF_AMTC(L_33200, "Allowable portion of medical expenses"),
        QF_AMTC(L_33500, "Total non-refundable amounts"),
        QF_AMTC(L_33800, "Federal non-refundable tax credit amount"),
        QF_AMTC(L_34900, "Donations and gifts (complete Schedule 9)"),
        QF_AMTC(L_34990, "Top-up tax credit (use Federal Worksheet)"),
        QF_AMTC(L_35000, "Total federal non-refundable tax credits"),
        QF_AMTC(L_40400, "Federal tax on taxable income"),
        QF_AMTC(L_40424, "Federal tax on split income"),
        QF_AMTC(L_40425, "Federal dividend tax credit (use Federal Worksheet)"),
        QF_AMTC(L_40427, "Minimum tax carryover (complete Form T691)"),
        QF_AMTC(L_40500, "Federal foreign tax credit (complete Form T2209)"),
        QF_AMTC(L_40600, "Federal tax"),
        QF_AMT(L_40900, "Federal political contributions"),
        QF_AMTC(L_41000, "Federal political contribution tax credit"),
        QF_AMTC(L_41200, "Investment tax credit (complete Form T2038(IND))"),
        QF_AMTC(L_41300, "Labour-sponsored funds - net cost"),
        QF_AMTC(L_41400, "Labour-sponsored funds tax credit"),
        QF_AMTC(L_41500, "Advanced Canada workers benefit (ACWB) (complete Schedule 6)"),
        QF_AMTC(L_41600, "Total federal credits"),
        QF_AMTC(L_41700, "Basic federal tax after credits"),
        QF_AMT(L_41800, "Special taxes"),
        QF_AMTC(L_42000, "Net federal tax"),
        QF_AMTC(L_42100, "CPP contributions payable on self-employment and other earnings"),
        QF_AMTC(L_42120, "EI premiums payable on self-employment and other eligible earnings"),
        QF_AMTC(L_42200, "Social benefits repayment (amount from line 23500)"),
        QF_AMTC(L_42800, "Provincial or territorial tax"),
        QF_AMTC(L_42900, "Federal tax before the Quebec abatement"),
        QF_AMTC(L_43500, "Total payable"),
        QF_AMTC(L_43700, "Total income tax deducted (amounts from all Canadian slips)"),
        QF_AMT(L_43800, "Tax transfer for residents of Quebec"),
        QF_AMT(L_43850, "Tax transfer net amount"),
        QF_AMTC(L_44000, "Refundable Quebec abatement"),
        QF_AMTC(L_44800, "CPP or QPP overpayment"),
        QF_AMTC(L_45000, "Employment insurance (EI) overpayment"),
        QF_AMT(L_45100, "Net EI overpayment"),
        QF_AMTC(L_45200, "Refundable medical expense supplement (use Federal Worksheet)"),
        QF_AMTC(L_45300, "Canada workers benefit (CWB) (complete Schedule 6)"),
        QF_AMTC(L_45350, "Canada training credit (CTC) (complete Schedule 11)"),
        QF_AMTC(L_45355, "Multigenerational home renovation tax credit"),
        QF_AMTC(L_45400, "Refund of investment tax credit (complete Form T2038(IND))"),
        QF_AMTC(L_45600, "Part XII.2 tax credit (box 38 of all T3 slips and box 209 of all T5013 slips)"),
        QF_AMTC(L_45700, "Employee and partner GST/HST rebate (complete Form GST370)"),
        QF_AMT(L_46500, "Ontario opportunities fund donation"),
        QF_AMT(L_46600, "Net refund after the Ontario opportunities fund donation"),
        QF_AMT(L_46800, "Eligible educator school supply expenses"),
        QF_AMTC(L_46900, "Eligible educator school supply tax credit"),
        QF_AMT(L_47555, "Canadian journalism labour tax credit (box 236 of all T5013 slips)"),
        QF_AMTC(L_47556, "Return of fuel charge proceeds to farmers tax credit (complete Form T2043)"),
        QF_AMT(L_47600, "Tax paid by instalments"),
        QF_AMTC(L_47900, "Provincial or territorial credits (complete Form 479, if it applies)"),
        QF_AMTC(L_48200, "Total credits"),
        QF_AMTC(L_48400, "Refund"),
        QF_AMTC(L_48500, "Balance owing"),
        FieldDef{L_48900, FieldKind::Text, quint8(FieldCarried), "EFILE number", nullptr, nullptr, 0.0},
        FieldDef{L_49000, FieldKind::Int, quint8(FieldEntered), "Was a fee charged?", "Not answered|Yes|No", nullptr, 0.0},
        FieldDef{T1M_CARRY, FieldKind::Amount, quint8(FieldCarried), "Moving expenses carried forward from last year", nullptr, nullptr, 0.0},
        QF_AMTC(MOVING_DEDUCTION, "Moving expenses deduction"),
        QF_AMTC(EMPLOYMENT_EXPENSES, "Employment expenses (T777 and TL2)"),
        QF_AMTC(EMPLOYMENT_EXPENSES_MINTAX, "Employment expenses for minimum tax"),
        QF_AMTC(SLIP_INTEREST, "Interest from slips"),
        QF_AMTC(PRPP_EMPLOYER, "PRPP employer contributions"),
        QF_AMTC(SECURITY_OPTION_DEDUCTIONS, "Security options deductions from slips"),
        QF_AMTC(PENSION_INCOME_AMOUNT, "Eligible pension income"),
        QF_AMTC(UNDER65_RSP_ANNUITY, "RRSP annuity income under age 65"),
        QF_AMTC(PENSION_TAX_DEDUCTED, "Income tax deducted on pension income"),
        QF_AMTC(INCOME_WITH_TAX_DEDUCTED, "Income with tax deducted"),
        QF_AMT(CPP_EMPLOYEE, "CPP contributions on employment income"),
        QF_AMT(CPP_EMPLOYEE_ENHANCED, "Enhanced CPP contributions on employment income"),
        QF_AMT(CPP_SELF, "CPP contributions on self-employment income"),
        QF_AMT(CPP_SELF_ENHANCED, "Enhanced CPP contributions on self-employment income"),
        QF_AMT(CPP_SECOND, "Second CPP contributions"),
        QF_AMT(CPP_OVERPAYMENT, "CPP overpayment"),
        QF_AMTC(SELF_EMPLOYED_CPP_BASE, "Self-employment earnings for the CPP"),
        QF_AMTC(SELF_EMPLOYED_CPP_OTHER, "Other earnings for the CPP"),
        QF_AMTC(CPP_MONTHS, "Months of CPP contributions"),
        QF_AMTC(QPP_MONTHS, "Months of QPP contributions"),
        QF_AMTC(EI_SELF, "EI premiums on self-employment income (copy)"),
        QF_AMTC(T2038_AMOUNT, "Investment tax credit before minimum tax"),
        QF_AMTC(T2038_CREDIT, "Investment tax credit"),
        QF_AMTC(T2038_REFUND, "Refund of investment tax credit"),
        QF_AMTC(FED_TAX_TOTAL, "Federal tax (copy)"),
        QF_AMTC(BASIC_FED_TAX, "Basic federal tax"),
        QF_AMTC(T1206_AMOUNT, "Federal tax on split income"),
        QF_AMTC(SPLIT_INCOME, "Split income"),
        QF_AMTC(MIN_TAX_AMOUNT, "Minimum tax"),
        QF_AMTC(MIN_TAX_CARRYOVER, "Minimum tax carryover"),
        QF_AMTC(ADDITIONAL_TAX, "Additional tax on RESP accumulated income payments"),
        QF_AMTC(SPLIT_TAX, "Tax transferred on split pension income"),
        QF_AMTC(FOREIGN_TAX_ADJUSTMENT, "Foreign tax adjustment"),
        QF_AMTC(DONATION_CREDIT, "Donations credit"),
        QF_AMTC(DONATION_CARRY, "Donations carried forward"),
        QF_AMTC(CWB_BASIC, "Canada workers benefit"),
        QF_AMTC(CWB_DISABILITY, "Canada workers benefit disability supplement"),
        FieldDef{TUITION_CARRY_FED, FieldKind::Amount, quint8(FieldCarried), "Federal tuition carried forward from last year", nullptr, nullptr, 0.0},
        FieldDef{TUITION_CARRY_PROV, FieldKind::Amount, quint8(FieldCarried), "Provincial tuition carried forward from last year", nullptr, nullptr, 0.0},
        QF_AMT(TUITION_CARRY_NEXT_FED, "Federal tuition to carry forward"),
        QF_AMT(TUITION_CARRY_NEXT_PROV, "Provincial tuition to carry forward"),
        FieldDef{RRSP_LIMIT, FieldKind::Amount, quint8(FieldCarried), "RRSP deduction limit for 2025", nullptr, nullptr, 0.0},
        FieldDef{RRSP_UNUSED, FieldKind::Amount, quint8(FieldCarried), "Unused RRSP contributions from last year", nullptr, nullptr, 0.0},
        FieldDef{HBP_REPAYMENT, FieldKind::Amount, quint8(FieldCarried), "Home buyers' plan repayment due", nullptr, nullptr, 0.0},
        FieldDef{LLP_REPAYMENT, FieldKind::Amount, quint8(FieldCarried), "Lifelong learning plan repayment due", nullptr, nullptr, 0.0},
        FieldDef{T1212_AMOUNT, FieldKind::Amount, quint8(FieldCarried), "Amount shared with form T1212", nullptr, nullptr, 0.0},
        FieldDef{LAST_YEAR_1, FieldKind::Amount, quint8(FieldCarried), "Last-year amount 1", nullptr, nullptr, 0.0},
        FieldDef{LAST_YEAR_2, FieldKind::Amount, quint8(FieldCarried), "Last-year amount 2", nullptr, nullptr, 0.0},
        QF_AMTC(OTHER_CAPITAL_GAINS, "Other capital gains"),
        QF_AMTC(MORTGAGE_FORECLOSURE, "Mortgage foreclosures and conditional sales repossessions"),
        QF_AMTC(NET_SELF_EMPLOYMENT_ADJ, "Net self-employment adjustment"),
        QF_AMTC(NET_FARMING_INCOME, "Net farming income"),
        QF_AMT(GROSS_RENTAL, "Gross rental income"),
        QF_AMTC(NET_RENTAL, "Net rental income"),
        QF_AMT(POST_BANKRUPT_NET, "Post-bankruptcy net income"),
        QF_AMT(POST_BANKRUPT_ADJ_NET, "Post-bankruptcy adjusted net income"),
        QF_AMTC(DAYS_IN_YEAR, "Days in the tax year"),
        QF_AMTC(BANKRUPT_DAYS, "Days of the bankruptcy period"),
        QF_AMTC(RESIDENT_DAYS, "Days resident in Canada"),
        QF_AMTC(INCLUSION_RATE, "Capital gains inclusion rate"),
        QF_AMTC(SPOUSE_TRANSFER, "Amount transferred from the spouse"),
        QF_AMT(OWN_UCCB, "Own UCCB amount"),
        QF_AMT(UCCB_DESIGNATED, "UCCB designated"),
        QF_AMTC(T4_EMPLOYMENT, "Employment income from T4 slips"),
        QF_AMT(OTHER_EMPLOYMENT, "Other employment income"),
        QF_AMT(VOLUNTEER_FIREFIGHTER_CLAIM, "Volunteer firefighters' claim"),
        QF_AMT(SEARCH_RESCUE_CLAIM, "Search and rescue volunteers' claim"),
        QF_AMT(HOME_ACCESSIBILITY, "Home accessibility expenses"),
        QF_AMTC(RENOVATION_CREDIT, "Multigenerational home renovation credit"),
        QF_AMTC(FURTHER_PENSION_DEDUCTION, "Further pension deduction"),
        QF_AMTC(T2205_DEDUCTION, "Spousal RRSP income (T2205) 1"),
        QF_AMTC(T2205_INCOME_UNDER_65, "Spousal RRSP income (T2205) 2"),
        QF_AMTC(T2205_INCOME_65, "Spousal RRSP income (T2205) 3"),
        QF_AMTC(RC267_AMOUNT, "Deduction from form RC267"),
        QF_AMTC(CLERGY_RESIDENCE, "Clergy residence (T1223)"),
        QF_AMTC(NORTHERN_DEDUCTION, "Northern residents deduction"),
        QF_AMT(REPAYMENT_1, "Repayment amount 1"),
        QF_AMT(REPAYMENT_2, "Repayment amount 2"),
        QF_AMT(INSTALMENT_DOWNLOADED, "Instalments from downloaded data"),
        QF_AMT(FURTHER_1, "General value 1"),
        QF_AMT(FURTHER_2, "General value 2"),
        QF_AMT(FURTHER_3, "General value 3"),
        QF_AMT(FURTHER_4, "General value 4"),
        QF_AMTC(T1170_AMOUNT, "Amount from form T1170"),
        QF_AMTC(TAX_ON_INCOME, "Federal tax on taxable income"),
        QF_AMTC(EMPLOYMENT_BASE, "Employment income for the Canada employment amount"),
        QF_AMTC(BASIC_FED_TAX_2, "Basic federal tax for the Quebec abatement"),
        FieldDef{QUEBEC_EMPLOYMENT, FieldKind::Flag, quint8(FieldComputed), "Employment income in Quebec", nullptr, nullptr, 0.0},
        QF_AMTC(PENSION_WS_OTHER, "Pension income amount worksheet: other pensions"),
        QF_AMTC(PENSION_WS_SUM, "Pension income amount worksheet: eligible pension income"),
        QF_AMTC(PENSION_WS_FURTHER, "Pension income amount worksheet: further amount"),
        QF_AMTC(NET_INCOME_COPY, "Net income for the tax calculation"),
        QF_AMTC(TAXABLE_INCOME_COPY, "Taxable income for the tax calculation"),
        QF_AMTC(SCH5_RESULT, "Schedule 5 result"),
        QF_INT(TAX_BENEFICIARY, "Tax beneficiary of a deceased person (a T3 slip reports the amounts)"),
        QF_FLAG(DISABILITY_CLAIM, "Claim the disability amount (field 316 of Schedule 1)"),
        QF_AMTC(TAX_EXEMPT_SLIP_AMOUNT, "Tax-exempt income from slips"),
        QF_AMT(HBP_INCOME, "Home buyers' plan amount included on line 12900"),
        QF_AMT(LLP_INCOME, "Lifelong learning plan amount included on line 12900"),
        FieldDef{FISHING_T4, FieldKind::Flag, quint8(FieldComputed), "A T4 slip reports fishing employment", nullptr, nullptr, 0.0},
        FieldDef{FISHING_ACTIVITIES, FieldKind::Int, quint8(FieldComputed), "Number of fishing activities (T2121 forms and T5013 fishing income)", nullptr, nullptr, 0.0},
        QF_AMT(ADOPTION_CHILD_1, "Adoption expenses (field 31300), child 1"),
        QF_AMT(ADOPTION_CHILD_2, "Adoption expenses (field 31300), child 2"),
        QF_AMT(ADOPTION_CHILD_3, "Adoption expenses (field 31300), child 3"),
        QF_AMT(ADOPTION_CHILD_4, "Adoption expenses (field 31300), child 4"),
        QF_AMT(ADOPTION_CHILD_5, "Adoption expenses (field 31300), child 5"),
        QF_AMT(ADOPTION_CHILD_6, "Adoption expenses (field 31300), child 6"),
        QF_AMT(L_52080, "Amount for the tax beneficiary (field 52080)"),
        QF_AMT(OWN_10105, "Tax-exempt emergency services volunteer income not on a T4 slip"),
        QF_AMT(OWN_10130, "Wage-loss replacement contributions (not on a slip)"),
        QF_AMT(OWN_10400, "Other employment income not on a slip (tips, occasional earnings)"),
        QF_AMT(OWN_11500, "Other pensions and superannuation not on a slip"),
        QF_AMT(OWN_11700, "UCCB not on an RC62 slip"),
        QF_AMT(OWN_11905, "Employment and PPIP benefits not on a T4E slip"),
        QF_AMT(OWN_12200, "Net partnership income not on a T5013 slip"),
        QF_AMT(OWN_12500, "RDSP income not on a T4A slip"),
        QF_AMT(OWN_13000, "Other income not on a slip"),
        QF_AMT(OWN_14500, "Social assistance payments not on a T5007 slip"),
        QF_AMT(OWN_21200, "Union, professional or like dues paid (receipts, not on a T4 slip)"),
        QF_AMT(OWN_21300, "UCCB repayment not on an RC62 slip"),
        QF_AMT(OWN_24400, "Armed Forces and police deduction not on a T4 slip"),
        QF_AMT(CARE_EXPENSES_FOR_DISABILITY, "Child care and attendant care expenses claimed for you (disability supplement)"),
        QF_AMT(OWN_31800, "Disability amount transferred from dependants, as claimed"),
        QF_AMTC(LIMIT_31800, "Disability amount the dependants can transfer"),
        QF_AMT(OWN_32400, "Tuition amount transferred from children or grandchildren, as claimed"),
        QF_AMTC(LIMIT_32400, "Tuition amount the children can transfer"),
        QF_AMT(OWN_41300, "Labour-sponsored funds net cost not on a T5006 slip"),
        QF_AMT(OWN_31270, "Home buyers' amount claimed (the couple shares at most $10,000)"),
        QF_AMTC(LIMIT_31270, "Home buyers' amount left to you after your spouse's claim"),
        QF_AMTC(LIMIT_ADOPTION_1, "Adoption expenses left to you for child 1 after your spouse's claim"),
        QF_AMTC(LIMIT_ADOPTION_2, "Adoption expenses left to you for child 2 after your spouse's claim"),
        QF_AMTC(LIMIT_ADOPTION_3, "Adoption expenses left to you for child 3 after your spouse's claim"),
        QF_AMTC(LIMIT_ADOPTION_4, "Adoption expenses left to you for child 4 after your spouse's claim"),
        QF_AMTC(LIMIT_ADOPTION_5, "Adoption expenses left to you for child 5 after your spouse's claim"),
        QF_AMTC(LIMIT_ADOPTION_6, "Adoption expenses left to you for child 6 after your spouse's claim"),
        QF_AMTC(T1212_RESULT, "Deferred security option benefits of this year (form T1212)"),
        FieldDef{LIMIT_30499, FieldKind::Int, quint8(FieldComputed), "Infirm children under 18 you may claim on line 30499", nullptr, nullptr, -1.0},
        QF_FIELD(CALC_MARKER, Int, FieldComputed, "Calculated"),
        QF_DATE(SPOUSE_ENTRY_DATE, "Spouse's date of entry into Canada"),
        QF_AMTC(SPOUSE_RDSP, "Spouse's RDSP income"),
        QF_AMTC(SPOUSE_RDSP_REPAY, "Spouse's RDSP repayment"),
        QF_AMTC(SPOUSE_TAXABLE_INCOME, "Spouse's taxable income"),
        QF_AMTC(SPOUSE_SPLIT_TAX, "Spouse's tax on split income"),
        QF_AMT(CWB_ADJUSTMENT, "Working income benefit adjustment"),
        QF_AMTC(SPOUSE_CWB_ADJUSTMENT, "Spouse's working income benefit adjustment"),
        QF_AMT(INCOME_FOR_T778, "Income compared on the T778"),
        QF_AMTC(T2209_TOTAL_1, "Foreign non-business income (T2209 forms)"),
        QF_AMTC(T2209_TOTAL_2, "Foreign non-business tax paid (T2209 forms)"),
        QF_AMTC(T2209_TOTAL_3, "Foreign business income (T2209 forms)"),
        QF_AMTC(T2209_TOTAL_4, "Foreign business tax paid (T2209 forms)"),
        QF_AMTC(T1032_F5344, "Pension transferee's amount (T1032)"),
        QF_INT(DOWNLOADED_DATA, "Filled from downloaded tax data"),
        QF_DATE(DOWNLOAD_DATE, "Date the tax data was downloaded"),
        QF_AMT(SUPPORT_5345, "Supporting amount 5345"),
        QF_AMT(SUPPORT_5354, "Supporting amount 5354"),
        QF_AMTC(SUPPORT_67650, "Supporting amount 67650 (total)"),
        QF_AMTC(SUPPORT_67820, "Supporting amount 67820 (total)"),
        QF_AMTC(SUPPORT_67830, "Supporting amount 67830 (total)"),
        QF_AMTC(SUPPORT_67840, "Supporting amount 67840 (total)"),
        QF_AMTC(SUPPORT_67860, "Supporting amount 67860 (total)"),
        QF_AMTC(SUPPORT_68080, "Supporting amount 68080 (total)"),
        QF_AMTC(SUPPORT_68100, "Supporting amount 68100 (total)"),
        QF_AMTC(SUPPORT_68110, "Supporting amount 68110 (total)"),
        QF_AMTC(SUPPORT_68150, "Supporting amount 68150 (total)"),
        QF_AMT(OWN_SUPPORT_67650, "Supporting field 67650 for lines 22400 and 23200 (tax shelters)"),
        QF_AMT(OWN_SUPPORT_67820, "Supporting field 67820 for lines 22100 and 23200 (carrying charges on tax shelters)"),
        QF_AMT(OWN_SUPPORT_67830, "Supporting field 67830 for line 12600 (rental and leasing losses from CCA)"),
        QF_AMT(OWN_SUPPORT_67840, "Supporting field 67840 for lines 12200, 22100 and 23200 (limited partnership losses)"),
        QF_AMT(OWN_SUPPORT_67860, "Supporting field 67860 for lines 22100, 22400 and 23200 (resource deductions)"),
        QF_AMT(OWN_SUPPORT_68080, "Supporting field 68080 for line 23200 (investment expenses)"),
        QF_AMT(OWN_SUPPORT_68100, "Supporting field 68100 for lines 13000 and 25100 (investment income)"),
        QF_AMT(OWN_SUPPORT_68110, "Supporting field 68110 for line 13000 (investment income)"),
        QF_AMT(OWN_SUPPORT_68150, "Supporting field 68150 for T3 box 21 (capital gains)"),
        QF_AMTC(RC268_AMOUNT, "Deduction from form RC268"),
        QF_AMTC(RC269_AMOUNT, "Deduction from form RC269"),
        QF_AMTC(RC269_BOX20, "Part of the RC269 deduction already reported in T4 box 20"),
        QF_AMTC(ADDED_20600, "Pension adjustment added by forms RC267 to RC269"),
        QF_AMTC(ADDED_20700, "Deductions added to line 20700 by forms RC267 to RC269"),
        QF_AMTC(ADDED_23200, "Deductions added to line 23200 by forms T1229 and T746"),
        QF_AMTC(ADDED_12900, "Spousal RRSP and SPP amounts moved to or from line 12900 by form T2205"),
        QF_AMTC(ADDED_11500, "Spousal RRIF amounts moved to or from line 11500 by form T2205"),
        QF_AMTC(ADDED_13000, "Spousal RRIF amounts moved to or from line 13000 by form T2205"),
        QF_AMTC(ADDED_PENSION, "Spousal RRIF amounts moved to or from the eligible pension income by form T2205"),
        QF_AMT(MEDICAL_1, "Medical value 1"),
        QF_AMT(MEDICAL_2, "Medical value 2"),
        QF_AMT(MEDICAL_3, "Medical value 3"),
        QF_AMT(MEDICAL_4, "Medical value 4"),
        QF_AMT(MEDICAL_5, "Medical value 5"),
        QF_AMT(MEDICAL_6, "Medical value 6"),
        QF_AMT(MEDICAL_7, "Medical value 7"),
        QF_AMT(MEDICAL_8, "Medical value 8"),
        QF_AMT(MEDICAL_9, "Medical value 9"),
        QF_AMT(MEDICAL_10, "Medical value 10"),
        FieldDef{MED_TABLE, FieldKind::Table, quint8(FieldEntered), "Medical expenses of dependants", nullptr, &medRows, 0.0},
        QF_AMTC(EXEMPT_WORKING_INCOME, "Tax-exempt working income (Canada workers benefit)"),
        FieldDef{PROV_NAME, FieldKind::Text, quint8(FieldComputed), "Province or territory of residence (name)", nullptr, nullptr, 0.0},
        FieldDef{DEP_INFIRM_ADULTS, FieldKind::Int, quint8(FieldComputed), "Infirm dependants 18 or older", nullptr, nullptr, 0.0},
        FieldDef{DEP_CHILDREN, FieldKind::Int, quint8(FieldComputed), "Children under 19", nullptr, nullptr, 0.0},
        FieldDef{DEP_INFIRM_ALL, FieldKind::Int, quint8(FieldComputed), "Infirm dependants", nullptr, nullptr, 0.0},
        QF_AMTC(OAS_OVERPAYMENT, "OAS overpayment recovered (box 20 of the T4A(OAS) slip)"),
        QF_AMTC(MB_SHELTER, "Manitoba shelter assistance"),
        FieldDef{DISCOUNTER_NOTE, FieldKind::Text, quint8(FieldComputed), "Discounter note", nullptr, nullptr, 0.0},
        QF_AMTC(TAX_ON_SPLIT_INCOME, "T1206 result"),
        QF_AMTC(PPIP_SELF, "PPIP premiums on self-employment (copy)"),
        FieldDef{NO_QPP, FieldKind::Flag, quint8(FieldComputed), "No QPP contributions", nullptr, nullptr, 0.0},
        QF_AMTC(CAPITAL_GAINS_AMOUNT, "Taxable capital gains of Schedule 3"),
        QF_FIELD(SHARED_INTEREST_ADJ, Amount, FieldEntered | FieldNotSaved, "Shared interest moved to this return"),
        QF_FIELD(SHARED_CAPGAIN_ADJ, Amount, FieldEntered | FieldNotSaved, "Shared capital gains moved to this return"),
        QF_FIELD(PLANNED_INCOME, Amount, FieldEntered | FieldNotSaved | FieldOwn, "Planned other income"),
        QF_FIELD(PLANNED_DEDUCTION, Amount, FieldEntered | FieldNotSaved | FieldOwn, "Planned other deduction"),
        QF_AMTC(SPOUSE_NET_PLUS_TOSI, "Spouse's net income plus split income"),
        QF_AMTC(SPOUSE_TOSI_EQUIVALENT, "Spouse's split income as a credit amount"),
        QF_AMTC(PRORATION_DAYS, "Days for proration"),
        QF_AMTC(SE_WITHOUT_LOSS, "Self-employment income without losses"),
        QF_AMTC(YUKON_AMOUNT_1, "Provincial amount 1 (Yukon)"),
        QF_AMTC(YUKON_AMOUNT_2, "Provincial amount 2 (Yukon)"),
        QF_AMTC(NET_FOR_TOSI, "Net income without split income (T1206)"),
    };
    return table;
}

// Sets CarryAlways, whereas the summary form TaxData_T1KSNew sets CarryNever.
TaxData_T1New::TaxData_T1New() : CFieldForm(KindForm, FORM_T1, Fields(), "T1 - Income Tax and Benefit Return")
{
    setCarryMode(CarryAlways);
}

// Whole years from AgeAtYearEnd; 0 when BIRTH_DATE is empty, which the tests below read as under
// 18 and not 65 or over.
int TaxData_T1New::GetAge() const
{
    return AgeAtYearEnd(GetDate(BIRTH_DATE));
}

int TaxData_T1New::GetSpouseAge() const
{
    return AgeAtYearEnd(GetDate(SPOUSE_BIRTH_DATE));
}

// 1 to 12 from a valid birth date and 0 otherwise, so callers can test for zero instead of
// handling an invalid date.
int TaxData_T1New::GetBirthMonth() const
{
    return GetDate(BIRTH_DATE).isValid() ? GetDate(BIRTH_DATE).month() : 0;
}

// Compares the year-based age, so anyone born in the year TaxYear - 65 counts as 65 for the whole
// tax year, whatever their birth day.
bool TaxData_T1New::IsAgeNotUnder65() const
{
    return GetAge() >= 65;
}

// Also true when no birth date is entered, since the age is then 0.
bool TaxData_T1New::IsAgeUnder18() const
{
    return GetAge() < 18;
}

// Reads SPOUSE_BIRTH_DATE whether or not HasSpouse is true; callers that need a spouse must test
// for one first.
bool TaxData_T1New::IsSpouseAgeNotUnder65() const
{
    return GetSpouseAge() >= 65;
}

// An empty spouse birth date gives age 0, and so false.
bool TaxData_T1New::IsSpouseAgeNotUnder18() const
{
    return GetSpouseAge() >= 18;
}

// Casting to unsigned turns a negative status into a very large value. One comparison therefore
// rejects it along with Widowed, Divorced, Separated and Single (2 to 5).
bool TaxData_T1New::HasSpouse() const
{
    // 0 married, 1 common-law; an unanswered status (-1) is no spouse.
    return unsigned(GetInt(MARITAL_STATUS)) < 2u;
}

// Requires status 2 (Widowed). The spouse's death date is used when valid, and the marital change
// date only otherwise. For example, a death date in the year before, together with a change date
// in TaxYear, gives false, because the change date is never looked at.
bool TaxData_T1New::IsWidowedInTaxYear() const
{
    if (GetInt(MARITAL_STATUS) != 2)
        return false;
    const QDate d = GetDate(SPOUSE_DEATH_DATE).isValid() ? GetDate(SPOUSE_DEATH_DATE) : GetDate(MARITAL_CHANGE_DATE);
    return d.isValid() && d.year() == TaxYear;
}

// The MARITAL_CHANGED flag alone is enough; without it, a valid change date counts only when it
// falls in TaxYear.
bool TaxData_T1New::HasMaritalChange() const
{
    return GetFlag(MARITAL_CHANGED) || (GetDate(MARITAL_CHANGE_DATE).isValid() && GetDate(MARITAL_CHANGE_DATE).year() == TaxYear);
}

// Requires a married or common-law status and the SPOUSE_NOT_COUNTED flag clear.
bool TaxData_T1New::CanClaimSpouse() const
{
    return HasSpouse() && !GetFlag(SPOUSE_NOT_COUNTED);
}

// Wider than HasSpouse: a taxpayer widowed during TaxYear can still use the Schedule 2 transfers.
bool TaxData_T1New::canClaimSch2() const
{
    return HasSpouse() || IsWidowedInTaxYear();
}

// Same test as canClaimSch2: a spouse now, or a spouse who died during TaxYear.
bool TaxData_T1New::canClaimT1032() const
{
    return HasSpouse() || IsWidowedInTaxYear();
}

// Exact negation of canClaimSch2: true when there is no spouse and no widowing in TaxYear.
bool TaxData_T1New::canNotOverwriteSpouseAgeAmount() const
{
    return !canClaimSch2();
}

// Empties the spouse's names, SIN and birth date, zeroes the four spouse income amounts and clears
// the self-employed flag. The marital status, SPOUSE_CLAIM, SPOUSE_NOT_COUNTED and
// SPOUSE_DEATH_DATE keep their values, so HasSpouse and canClaimSch2 give the same answer as
// before.
void TaxData_T1New::clearSpouseInfo()
{
    for (int id : {SPOUSE_FIRST_NAME, SPOUSE_LAST_NAME, SPOUSE_SIN})
        SetText(id, QString());
    SetDate(SPOUSE_BIRTH_DATE, QDate());
    for (int id : {SPOUSE_NET_INCOME, SPOUSE_UCCB, SPOUSE_UCCB_REPAY, SPOUSE_TOSI})
        SetAmount(id, 0.0);
    SetFlag(SPOUSE_SELF_EMPLOYED, false);
}

// True for any valid date of death, in any year; IsDeceasedForEfileReporting narrows this to
// TaxYear.
bool TaxData_T1New::IsDeceased() const
{
    return GetDate(DEATH_DATE).isValid();
}

// Same test as IsDeceased: any valid date of death.
bool TaxData_T1New::KnowDeceasedDate() const
{
    return GetDate(DEATH_DATE).isValid();
}

// A death date in an earlier or later year gives false here, while IsDeceased stays true.
bool TaxData_T1New::IsDeceasedForEfileReporting() const
{
    return GetDate(DEATH_DATE).isValid() && GetDate(DEATH_DATE).year() == TaxYear;
}

// Only an entry date in TaxYear counts; an entry in an earlier year does not make the taxpayer an
// immigrant for these tests.
bool TaxData_T1New::IsImmigrant() const
{
    return GetDate(ENTRY_DATE).isValid() && GetDate(ENTRY_DATE).year() == TaxYear;
}

// Only a departure date in TaxYear counts; a departure in another year gives false.
bool TaxData_T1New::IsEmmigrant() const
{
    return GetDate(DEPARTURE_DATE).isValid() && GetDate(DEPARTURE_DATE).year() == TaxYear;
}

// True if either date falls in TaxYear, including a taxpayer who both entered and left during the
// year.
bool TaxData_T1New::shouldProrateAsImmigrant() const
{
    return IsImmigrant() || IsEmmigrant();
}

// BANKRUPT_RETURN indexes "Not bankrupt|Pre-bankruptcy return|Post-bankruptcy return". Any value
// but 2 counts here, so a bankruptcy date in TaxYear with "Not bankrupt" also makes this true. A
// bankruptcy date in another year makes both this and IsPostBankrupt false.
bool TaxData_T1New::IsBankrupt() const
{
    // The pre-bankruptcy return of the year; the post-bankruptcy return is not.
    return GetDate(BANKRUPTCY_DATE).isValid() && GetDate(BANKRUPTCY_DATE).year() == TaxYear
        && GetInt(BANKRUPT_RETURN) != 2;
}

// Same date test with BANKRUPT_RETURN equal to 2, so this and IsBankrupt are never both true.
bool TaxData_T1New::IsPostBankrupt() const
{
    return GetDate(BANKRUPTCY_DATE).isValid() && GetDate(BANKRUPTCY_DATE).year() == TaxYear
        && GetInt(BANKRUPT_RETURN) == 2;
}

// The days this return covers: the whole year without a bankruptcy in TaxYear, otherwise the part
// before or after the bankruptcy date. In a 365-day year with bankruptcy on March 1, the
// pre-bankruptcy return gets 59 days (January 1 to February 28). The post-bankruptcy return gets
// 306 days (March 1 to December 31), and the two add up to 365.
int TaxData_T1New::GetBankruptDaysInTaxYear() const
{
    const QDate first(TaxYear, 1, 1), last(TaxYear, 12, 31);
    // daysTo counts the gap between the dates, so 1 is added to include both January 1 and
    // December 31, giving 365 or 366.
    if (!IsBankrupt() && !IsPostBankrupt())
        return int(first.daysTo(last)) + 1;
    const QDate d = GetDate(BANKRUPTCY_DATE);
    // The bankruptcy day itself belongs to the post-bankruptcy period, which is why only that
    // branch adds 1.
    return IsPostBankrupt() ? int(d.daysTo(last)) + 1 : int(first.daysTo(d));
}

// Months by the same split: a bankruptcy in month m leaves m - 1 months before it and 13 - m from
// that month on. For March that is 2 and 10, which add up to 12.
int TaxData_T1New::GetBankruptMonthsInTaxYear() const
{
    if (!IsBankrupt() && !IsPostBankrupt())
        return 12;
    const int m = GetDate(BANKRUPTCY_DATE).month();
    return IsPostBankrupt() ? 13 - m : m - 1;
}

// Trims each part, joins them with one space and trims again, so a missing first or last name
// leaves no stray space. An empty first name and "Smith" give "Smith"; both empty give an empty
// string.
CString TaxData_T1New::ConstructFullName() const
{
    return CString((GetText(FIRST_NAME).trimmed() + QLatin1Char(' ') + GetText(LAST_NAME).trimmed()).trimmed());
}

// Builds the mailing address without the postal code in three styles. Style 10 gives only the
// street line, joined by spaces. Style 0 gives street, PO box, city and province or country,
// joined by ", ". Any other style joins those same parts with line breaks.
CString TaxData_T1New::GetFullAddressWithoutPostcode(int style) const
{
    QStringList parts;
    QString street = GetText(MAIL_STREET).trimmed();
    // The apartment goes before the street with a hyphen: apartment "4" and street "12 Main St"
    // give "4-12 Main St".
    if (!GetText(MAIL_APT).trimmed().isEmpty())
        street = GetText(MAIL_APT).trimmed() + QLatin1Char('-') + street;
    // Empty parts are skipped, so no empty separators appear; this list includes the city but not
    // the rural route.
    for (const QString& p : {street, GetText(MAIL_PO_BOX).trimmed(), GetText(MAIL_CITY).trimmed()})
        if (!p.isEmpty())
            parts << p;
    // Returns early, so province and country never appear in this style, while the rural route
    // does.
    if (style == 10) {
        // The street line alone: apartment and street, PO box, rural route.
        QStringList line;
        for (const QString& p : {street, GetText(MAIL_PO_BOX).trimmed(), GetText(MAIL_RR).trimmed()})
            if (!p.isEmpty())
                line << p;
        return CString(line.join(QLatin1Char(' ')));
    }
    // A Canadian province from 1 to 13 is added as its two-letter code from ProvinceCode. For
    // example, style 0 with the street above, city Ottawa and province 9 gives "4-12 Main St,
    // Ottawa, ON". With a foreign address or no province, the country is added instead when it is
    // filled.
    const int prov = GetInt(MAIL_PROVINCE);
    if (!GetFlag(FOREIGN_ADDRESS) && prov >= 1 && prov <= 13)
        parts << ProvinceCode(prov);
    else if (!GetText(MAIL_COUNTRY).trimmed().isEmpty())
        parts << GetText(MAIL_COUNTRY).trimmed();
    return CString(parts.join(style == 0 ? QStringLiteral(", ") : QStringLiteral("\n")));
}

// Copies the other return's mailing address text fields, province and foreign-address flag into
// this one, and only reads the other return. A null pointer, or this return itself, leaves
// everything unchanged.
void TaxData_T1New::SyncWithSpouseMailingAddr(const TaxData_T1New* other)
{
    if (!other || other == this)
        return;
    for (int id : {MAIL_CARE_OF, MAIL_APT, MAIL_STREET, MAIL_PO_BOX, MAIL_RR, MAIL_CITY, MAIL_POSTCODE, MAIL_COUNTRY})
        SetText(id, other->GetText(id));
    SetInt(MAIL_PROVINCE, other->GetInt(MAIL_PROVINCE));
    SetFlag(FOREIGN_ADDRESS, other->GetFlag(FOREIGN_ADDRESS));
}

// Province value 9 is Ontario in the province option lists; the donor registry answer is needed
// when either getMainTaxProvince or PROV_RESIDENCE gives it.
bool TaxData_T1New::isDonorInfoNeeded() const
{
    return getMainTaxProvince() == 9 || GetInt(PROV_RESIDENCE) == 9;
}

double TaxData_T1New::getNetIncForCredit(int province) const
{
    return GetAmount(L_23600);
}

// Adds the spouse's split income only when asked: a net income of 30000 and split income of 2000
// give 32000 with true and 30000 with false.
double TaxData_T1New::getSpouseNetIncForSpouseCredit(bool withSplitIncome) const
{
    return GetAmount(SPOUSE_NET_INCOME) + (withSplitIncome ? GetAmount(SPOUSE_TOSI) : 0.0);
}

// Sums each line in SelfEmploymentLines after passing it through Amounts::PositiveOrZero, so a
// loss on one activity does not reduce the income from another.
double TaxData_T1New::getSelfEmploymentIncomeWithoutLoss() const
{
    double sum = 0;
    for (int id : SelfEmploymentLines)
        sum += Amounts::PositiveOrZero(GetAmount(id));
    return sum;
}

// Stops at the first line in SelfEmploymentLines that Amounts::IsPresent accepts; if none is
// accepted, the result is false.
bool TaxData_T1New::HasSelfEmploymentIncome() const
{
    for (int id : SelfEmploymentLines)
        if (Amounts::IsPresent(GetAmount(id)))
            return true;
    return false;
}

bool TaxData_T1New::HasSelfEmploymentIncome2(int kind) const
{
    if (HasSelfEmploymentIncome())
        return true;
    for (int id : {L_13499, L_13699, L_13899, L_14099, L_14299})
        if (Amounts::IsPresent(GetAmount(id)))
            return true;
    return kind != 0 && Amounts::IsPresent(GetAmount(L_12200));
}

bool TaxData_T1New::isClaimAllowed(int jurisdiction, int line) const
{
    return !(line == L_45350 && (IsEmmigrant() || GetAge() < 26 || GetAge() > 66));
}

// Returns 0 when not eligible, or when daysInYear is zero or negative, which also avoids dividing
// by zero. For example, a maximum of 9000, threshold 45000, rate 0.15 and net income 50000 give a
// reduction of 750, leaving 8250. Prorated over 183 of 365 days, that gives 4136.30.
double TaxData_T1New::CalculateAgeAmount(bool eligible, double netIncome, int days, int daysInYear, double maximum, double threshold, double rate)
{
    if (!eligible || daysInYear <= 0)
        return 0.0;
    // Federal Worksheet: line 6 (the reduction) to the cent, then line 7.
    const double reduced = maximum - Amounts::RoundCents(rate * qMax(0.0, netIncome - threshold));
    // A reduction larger than the maximum floors at zero before prorating, so a high income gives
    // 0 rather than a negative amount.
    return Amounts::RoundCents(qMax(0.0, reduced) * days / daysInYear);
}

// Counts calendar years only, so the birth day within the year does not matter. A birth year after
// TaxYear floors to 0, as does an invalid date.
int TaxData_T1New::AgeAtYearEnd(const QDate& birth)
{
    return birth.isValid() ? qMax(0, TaxYear - birth.year()) : 0;
}

// The code table follows the same order as the province option lists, with index 0 empty. Values
// outside 1 to 13 give an empty string: 11 gives "QC" and 14 gives nothing.
QString TaxData_T1New::ProvinceCode(int province)
{
    static const char* const codes[] = {"", "AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "QC", "SK", "YT"};
    return province >= 1 && province <= 13 ? QString::fromLatin1(codes[province]) : QString();
}

namespace {
// The three direct-deposit fields, kept out of identification so they fall into the refund
// section.
bool isDeposit(int id)
{
    return id == TaxData_T1New::DEPOSIT_BRANCH || id == TaxData_T1New::DEPOSIT_INSTITUTION
           || id == TaxData_T1New::DEPOSIT_ACCOUNT;
}
// Identification holds ids below 100 plus the two elections, minus the deposit fields and the four
// "specify" texts, which the income and deduction sections take.
bool onIdentification(int id) { return (id < 100 || id == TaxData_T1New::TAX_DECEASED_BENEFICIARY || id == TaxData_T1New::REVOKE_FISCAL_PERIOD) && !isDeposit(id) && id != TaxData_T1New::OTHER_INCOME_TEXT
                                       && id != TaxData_T1New::PARTNERSHIP_TEXT
                                       && id != TaxData_T1New::OTHER_DEDUCTIONS_TEXT
                                       && id != TaxData_T1New::ADDITIONAL_DEDUCTIONS_TEXT; }
// Ids 10000 through 15000 inclusive, so total income (15000) falls here and not in deductions.
// Also the two income texts, and every id from OWN_10105 to OWN_14500 by enum value.
bool onIncome(int id)
{
    return (id >= 10000 && id <= 15000) || id == TaxData_T1New::OTHER_INCOME_TEXT
           || id == TaxData_T1New::PARTNERSHIP_TEXT
           || (id >= TaxData_T1New::OWN_10105 && id <= TaxData_T1New::OWN_14500);
}
// Ids strictly between 15000 and 30000, the two deduction texts, the carried moving expenses, and
// ids from OWN_21200 to OWN_24400 by enum value.
bool onDeductions(int id)
{
    return (id > 15000 && id < 30000) || id == TaxData_T1New::OTHER_DEDUCTIONS_TEXT
           || id == TaxData_T1New::ADDITIONAL_DEDUCTIONS_TEXT || id == TaxData_T1New::T1M_CARRY
           || (id >= TaxData_T1New::OWN_21200 && id <= TaxData_T1New::OWN_24400);
}
// Ids from 30000 to 39999, the dependants' medical table, the disability claim flag, and three
// enum ranges of claimed amounts, their limits and the adoption amounts per child.
bool onCredits(int id)
{
    return (id >= 30000 && id < 40000) || id == TaxData_T1New::MED_TABLE || id == TaxData_T1New::DISABILITY_CLAIM
           || (id >= TaxData_T1New::CARE_EXPENSES_FOR_DISABILITY && id <= TaxData_T1New::LIMIT_32400)
           || (id >= TaxData_T1New::OWN_31270 && id <= TaxData_T1New::LIMIT_ADOPTION_6)
           || (id >= TaxData_T1New::ADOPTION_CHILD_1 && id <= TaxData_T1New::ADOPTION_CHILD_6);
}
// Ids from 40000 to 49999, the deposit fields, and the labour-sponsored funds amount that is not
// on a slip.
bool onRefund(int id)
{
    return (id >= 40000 && id < 50000) || isDeposit(id) || id == TaxData_T1New::OWN_41300;
}
}

// The base reads or writes the values first. Only a successful load then adjusts them; a save, or
// a failed load, returns the base's result and changes nothing.
bool TaxData_T1New::Serialize(int fileVersion, const CString& marker, MyDataStream& ar)
{
    const bool ok = CFieldForm::Serialize(fileVersion, marker, ar);
    if (!ok || ar.IsStoring())
        return ok;
    // A return saved since these entries exist has the line at 0 whenever
    // its entry is 0, so only an earlier return's typed amount moves.
    const int moved[][2] = {{L_31270, OWN_31270}, {L_31800, OWN_31800}, {L_32400, OWN_32400}};
    for (const auto& m : moved)
        if (GetAmount(m[1]) == 0.0 && GetAmount(m[0]) != 0.0)
            SetAmount(m[1], GetAmount(m[0]));
    if (Amounts::IsPositive(GetAmount(L_31600)) && !GetFlag(DISABILITY_CLAIM))
        SetFlag(DISABILITY_CLAIM, true);
    return ok;
}

// Five sections in the order listed, each paired with the predicate above that decides whether a
// field id belongs to it.
QList<CFieldForm::PageSection> TaxData_T1New::pageSections() const
{
    return {PageSection{QStringLiteral("Identification"), &onIdentification},
            PageSection{QStringLiteral("Total income"), &onIncome},
            PageSection{QStringLiteral("Net and taxable income"), &onDeductions},
            PageSection{QStringLiteral("Non-refundable tax credits"), &onCredits},
            PageSection{QStringLiteral("Refund or balance owing"), &onRefund}};
}

// Returns false for the twelve gross and net rental and self-employment lines, and for ids from
// 67000 to 68999; every other id gives true.
bool TaxData_T1New::sendsLineCode(int id) const
{
    // The return writes these itself: the gross and net self-employment and
    // rental lines (for the kinds of income it has) and the supporting amounts.
    switch (id) {
    case L_12599: case L_12600: case L_13499: case L_13500: case L_13699: case L_13700:
    case L_13899: case L_13900: case L_14099: case L_14100: case L_14299: case L_14300:
        return false;
    default:
        // The range test covers the supporting codes: 10100 gives true, while 67924 gives false.
        return id < 67000 || id > 68999;
    }
}
