/*
 * Holds the constant tables for forms, provinces, slips and wizard pages, the lookups over them,
 * and checks for SIN numbers and postal codes. The form, province, slip and wizard tables are
 * indexed by their type numbers. Each Get*Info call checks that the number lies between 1 and its
 * MAX constant, then returns the row at that position, so row 0 is never handed out. The
 * per-province form lists and the federal list are separate arrays that name forms by their FORM_
 * constants. IsFormMandatory reads the form table first and the province list second. Nothing here
 * keeps state between calls.
 */
#include "TypeTables.h"

#include <QRegularExpression>

// The marks of each row are explained in TypeTables.md.
const FormInfo Global_Forms_Info[FORM_TYPE_MAX + 1] = {
    {0, "", "", "", "", FM_EXPIRED, 0},
    {1, "T1", "T1", "T1 General - Income Tax and Benefit Return", "t1", FM_DEPENDANTS|FM_MANDATORY, 0},
    {2, "Unused 2", "UNUSED_2", "Unused form code", "", FM_EXPIRED, 0},
    {3, "Schedule 2", "SCH2", "Federal Amounts Transferred From Your Spouse or Common-Law Partner", "sch2", 0, 0},
    {4, "Schedule 3", "SCH3", "Capital Gains (or Losses)", "sch3", 0, 0},
    {5, "Unused 5", "UNUSED_5", "Unused form code", "", FM_EXPIRED, 0},
    {6, "Schedule 5", "SCH5", "Amounts for Spouse or Common-Law Partner and Dependants", "sch5", FM_DEPENDANTS, 0},
    {7, "Schedule 7", "SCH7", "RRSP, PRPP and SPP Unused Contributions, Transfers, and HBP or LLP Activities", "sch7", 0, 0},
    {8, "Form 8", "RESERVED_8", "Unused form code", "", FM_EXPIRED, 0},
    {9, "Schedule 9", "SCH9", "Donations and Gifts", "sch9", FM_SHARABLE, 0},
    {10, "Schedule 10", "SCH10", "Schedule 10", "sch10", 0, 0},
    {11, "Schedule 11", "SCH11", "Federal Tuition, Education, and Textbook Amounts and Canada Training Credit", "sch11", 0, 0},
    {12, "T776", "T776", "Statement of Real Estate Rentals", "t776", FM_MULTIPLE|FM_SFD|FM_SHARABLE, 0},
    {13, "T778", "T778", "Child Care Expenses Deduction", "t778", FM_DEPENDANTS, 0},
    {14, "T929", "T929", "Disability Supports Deduction", "t929", 0, 0},
    {15, "T1163", "T1163", "Statement A - AgriStability and AgriInvest Programs Information", "t1163", FM_MULTIPLE|FM_SFD|FM_SHARABLE, 0},
    {16, "", "", "", "", FM_EXPIRED, 0},
    {17, "T1172", "T1172", "Additional Tax on Accumulated Income Payments from RESPs", "t1172", 0, 0},
    {18, "T1212", "T1212", "Statement of Deferred Security Options Benefits", "t1212", 0, 0},
    {19, "Form 19", "OLD_19", "Form no longer used", "", FM_EXPIRED, 0},
    {20, "T2038(IND)", "T2038", "Investment Tax Credit (Individuals)", "t2038", 0, 0},
    {21, "T2042", "T2042", "Statement of Farming Activities", "t2042", FM_MULTIPLE|FM_SFD|FM_SHARABLE, 0},
    {22, "Form 22", "OLD_22", "Form no longer used", "", FM_EXPIRED, 0},
    {23, "T2204", "T2204", "Employee Overpayment of CPP Contributions and EI Premiums", "t2204", 0, 0},
    {24, "", "", "", "", FM_EXPIRED, 0},
    {25, "", "", "", "", FM_EXPIRED, 0},
    {26, "ON(S2)", "ON_S2", "Provincial Amounts Transferred From Your Spouse or Common-Law Partner (Ontario)", "on_s2", 0, 9},
    {27, "ON(S11)", "ON_S11", "Provincial Tuition and Education Amounts (Ontario)", "on_s11", 0, 9},
    {28, "GST370", "GST370", "Employee and Partner GST/HST Rebate Application", "gst370", 0, 0},
    {29, "T1206", "T1206", "Tax on Split Income", "t1206", 0, 0},
    {30, "T626", "T626", "Overseas Employment Tax Credit", "t626", 0, 0},
    {31, "T691", "T691", "Alternative Minimum Tax", "t691", 0, 0},
    {32, "T936", "T936", "Calculation of Cumulative Net Investment Loss", "t936", 0, 0},
    {33, "Form 33", "OLD_33", "Form no longer used", "", FM_EXPIRED, 0},
    {34, "", "", "", "", FM_EXPIRED, 0},
    {35, "T2209", "T2209", "Federal Foreign Tax Credits", "t2209", FM_MULTIPLE, 0},
    {36, "", "", "", "", FM_EXPIRED, 0},
    {37, "T2017", "T2017", "Summary of Reserves on Dispositions of Capital Property", "t2017", 0, 0},
    {38, "T5013", "T5013", "Statement of Partnership Income", "t5013", FM_MULTIPLE|FM_SFD|FM_SHARABLE, 0},
    {39, "T1-A", "T1A", "Request for Loss Carryback", "t1a", 0, 0},
    {40, "T657", "T657", "Calculation of Capital Gains Deduction", "t657", 0, 0},
    {41, "", "", "", "", FM_EXPIRED, 0},
    {42, "", "", "", "", FM_EXPIRED, 0},
    {43, "BC(S2)", "BC_S2", "Provincial Amounts Transferred From Your Spouse or Common-Law Partner (British Columbia)", "bc_s2", 0, 2},
    {44, "BC(S11)", "BC_S11", "Provincial Tuition and Education Amounts (British Columbia)", "bc_s11", 0, 2},
    {45, "", "", "", "", FM_EXPIRED, 0},
    {46, "", "", "", "", FM_EXPIRED, 0},
    {47, "AB(S2)", "AB_S2", "Provincial Amounts Transferred From Your Spouse or Common-Law Partner (Alberta)", "ab_s2", 0, 1},
    {48, "AB(S11)", "AB_S11", "Provincial Tuition and Education Amounts (Alberta)", "ab_s11", 0, 1},
    {49, "T2222", "T2222", "Northern Residents Deductions", "t2222", 0, 0},
    {50, "", "", "", "", FM_EXPIRED, 0},
    {51, "T2121", "T2121", "Statement of Fishing Activities", "t2121", FM_MULTIPLE|FM_SFD|FM_SHARABLE, 0},
    {52, "T1-DD(1)", "T1DD", "Direct Deposit Request", "t1dd", 0, 0},
    {53, "RC71", "RC71", "Statement of Discounting Transaction", "rc71", 0, 0},
    {54, "", "", "", "", FM_EXPIRED, 0},
    {55, "T5004", "T5004", "Claim for Tax Shelter Loss or Deduction", "t5004", 0, 0},
    {56, "", "", "", "", FM_EXPIRED, 0},
    {57, "CPT20", "CPT20", "Election to Pay Canada Pension Plan Contributions", "cpt20", 0, 0},
    {58, "", "", "", "", FM_EXPIRED, 0},
    {59, "T777", "T777", "Statement of Employment Expenses", "t777", FM_MULTIPLE|FM_SFD, 0},
    {60, "AB428", "AB428", "Alberta Tax", "ab428", FM_DEPENDANTS|FM_MANDATORY, 1},
    {61, "BC428", "BC428", "British Columbia Tax", "bc428", FM_DEPENDANTS|FM_MANDATORY, 2},
    {62, "MB428", "MB428", "Manitoba Tax", "mb428", FM_DEPENDANTS|FM_MANDATORY, 3},
    {63, "NB428", "NB428", "New Brunswick Tax", "nb428", FM_DEPENDANTS|FM_MANDATORY, 4},
    {64, "NL(S2)", "NL_S2", "Provincial Amounts Transferred From Your Spouse or Common-Law Partner (Newfoundland and Labrador)", "nl_s2", 0, 5},
    {65, "NL(S11)", "NL_S11", "Provincial Tuition and Education Amounts (Newfoundland and Labrador)", "nl_s11", 0, 5},
    {66, "NT428", "NT428", "Northwest Territories Tax", "nt428", FM_DEPENDANTS|FM_MANDATORY, 7},
    {67, "NU428", "NU428", "Nunavut Tax", "nu428", FM_DEPENDANTS|FM_MANDATORY, 8},
    {68, "NT(S2)", "NT_S2", "Provincial Amounts Transferred From Your Spouse or Common-Law Partner (Northwest Territories)", "nt_s2", 0, 7},
    {69, "NT(S11)", "NT_S11", "Provincial Tuition and Education Amounts (Northwest Territories)", "nt_s11", 0, 7},
    {70, "", "", "", "", FM_EXPIRED, 0},
    {71, "", "", "", "", FM_EXPIRED, 0},
    {72, "NS(S2)", "NS_S2", "Provincial Amounts Transferred From Your Spouse or Common-Law Partner (Nova Scotia)", "ns_s2", 0, 6},
    {73, "NS(S11)", "NS_S11", "Provincial Tuition and Education Amounts (Nova Scotia)", "ns_s11", 0, 6},
    {74, "BC479", "BC479", "British Columbia Credits", "bc479", FM_DEPENDANTS, 2},
    {75, "MB479", "MB479", "Manitoba Credits", "mb479", FM_DEPENDANTS, 3},
    {76, "NU(S2)", "NU_S2", "Provincial Amounts Transferred From Your Spouse or Common-Law Partner (Nunavut)", "nu_s2", 0, 8},
    {77, "NU(S11)", "NU_S11", "Provincial Tuition and Education Amounts (Nunavut)", "nu_s11", 0, 8},
    {78, "NS479", "NS479", "Nova Scotia Credits", "ns479", FM_DEPENDANTS, 6},
    {79, "PE(S2)", "PE_S2", "Provincial Amounts Transferred From Your Spouse or Common-Law Partner (Prince Edward Island)", "pe_s2", 0, 10},
    {80, "PE(S11)", "PE_S11", "Provincial Tuition and Education Amounts (Prince Edward Island)", "pe_s11", 0, 10},
    {81, "SK428", "SK428", "Saskatchewan Tax", "sk428", FM_DEPENDANTS|FM_MANDATORY, 12},
    {82, "SK(S2)", "SK_S2", "Provincial Amounts Transferred From Your Spouse or Common-Law Partner (Saskatchewan)", "sk_s2", 0, 12},
    {83, "SK(S11)", "SK_S11", "Provincial Tuition and Education Amounts (Saskatchewan)", "sk_s11", 0, 12},
    {84, "SK479", "SK479", "Saskatchewan Credits", "sk479", FM_DEPENDANTS, 12},
    {85, "YT479", "YT479", "Yukon Credits", "yt479", FM_DEPENDANTS, 13},
    {86, "ON428-A", "ON428A", "Low-income Individuals and Families Tax (LIFT) Credit", "on428a", 0, 9},
    {87, "", "", "", "", FM_EXPIRED, 0},
    {88, "", "", "", "", FM_EXPIRED, 0},
    {89, "T1219", "T1219", "Provincial or Territorial Alternative Minimum Tax", "t1219", 0, 0},
    {90, "MB(S2)", "MB_S2", "Provincial Amounts Transferred From Your Spouse or Common-Law Partner (Manitoba)", "mb_s2", 0, 3},
    {91, "MB(S11)", "MB_S11", "Provincial Tuition and Education Amounts (Manitoba)", "mb_s11", 0, 3},
    {92, "TL2", "TL2", "Claim for Meals and Lodging Expenses", "tl2", FM_SFD, 0},
    {93, "Return Information", "T1KS", "Return information and benefit estimates", "t1ks", FM_DEPENDANTS|FM_MANDATORY, 0},
    {94, "NB(S2)", "NB_S2", "Provincial Amounts Transferred From Your Spouse or Common-Law Partner (New Brunswick)", "nb_s2", 0, 4},
    {95, "NB(S11)", "NB_S11", "Provincial Tuition and Education Amounts (New Brunswick)", "nb_s11", 0, 4},
    {96, "T183", "T183", "Information Return for Electronic Filing of an Individual's Income Tax and Benefit Return", "t183", 0, 0},
    {97, "T1153", "T1153", "Discounter Information", "t1153", 0, 0},
    {98, "", "", "", "", FM_EXPIRED, 0},
    {99, "", "", "", "", FM_EXPIRED, 0},
    {100, "Form 100", "OLD_100", "Form no longer used", "", FM_EXPIRED, 0},
    {101, "T1135", "T1135", "Foreign Income Verification Statement", "t1135", 0, 0},
    {102, "T1-M", "T1M", "Moving Expenses Deduction", "t1m", FM_MULTIPLE, 0},
    {103, "T1223", "T1223", "Clergy Residence Deduction", "t1223", 0, 0},
    {104, "", "", "", "", FM_EXPIRED, 0},
    {105, "T746", "T746", "Calculating Your Deduction for Refund of Unused RRSP, PRPP, and SPP Contributions", "t746", 0, 0},
    {106, "", "", "", "", FM_EXPIRED, 0},
    {107, "T1229", "T1229", "Statement of Exploration and Development Expenses and Depletion Allowance", "t1229", 0, 0},
    {108, "", "", "", "", FM_EXPIRED, 0},
    {109, "T1273", "T1273", "Statement A - Harmonized AgriStability and AgriInvest Programs Information", "", FM_EXPIRED, 0},
    {110, "YT(S2)", "YT_S2", "Provincial Amounts Transferred From Your Spouse or Common-Law Partner (Yukon)", "yt_s2", 0, 13},
    {111, "YT(S11)", "YT_S11", "Provincial Tuition and Education Amounts (Yukon)", "yt_s11", 0, 13},
    {112, "", "", "", "", FM_EXPIRED, 0},
    {113, "T1170", "T1170", "Capital Gains on Gifts of Certain Capital Property", "t1170", 0, 0},
    {114, "Form 114", "OLD_114", "Form no longer used", "", FM_EXPIRED, 0},
    {115, "Form 115", "OLD_115", "Form no longer used", "", FM_EXPIRED, 0},
    {116, "T1-ADJ", "T1ADJ", "T1 Adjustment Request", "t1adj", 0, 0},
    {117, "T1013", "T1013", "Authorizing or Cancelling a Representative", "t1013", 0, 0},
    {118, "T1032", "T1032", "Joint Election to Split Pension Income", "t1032", FM_SHARABLE, 0},
    {119, "Schedule 6", "SCH6", "Canada Workers Benefit", "sch6", FM_DEPENDANTS, 0},
    {120, "Form 120", "OLD_120", "Form no longer used", "", FM_EXPIRED, 0},
    {121, "", "", "", "", FM_EXPIRED, 0},
    {122, "", "", "", "", FM_EXPIRED, 0},
    {123, "", "", "", "", FM_EXPIRED, 0},
    {124, "T2205", "T2205", "Amounts from a Spousal or Common-law Partner RRSP, RRIF or SPP to Include in Income", "t2205", 0, 0},
    {125, "T2125", "T2125", "Statement of Business or Professional Activities", "t2125", FM_MULTIPLE|FM_SFD|FM_SHARABLE, 0},
    {126, "", "", "", "", FM_EXPIRED, 0},
    {127, "", "", "", "", FM_EXPIRED, 0},
    {128, "", "", "", "", FM_EXPIRED, 0},
    {129, "", "", "", "", FM_EXPIRED, 0},
    {130, "", "", "", "", FM_EXPIRED, 0},
    {131, "T2125 (commission)", "T2125_COMMISSION", "Statement of Business or Professional Activities - commission income", "t2125_commission", FM_MULTIPLE|FM_SFD|FM_SHARABLE, 0},
    {132, "", "", "", "", FM_EXPIRED, 0},
    {133, "Schedule 12", "SCH12_MHRTC", "Multigenerational Home Renovation Tax Credit", "sch12_mhrtc", FM_DEPENDANTS, 0},
    {134, "Form 134", "OLD_134", "Form no longer used", "", FM_EXPIRED, 0},
    {135, "", "", "", "", FM_EXPIRED, 0},
    {136, "RC267", "RC267", "Employee Contributions to a United States Retirement Plan - Temporary Assignments", "rc267", 0, 0},
    {137, "RC268", "RC268", "Employee Contributions to a United States Retirement Plan - Cross-Border Commuters", "rc268", 0, 0},
    {138, "RC269", "RC269", "Employee Contributions to a Foreign Pension Plan or Social Security Arrangement", "rc269", 0, 0},
    {139, "Schedule 13", "SCH13", "Employment Insurance Premiums on Self-Employment and Other Eligible Earnings", "sch13", 0, 0},
    {140, "", "", "", "", FM_EXPIRED, 0},
    {141, "Form 141", "OLD_141", "Form no longer used", "", FM_EXPIRED, 0},
    {142, "", "", "", "", FM_EXPIRED, 0},
    {143, "", "", "", "", FM_EXPIRED, 0},
    {144, "", "", "", "", FM_EXPIRED, 0},
    {145, "RC359", "RC359", "Tax on Excess Employees Profit Sharing Plan Amounts", "rc359", 0, 0},
    {146, "", "", "", "", FM_EXPIRED, 0},
    {147, "T2091(IND)-WS", "T2091_WS", "Principal Residence Worksheet", "t2091_ws", FM_MULTIPLE|FM_SFD|FM_SHARABLE, 0},
    {148, "RC381", "RC381", "Inter-provincial Calculation for Capital Gains Refund", "rc381", 0, 0},
    {149, "RC383", "RC383", "Tax-Free Savings Account Contributions", "rc383", 0, 0},
    {150, "Schedule 8", "SCH8", "Canada Pension Plan Contributions and Overpayment", "sch8", 0, 0},
    {151, "Unused 151", "UNUSED_151", "Unused form code", "", FM_EXPIRED, 0},
    {152, "", "", "", "", FM_EXPIRED, 0},
    {153, "", "", "", "", FM_EXPIRED, 0},
    {154, "", "", "", "", FM_EXPIRED, 0},
    {155, "", "", "", "", FM_EXPIRED, 0},
    {156, "Provincial Worksheet", "PROV_WORKSHEET", "Provincial or territorial worksheet", "prov_worksheet", FM_DEPENDANTS, 0},
    {157, "Schedule 12 (home accessibility)", "SCH12_2016", "Home Accessibility Expenses", "sch12_2016", 0, 0},
    {158, "", "", "", "", FM_EXPIRED, 0},
    {159, "Return Information (re-filed)", "T1KS_REFILE", "Return information kept for a re-filed return", "t1ks_refile", FM_DEPENDANTS, 0},
    {160, "T2091(IND)", "T2091", "Designation of a Property as a Principal Residence by an Individual", "t2091", FM_MULTIPLE|FM_SFD|FM_SHARABLE, 0},
    {161, "", "", "", "", FM_EXPIRED, 0},
    {162, "", "", "", "", FM_EXPIRED, 0},
    {163, "", "", "", "", FM_EXPIRED, 0},
    {164, "", "", "", "", FM_EXPIRED, 0},
    {165, "Return Information (worksheet)", "T1KS_3", "Return information worksheet", "t1ks_3", FM_DEPENDANTS, 0},
    {166, "Unused 166", "UNUSED_166", "Unused form code", "", FM_EXPIRED, 0},
    {167, "", "", "", "", FM_EXPIRED, 0},
    {168, "", "", "", "", FM_EXPIRED, 0},
    {169, "", "", "", "", FM_EXPIRED, 0},
    {170, "", "", "", "", FM_EXPIRED, 0},
    {171, "T90", "T90", "Income Exempt from Tax under the Indian Act", "t90", 0, 0},
    {172, "", "", "", "", FM_EXPIRED, 0},
    {173, "T224", "T224", "Ontario Childcare Access and Relief from Expenses Tax Credit", "t224", 0, 0},
    {174, "T225", "T225", "Ontario Low-income Individuals and Families Tax Credit", "t225", 0, 0},
    {175, "", "", "", "", FM_EXPIRED, 0},
    {176, "", "", "", "", FM_EXPIRED, 0},
    {177, "Form 177", "REFUSED_177", "Form no longer used", "", FM_EXPIRED, 0},
    {178, "Form 178", "REFUSED_178", "Form no longer used", "", FM_EXPIRED, 0},
    {179, "T777S", "T777S", "Statement of Employment Expenses for Working at Home Due to COVID-19", "", FM_EXPIRED, 0},
    {180, "", "", "", "", FM_EXPIRED, 0},
    {181, "T183-PAD", "T185", "Pre-Authorized Debit Agreement", "t185", 0, 0},
    {182, "", "", "", "", FM_EXPIRED, 0},
    {183, "", "", "", "", FM_EXPIRED, 0},
    {184, "RC59", "RC59", "Business Consent for Online Access", "rc59", 0, 0},
    {185, "RC59X", "RC59X", "Cancel Business Consent or Delegated Authority", "rc59x", 0, 0},
    {186, "T1044", "T1044", "Non-Profit Organization Information Return", "t1044", 0, 0},
    {187, "NL428", "NL428", "Newfoundland and Labrador Tax", "nl428", FM_DEPENDANTS|FM_MANDATORY, 5},
    {188, "NS428", "NS428", "Nova Scotia Tax", "ns428", FM_DEPENDANTS|FM_MANDATORY, 6},
    {189, "ON428", "ON428", "Ontario Tax", "on428", FM_DEPENDANTS|FM_MANDATORY, 9},
    {190, "PE428", "PE428", "Prince Edward Island Tax", "pe428", FM_DEPENDANTS|FM_MANDATORY, 10},
    {191, "YT428", "YT428", "Yukon Tax", "yt428", FM_DEPENDANTS|FM_MANDATORY, 13},
    {192, "NL479", "NL479", "Newfoundland and Labrador Credits", "nl479", FM_DEPENDANTS, 5},
    {193, "T2043", "T2043", "Return of Capital Gains on Dispositions of Gifts", "t2043", 0, 0},
    {194, "NT479", "NT479", "Northwest Territories Credits", "nt479", FM_DEPENDANTS, 7},
    {195, "NU479", "NU479", "Nunavut Credits", "nu479", FM_DEPENDANTS, 8},
    {196, "ON479", "ON479", "Ontario Credits", "on479", FM_DEPENDANTS, 9},
    {197, "", "", "", "", FM_EXPIRED, 0},
    {198, "Unused 198", "UNUSED_198", "Unused form code", "", FM_EXPIRED, 0},
    {199, "T2039", "T2039", "Election to Defer Capital Gains", "t2039", 0, 0},
    {200, "", "", "", "", FM_EXPIRED, 0},
    {201, "", "", "", "", FM_EXPIRED, 0},
    {202, "", "", "", "", FM_EXPIRED, 0},
    {203, "", "", "", "", FM_EXPIRED, 0},
    {204, "", "", "", "", FM_EXPIRED, 0},
    {205, "Schedule 15", "SCH15", "FHSA Contributions, Transfers and Activities", "sch15", 0, 0},
    {206, "", "", "", "", FM_EXPIRED, 0},
    {207, "T1248 Schedule D", "T1248_SCHD", "Information About Your Residency Status", "t1248_schd", 0, 0},
    {208, "", "", "", "", FM_EXPIRED, 0},
    {209, "Instalment Worksheet", "INSTALMENT", "Instalment calculation worksheet", "instalment", 0, 0},
    {210, "Worksheet D1", "WS_D1", "Federal worksheet amounts", "ws_d1", 0, 0},
    {211, "", "", "", "", FM_EXPIRED, 0},
    {212, "T2048", "T2048", "Tax on Excess TFSA Amounts", "t2048", 0, 0},
    {213, "T1198", "T1198", "Statement of Qualifying Retroactive Lump-Sum Payment", "t1198", 0, 0},
};

