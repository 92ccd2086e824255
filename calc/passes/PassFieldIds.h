#pragma once

#include "TaxData_T1New.h"

// Field ids of the form values the federal passes read and write beside the
// numbered lines of the T1 (whose ids are the line numbers).
namespace PassIds {
constexpr int T1SlipInterest = TaxData_T1New::SLIP_INTEREST;
constexpr int T1FirefighterClaim = TaxData_T1New::VOLUNTEER_FIREFIGHTER_CLAIM;
constexpr int T1SearchRescueClaim = TaxData_T1New::SEARCH_RESCUE_CLAIM;
constexpr int T1OtherCapitalGains = TaxData_T1New::OTHER_CAPITAL_GAINS;
constexpr int T1FarmLossClaim = TaxData_T1New::FARM_LOSS_CLAIM;
constexpr int T1CppMonths = TaxData_T1New::CPP_MONTHS;
constexpr int T1QppMonths = TaxData_T1New::QPP_MONTHS;
constexpr int T1InclusionRate = TaxData_T1New::INCLUSION_RATE;
constexpr int T1BasicFedTax = TaxData_T1New::BASIC_FED_TAX;
constexpr int T1FedTaxTotal = TaxData_T1New::FED_TAX_TOTAL;
constexpr int T1DaysInYear = TaxData_T1New::DAYS_IN_YEAR;
constexpr int T1BankruptDays = TaxData_T1New::BANKRUPT_DAYS;
constexpr int T1ResidentDays = TaxData_T1New::RESIDENT_DAYS;
constexpr int T1SpouseTransfer = TaxData_T1New::SPOUSE_TRANSFER;
constexpr int T1CwbBasic = TaxData_T1New::CWB_BASIC;
constexpr int T1CwbDisability = TaxData_T1New::CWB_DISABILITY;
constexpr int T1DonationCredit = TaxData_T1New::DONATION_CREDIT;
constexpr int T1MinTaxAmount = TaxData_T1New::MIN_TAX_AMOUNT;
constexpr int T1MinTaxCarryover = TaxData_T1New::MIN_TAX_CARRYOVER;
constexpr int T1Deceased = TaxData_T1New::DECEASED;
constexpr int T1Under18 = TaxData_T1New::UNDER_18;
constexpr int T1HasSpouseInfo = TaxData_T1New::HAS_SPOUSE_INFO;
}

// Values of the schedules and forms the federal passes complete. Lines the
// agency's form prints have their line number as id.
namespace PassIds {
// Schedule 8 (and RC381)
constexpr int Sch8Earnings = 50339;
constexpr int Sch8PaidBaseAndFirst = 50340;
constexpr int Sch8PaidSecond = 50341;
constexpr int Sch8ElectedNonT4 = 50373;
constexpr int Sch8ElectedT4 = 50399;
// Schedule 11
constexpr int Sch11Fees = 32000;
constexpr int Sch11ForeignFees = 32001;
constexpr int Sch11PartTimeMonths = 32010;
constexpr int Sch11FullTimeMonths = 32020;
constexpr int Sch11Transferred = 32700;
// Schedule 9
constexpr int Sch9Government = 32900;
constexpr int Sch9Universities = 33300;
constexpr int Sch9United = 33400;
constexpr int Sch9Ecological = 34200;
constexpr int Sch9EcologicalOld = 34210;
constexpr int Sch9Depreciable = 33700;
constexpr int Sch9CapitalProperty = 33900;
// Schedule 6
constexpr int Sch6TaxExemptChoice = 38105;
constexpr int Sch6SpouseScholarships = 38106;
constexpr int Sch6Exempt = 38107;
constexpr int Sch6WorkingIncome = 38108;
constexpr int Sch6ExemptNet = 38109;
constexpr int Sch6AdjustedNet = 38110;
constexpr int Sch6AcwbSelf = 38120;
constexpr int Sch6AcwbSpouse = 38121;
constexpr int Sch6AcwbDisability = 38122;
}

namespace PassIds {
// Instalment form and return-information form
constexpr int InstalmentProv1 = 63855;
constexpr int InstalmentProv2 = 63856;
constexpr int InfoInstalments[4] = {47601, 47602, 47603, 47604};
// Self-employment and rental forms: gross and net income, kind of income
constexpr int SeGross = 8299;
constexpr int SeNet = 9946;
constexpr int SeIncomeKind = 9947;
constexpr int RentalGross = 8299;
constexpr int RentalNet = 9946;
// Schedule 3: net capital gain (line 19700) and taxable capital gain (line 19900)
constexpr int Sch3NetGain = 19700;
constexpr int Sch3TaxableGain = 19900;
// Worksheet for the T1 (dividends, interest, carrying charges)
constexpr int WsEligibleDividends = 12000;
constexpr int WsOtherDividends = 12010;
constexpr int WsInterest = 12100;
constexpr int WsCarryingCharges = 22100;
}

// The return-information form (type 93).
namespace PassIds::Info {
constexpr int FirstName = 1;
constexpr int LastName = 2;
constexpr int FullName = 3;
constexpr int Sin = 4;
constexpr int BirthDate = 5;
constexpr int MaritalStatus = 6;
constexpr int Province = 7;
constexpr int Address = 8;
constexpr int SpouseNetIncome = 9;
constexpr int TaxYear = 10;
constexpr int ResultKind = 11;
constexpr int TaxRate = 12;
constexpr int RrspEstimate = 13;
constexpr int CapitalLoss = 14;
constexpr int GstEstimate = 15;
constexpr int ChildBenefitEstimate = 16;
constexpr int T1MCarry = 17;
constexpr int T1ADate = 18;
constexpr int GstApplicant = 19;
constexpr int ChildBenefitOptOut = 20;
constexpr int Password = 21;
// Fields of other forms the return information reads.
constexpr int T1ACarryBack = 90001;
constexpr int T1MExpenses = 90002;
}