// The federal forms, as FORM_ constants with two further values each, in the order listed.
// Federal_Forms_Num is derived from this array, so rows can be added or removed without changing
// any count.
const FedFormRow Federal_Forms_Info[] = {
    {FORM_T1, 0, 2},
    {FORM_SCH2, 1, 0},
    {FORM_SCH3, 1, 0},
    {FORM_SCH5, 1, 0},
    {FORM_SCH7, 1, 0},
    {FORM_SCH9, 1, 0},
    {FORM_SCH10, 1, 0},
    {FORM_SCH11, 1, 0},
    {FORM_T776, 1, 1},
    {FORM_T778, 1, 0},
    {FORM_T929, 1, 0},
    {FORM_T1163, 1, 1},
    {FORM_T1172, 1, 0},
    {FORM_T1212, 1, 0},
    {FORM_T2038, 1, 0},
    {FORM_T2042, 1, 1},
    {FORM_T2204, 1, 0},
    {FORM_GST370, 1, 0},
    {FORM_T1206, 1, 0},
    {FORM_T626, 1, 0},
    {FORM_T691, 1, 0},
    {FORM_T936, 1, 0},
    {FORM_T2209, 1, 0},
    {FORM_T2017, 1, 0},
    {FORM_T5013, 1, 1},
    {FORM_T1A, 1, 0},
    {FORM_T657, 1, 0},
    {FORM_T2222, 1, 0},
    {FORM_T2121, 1, 1},
    {FORM_T1DD, 1, 0},
    {FORM_RC71, 1, 0},
    {FORM_T5004, 1, 0},
    {FORM_CPT20, 1, 0},
    {FORM_T777, 1, 1},
    {FORM_T1219, 1, 0},
    {FORM_TL2, 1, 1},
    {FORM_T1KS, 0, 2},
    {FORM_T183, 1, 0},
    {FORM_T1153, 1, 0},
    {FORM_T1135, 1, 0},
    {FORM_T1M, 1, 0},
    {FORM_T1223, 1, 0},
    {FORM_T746, 1, 0},
    {FORM_T1229, 1, 0},
    {FORM_T1170, 1, 0},
    {FORM_T1ADJ, 1, 0},
    {FORM_T1013, 1, 0},
    {FORM_T1032, 1, 0},
    {FORM_SCH6, 1, 0},
    {FORM_T2205, 1, 0},
    {FORM_T2125, 1, 1},
    {FORM_T2125_COMMISSION, 1, 1},
    {FORM_SCH12_MHRTC, 1, 0},
    {FORM_RC267, 1, 0},
    {FORM_RC268, 1, 0},
    {FORM_RC269, 1, 0},
    {FORM_SCH13, 1, 0},
    {FORM_RC359, 1, 0},
    {FORM_T2091_WS, 1, 1},
    {FORM_RC381, 1, 0},
    {FORM_RC383, 1, 0},
    {FORM_SCH8, 1, 0},
    {FORM_SCH12_2016, 1, 0},
    {FORM_T1KS_REFILE, 0, 2},
    {FORM_T2091, 1, 1},
    {FORM_T1KS_3, 0, 2},
    {FORM_T90, 1, 0},
    {FORM_T224, 1, 0},
    {FORM_T225, 1, 0},
    {FORM_T185, 1, 0},
    {FORM_RC59, 1, 0},
    {FORM_RC59X, 1, 0},
    {FORM_T1044, 1, 0},
    {FORM_T2043, 1, 0},
    {FORM_T2039, 1, 0},
    {FORM_SCH15, 1, 0},
    {FORM_T1248_SCHD, 1, 0},
    {FORM_INSTALMENT, 1, 0},
    {FORM_WS_D1, 0, 2},
    {FORM_T2048, 1, 0},
    {FORM_T1198, 1, 0},
};
// The size of the whole array divided by the size of one row; the 81 rows above give 81.
const int Federal_Forms_Num = int(sizeof(Federal_Forms_Info) / sizeof(Federal_Forms_Info[0]));

namespace {
// One list per province, each row a FORM_ constant and a flag; IsFormMandatory treats a non-zero
// flag as mandatory. In every list as written, the first row is the only one with flag 1.
const ProvFormRow kProvAB[] = {
    {FORM_AB428, 1},
    {FORM_AB_S2, 0},
    {FORM_AB_S11, 0},
};
const ProvFormRow kProvBC[] = {
    {FORM_BC428, 1},
    {FORM_BC479, 0},
    {FORM_BC_S2, 0},
    {FORM_BC_S11, 0},
};
const ProvFormRow kProvMB[] = {
    {FORM_MB428, 1},
    {FORM_MB479, 0},
    {FORM_MB_S2, 0},
    {FORM_MB_S11, 0},
};
const ProvFormRow kProvNB[] = {
    {FORM_NB428, 1},
    {FORM_NB_S2, 0},
    {FORM_NB_S11, 0},
};
const ProvFormRow kProvNL[] = {
    {FORM_NL428, 1},
    {FORM_NL479, 0},
    {FORM_NL_S2, 0},
    {FORM_NL_S11, 0},
};
const ProvFormRow kProvNS[] = {
    {FORM_NS428, 1},
    {FORM_NS479, 0},
    {FORM_NS_S2, 0},
    {FORM_NS_S11, 0},
};
const ProvFormRow kProvNT[] = {
    {FORM_NT428, 1},
    {FORM_NT479, 0},
    {FORM_NT_S2, 0},
    {FORM_NT_S11, 0},
};
const ProvFormRow kProvNU[] = {
    {FORM_NU428, 1},
    {FORM_NU479, 0},
    {FORM_NU_S2, 0},
    {FORM_NU_S11, 0},
};
const ProvFormRow kProvON[] = {
    {FORM_ON428, 1},
    {FORM_ON428A, 0},
    {FORM_ON479, 0},
    {FORM_ON_S2, 0},
    {FORM_ON_S11, 0},
};
const ProvFormRow kProvPE[] = {
    {FORM_PE428, 1},
    {FORM_PE_S2, 0},
    {FORM_PE_S11, 0},
};
const ProvFormRow kProvSK[] = {
    {FORM_SK428, 1},
    {FORM_SK479, 0},
    {FORM_SK_S2, 0},
    {FORM_SK_S11, 0},
};
const ProvFormRow kProvYT[] = {
    {FORM_YT428, 1},
    {FORM_YT479, 0},
    {FORM_YT_S2, 0},
    {FORM_YT_S11, 0},
};
} // namespace

// Pairs an array with its row count. It works only on a real array, because sizeof of a pointer
// would give a wrong count. The #undef after the table keeps the macro out of the rest of the
// file.
#define PROV_ROWS(a) {a, int(sizeof(a) / sizeof(a[0]))}
// Indexed by province number, the same numbers Global_Provs_Info uses. Rows 0 and 11 hold a null
// list with count 0, so a loop bounded by count never reads through them.
const ProvFormsRef Province_Forms_Info[PROV_MAX + 1] = {
    {nullptr, 0},        // 0: none
    PROV_ROWS(kProvAB),  // 1
    PROV_ROWS(kProvBC),  // 2
    PROV_ROWS(kProvMB),  // 3
    PROV_ROWS(kProvNB),  // 4
    PROV_ROWS(kProvNL),  // 5
    PROV_ROWS(kProvNS),  // 6
    PROV_ROWS(kProvNT),  // 7
    PROV_ROWS(kProvNU),  // 8
    PROV_ROWS(kProvON),  // 9
    PROV_ROWS(kProvPE),  // 10
    {nullptr, 0},        // 11: Quebec has no provincial form on the T1
    PROV_ROWS(kProvSK),  // 12
    PROV_ROWS(kProvYT),  // 13
};
#undef PROV_ROWS

// In the order of the barcode pages.
const int SFD_Forms_Info[] = {FORM_T776,  FORM_T2042, FORM_T2121, FORM_T2125, FORM_T2125_COMMISSION, FORM_T5013,
                              FORM_T777,  FORM_TL2,   FORM_T2091, FORM_T2091_WS, FORM_T1163};
// Counted the same way as Federal_Forms_Num; the 11 forms listed give 11.
const int SFD_Forms_Num = int(sizeof(SFD_Forms_Info) / sizeof(SFD_Forms_Info[0]));

// Looked up by position only. GetProvInfo and getProvince never read the first field, so the row
// at position p must describe province p.
const ProvInfo Global_Provs_Info[PROV_MAX + 1] = {
    {0, "", "", ""},
    {1, "Alberta", "AB", "prov_ab"},
    {2, "British Columbia", "BC", "prov_bc"},
    {3, "Manitoba", "MB", "prov_mb"},
    {4, "New Brunswick", "NB", "prov_nb"},
    {5, "Newfoundland and Labrador", "NL", "prov_nl"},
    {6, "Nova Scotia", "NS", "prov_ns"},
    {7, "Northwest Territories", "NT", "prov_nt"},
    {8, "Nunavut", "NU", "prov_nu"},
    {9, "Ontario", "ON", "prov_on"},
    {10, "Prince Edward Island", "PE", "prov_pe"},
    {11, "Quebec", "QC", "prov_qc"},
    {12, "Saskatchewan", "SK", "prov_sk"},
    {13, "Yukon", "YT", "prov_yt"},
};

// Indexed by SLIP_ constant. GetSlipInfo picks the row by position, so each row must sit at the
// index of its constant.
const SlipInfo Global_Slips_Info[SLIP_TYPE_MAX + 1] = {
    {0, "", "", 0},
    {SLIP_T4, "T4", "T4", 0},
    {SLIP_T4A, "T4A", "T4A", 0},
    {SLIP_T4AP, "T4AP", "T4A(P)", 0},
    {SLIP_T4RSP, "T4RSP", "T4RSP", 0},
    {SLIP_T4E, "T4E", "T4E", 0},
    {SLIP_T4AOAS, "T4AOAS", "T4A(OAS)", 0},
    {SLIP_T4RIF, "T4RIF", "T4RIF", 0},
    {SLIP_T5, "T5", "T5", 1},
    {SLIP_T3, "T3", "T3", 1},
    {SLIP_T5003, "T5003", "T5003", 0},
    {SLIP_T5007, "T5007", "T5007", 0},
    {SLIP_UNUSED_12, "UNUSED_12", "", 0},
    {SLIP_T5013, "T5013", "T5013", 0},
    {SLIP_T4PS, "T4PS", "T4PS", 0},
    {SLIP_T4ARCA, "T4ARCA", "T4A-RCA", 0},
    {SLIP_T5006, "T5006", "T5006", 0},
    {SLIP_RC62, "RC62", "RC62", 0},
    {SLIP_RC210, "RC210", "RC210", 0},
    {SLIP_UNUSED_19, "UNUSED_19", "", 0},
    {SLIP_UNUSED_20, "UNUSED_20", "", 0},
    {SLIP_MB_SHELTER, "MB_SHELTER", "Manitoba Shelter Assistance", 0},
    {SLIP_PRPP, "PRPP", "PRPP", 0},
    {SLIP_T1204, "T1204", "T1204", 0},
    {SLIP_NR4, "NR4", "NR4", 0},
    {SLIP_T2202, "T2202", "T2202", 0},
    {SLIP_T4FHSA, "T4FHSA", "T4FHSA", 0},
};

// Indexed by WIZ_ constant; GetWizardName reads a row by position in the same way.
const WizardInfo Global_TaxWizard_Info[WIZ_TYPE_MAX + 1] = {
    {0, "", 0},
    {WIZ_GENERAL, "General Information", 1},
    {WIZ_LAST_YEAR, "Last Year Amounts", 1},
    {WIZ_DEPENDANT, "Dependants", 1},
    {WIZ_MEDEXP, "Medical Expenses", 1},
    {WIZ_RRSP, "RRSP Contributions", 1},
    {WIZ_PROVINCIAL, "Provincial Information", 1},
};

// ---- form queries ----

const FormInfo* GetFormInfo(int type)
{
    // Row 0 and anything past FORM_TYPE_MAX give null, so callers may pass any int. The row is
    // chosen by position, not by its first field, so the table must stay in numeric order with no
    // row missing. Expired rows are still returned; IsFormExpired tells them apart.
    return (type >= 1 && type <= FORM_TYPE_MAX) ? &Global_Forms_Info[type] : nullptr;
}

namespace {
// False for an unknown type as well as for a form without the mark, so the four tests built on it
// never fail on a bad number.
bool hasMark(int type, int mark)
{
    const FormInfo* fi = GetFormInfo(type);
    return fi && (fi->marks & mark) != 0;
}
} // namespace

QString GetFormName(int type)
{
    const FormInfo* fi = GetFormInfo(type);
    // An unknown type gives an empty QString, and so does a known row whose name is empty; an
    // empty result doesn't tell the two apart.
    return fi ? QString::fromUtf8(fi->name) : QString();
}

// Each test is true only when the form's marks contain that flag. Marks combine, so a row marked
// FM_MULTIPLE|FM_SFD|FM_SHARABLE answers true to all three of those tests.
bool IsMultipleForm(int type) { return hasMark(type, FM_MULTIPLE); }
bool IsSFDForm(int type) { return hasMark(type, FM_SFD); }
bool IsFormSharable(int type) { return hasMark(type, FM_SHARABLE); }
bool IsFormUsingDependants(int type) { return hasMark(type, FM_DEPENDANTS); }

// An unknown type counts as expired. Otherwise a form is expired when marked FM_EXPIRED, or when
// the given province and the form's province are both non-zero and differ. A form of province 1
// asked about with province 9 is expired; with province 0 or 1 it is not. A form whose province is
// 0 is never expired because of the province.
bool IsFormExpired(int type, int province)
{
    const FormInfo* fi = GetFormInfo(type);
    if (!fi || (fi->marks & FM_EXPIRED))
        return true;
    return province != 0 && fi->province != 0 && fi->province != province;
}

int getFormProv(int type)
{
    const FormInfo* fi = GetFormInfo(type);
    // An unknown type gives 0, the same value a form of no province has.
    return fi ? fi->province : 0;
}

// A form is mandatory only for kind 1. A form of no province is mandatory when it carries
// FM_MANDATORY. A provincial form ignores that mark and is mandatory only when its own province is
// asked for and its row in that province's list has a non-zero flag.
bool IsFormMandatory(int kind, int province, int type)
{
    const FormInfo* fi = GetFormInfo(type);
    // Expired forms and unknown types are never mandatory, even when marked FM_MANDATORY.
    if (kind != 1 || !fi || (fi->marks & FM_EXPIRED))
        return false;
    if (fi->province == 0)
        return (fi->marks & FM_MANDATORY) != 0;
    // Besides rejecting a form of another province, the range check keeps the Province_Forms_Info
    // index inside the array.
    if (fi->province != province || province < 1 || province > PROV_MAX)
        return false;
    const ProvFormsRef& ref = Province_Forms_Info[province];
    // A linear search of that province's list. For a form whose province is 9, the list searched
    // is kProvON: a row there with flag 1 makes the form mandatory, a row with flag 0 does not.
    for (int i = 0; i < ref.count; ++i)
        if (ref.rows[i].type == type)
            return ref.rows[i].flag != 0;
    // A provincial form that is missing from its province's list is not mandatory.
    return false;
}

// ---- slips and wizard records ----

const SlipInfo* GetSlipInfo(int slipType)
{
    // The same range rule as GetFormInfo: 0 and values past SLIP_TYPE_MAX give null.
    return (slipType >= 1 && slipType <= SLIP_TYPE_MAX) ? &Global_Slips_Info[slipType] : nullptr;
}

QString GetSlipName(int slipType)
{
    const SlipInfo* si = GetSlipInfo(slipType);
    return si ? QString::fromUtf8(si->name) : QString();
}

bool IsSlipSharable(int slipType)
{
    const SlipInfo* si = GetSlipInfo(slipType);
    // An unknown slip type is not sharable.
    return si && si->sharable != 0;
}

QString GetWizardName(int type)
{
    // Reads the wizard row by position after the range check, so row 0 is never read and an
    // unknown type gives an empty name.
    return (type >= 1 && type <= WIZ_TYPE_MAX) ? QString::fromUtf8(Global_TaxWizard_Info[type].name) : QString();
}

// ---- provinces ----

const ProvInfo* GetProvInfo(int province)
{
    // Row 0 and out-of-range numbers give null, which the province queries below turn into false
    // or an empty string.
    return (province >= 1 && province <= PROV_MAX) ? &Global_Provs_Info[province] : nullptr;
}

bool IsProvinceSupported(int province)
{
    const ProvInfo* pi = GetProvInfo(province);
    // True for a known province whose libName is not empty; 0 and numbers past PROV_MAX give
    // false.
    return pi && pi->libName[0] != '\0';
}

QString GetProvinceName(int province)
{
    const ProvInfo* pi = GetProvInfo(province);
    return pi ? QString::fromUtf8(pi->name) : QString();
}

QString GetProvinceCode(int province)
{
    const ProvInfo* pi = GetProvInfo(province);
    return pi ? QString::fromUtf8(pi->abbr) : QString();
}

int getProvince(const QString& text)
{
    // simplified trims the ends and collapses inner whitespace, so "  nova   scotia " is compared
    // as "nova scotia".
    const QString t = text.simplified();
    // Empty or all-whitespace text is not a province.
    if (t.isEmpty())
        return 0;
    // Tries provinces 1 to PROV_MAX in order, abbreviation first and then full name, both ignoring
    // case; for example, "nova scotia" gives 6. The first match wins.
    for (int p = 1; p <= PROV_MAX; ++p) {
        const ProvInfo& pi = Global_Provs_Info[p];
        if (t.compare(QLatin1String(pi.abbr), Qt::CaseInsensitive) == 0 ||
            t.compare(QString::fromUtf8(pi.name), Qt::CaseInsensitive) == 0)
            return p;
    }
    // The agency's other spellings.
    if (t.compare(QLatin1String("NF"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("Newfoundland"), Qt::CaseInsensitive) == 0)
        return PROV_NL;
    // The other spellings are tried only after the table, so they never take the place of a table
    // entry.
    if (t.compare(QLatin1String("PQ"), Qt::CaseInsensitive) == 0 ||
        t.compare(QString::fromUtf8("Qu\xc3\xa9" "bec"), Qt::CaseInsensitive) == 0)
        return PROV_QC;
    if (t.compare(QLatin1String("YK"), Qt::CaseInsensitive) == 0)
        return PROV_YT;
    // Any other text gives 0, the same value as empty input.
    return 0;
}

// ---- identity tests ----

bool CheckSIN(const char* utf8)
{
    // A null pointer is not a valid SIN. Otherwise the text is read as UTF-8 and given to the
    // QString overload.
    return utf8 && CheckSIN(QString::fromUtf8(utf8));
}

bool CheckSIN(const QString& sin)
{
    QString digits;
    // Spaces and hyphens are skipped wherever they appear, so "123-456-782" and "123 456 782" both
    // read as nine digits. Any other character rejects the whole text.
    for (const QChar c : sin) {
        if (c.isDigit())
            digits.append(c);
        else if (c != QLatin1Char(' ') && c != QLatin1Char('-'))
            return false;
    }
    // Exactly nine digits are required. All zeros is refused even though its sum, 0, would pass
    // the check below.
    if (digits.size() != 9 || digits == QLatin1String("000000000"))
        return false;
    // Check digit: every second digit doubled, the digits of the products summed.
    int sum = 0;
    // For 123456782, the digits at odd positions (2, 4, 6, 8) double to 4, 8, 12 and 16, which
    // reduce to 4, 8, 3 and 7. With the other digits 1, 3, 5, 7 and 2, the sum is 40, a multiple
    // of 10, so the number passes.
    for (int i = 0; i < 9; ++i) {
        int d = digits.at(i).digitValue();
        if (i % 2 == 1) {
            d *= 2;
            // A doubled digit lies between 10 and 18 here, and subtracting 9 gives the sum of its
            // two digits: 16 gives 7.
            if (d > 9)
                d -= 9;
        }
        sum += d;
    }
    return sum % 10 == 0;
}

bool CheckPostcode(const QString& postcode)
{
    // Built once, on the first call. The pattern is letter, digit, letter, an optional space or
    // hyphen, then digit, letter, digit. The first letter may not be D, F, I, O, Q, U, W or Z, and
    // the other letters may not be D, F, I, O, Q or U. Case is ignored, so "a1b-2c3" matches.
    static const QRegularExpression re(
        QStringLiteral("^[ABCEGHJ-NPRSTVXY][0-9][ABCEGHJ-NPRSTV-Z][ -]?[0-9][ABCEGHJ-NPRSTV-Z][0-9]$"),
        QRegularExpression::CaseInsensitiveOption);
    // Only whitespace at the ends is trimmed, so two spaces in the middle fail the match.
    return re.match(postcode.trimmed()).hasMatch();
}

QString GetRawPostcode(const QString& postcode)
{
    QString out;
    // Keeps letters and digits in upper case and drops everything else, without checking the
    // format: "a1b-2c3" gives "A1B2C3".
    for (const QChar c : postcode)
        if (c.isLetterOrNumber())
            out.append(c.toUpper());
    return out;
}

