#pragma once

// Ids of the slip values the slip totals read beside the numbered boxes
// (whose ids are the box numbers): lettered boxes, further amounts, flags and
// codes. They are the slip classes' own field ids.
namespace SlipIds {

namespace T4 {
constexpr int Province = 10;          // province of employment (code, 11 Quebec)
constexpr int Box16A = 9016;
constexpr int Box17A = 9017;
constexpr int EIExempt = 9028;        // box 28: EI exempt
constexpr int CppExempt = 9029;       // box 28: CPP/QPP exempt
constexpr int ChoiceCode = 9100;      // 0 placement agency, 1, 2; other none
constexpr int ChoiceAmount0 = 9101;
constexpr int ChoiceAmount1 = 9102;
constexpr int ChoiceAmount2 = 9103;
constexpr int CodeG = 9104;
constexpr int AmountG = 9105;
constexpr int AmountH = 9106;
constexpr int AmountI = 9107;
constexpr int AmountJ = 9108;
constexpr int AmountK = 9109;
constexpr int AmountL = 9110;
constexpr int AmountQ = 9111;
constexpr int Box85Flag = 9112;
constexpr int Fishing = 9113;         // a T4F
}

namespace T3 {
constexpr int Box21Flag = 9121;
constexpr int Box24Flag = 9124;
constexpr int Box26FlagA = 9126;
constexpr int Box26FlagB = 9127;
constexpr int Box26FlagC = 9128;
}

namespace T5 {
constexpr int Box17Flag = 9117;
constexpr int Box19Flag = 9119;
constexpr int InterestB = 9131;
constexpr int InterestC = 9132;
constexpr int InterestD = 9133;
constexpr int Interest = 9134;        // the "Interest income" total
}

namespace T4E {
constexpr int Exempt = 9140;
constexpr int AmountR = 9141;
constexpr int AmountS = 9142;
}

namespace T4RSP {
constexpr int Qualifying = 9150;
constexpr int Spousal = 24;           // box 24 spousal contributor
}

namespace T4AP {
constexpr int Box14Flag = 9160;
constexpr int SecondFlag = 9161;
constexpr int Exempt = 9162;
constexpr int AmountT = 9163;
constexpr int Age = 9164;
}

namespace T4A {
constexpr int Qualifying = 9170;
constexpr int PensionFlag = 9171;
constexpr int Box24Flag = 9172;
constexpr int Box28Kind = 9173;
constexpr int Box28Excluded = 9174;
constexpr int ResearchExpenses = 9175;
constexpr int Box30Flag = 9176;
constexpr int AmountXFlag = 9177;
constexpr int Box124Code = 9178;
constexpr int Box105Code = 9179;
constexpr int Box135Flag = 9180;
constexpr int Exempt = 9181;
constexpr int AmountU = 9190;
constexpr int AmountV = 9191;
constexpr int AmountW = 9192;
constexpr int AmountX = 9193;
constexpr int AmountY = 9194;
constexpr int AmountZ = 9195;
constexpr int Amount2A = 9196;
constexpr int Amount2B = 9197;
constexpr int Amount2C = 9198;
constexpr int PensionA = 9199;
constexpr int Amount2D = 9200;
constexpr int Amount2E = 9201;
constexpr int Amount2F = 9202;
constexpr int Amount2G = 9203;
constexpr int Amount2H = 9204;
constexpr int Amount2I = 9205;
constexpr int PensionB = 9206;
constexpr int Amount2J = 9207;
}

namespace T4RIF {
constexpr int Qualifying = 9210;
constexpr int SecondFlag = 9211;
constexpr int AmountX = 9212;
}

namespace T4PS {
constexpr int AmountA = 9220; // A..F consecutive
constexpr int AmountG = 9226;
constexpr int GFlag = 9227;
constexpr int AmountH = 9228; // H..L consecutive
constexpr int AmountM = 9233;
}

namespace T5006 {
constexpr int Amount1 = 9240; // four consecutive amounts
constexpr int Amount = 9244;
}

namespace T4ARCA {
constexpr int AmountA = 9250; // A..G consecutive
}

namespace T1204 {
constexpr int ContractServices = 82;
constexpr int ServicesAndGoods = 84;
}

namespace MBShelter {
constexpr int Amount = 9260;
}

namespace PRPP {
constexpr int EmployeeCurrent = 9270;
constexpr int EmployeePrior = 9271;
constexpr int ExemptCurrent = 9272;
constexpr int ExemptPrior = 9273;
constexpr int Employer = 9274;
}

namespace NR4 {
constexpr int AmountA = 9280; // A..D consecutive
constexpr int ExchangeRate = 9284;
}

namespace T2202 {
// Per session s (0..3): months part-time, months full-time, eligible tuition.
constexpr int SessionPartTime = 9290;
constexpr int SessionFullTime = 9294;
constexpr int SessionTuition = 9298;
}

namespace T4FHSA {
constexpr int Box26Code = 9310;
}

namespace T5003 {
constexpr int Amount = 9320;
}

namespace T5007 {
constexpr int Exempt = 9330;
constexpr int Province = 9331;
constexpr int Ratio = 9332;
}

namespace T5013 {
constexpr int Percentage = 5;  // box 5: share of the partnership, %
constexpr int AmountA = 9340;  // A..L consecutive
constexpr int Box137 = 137;
constexpr int AmountM = 9352;
constexpr int AmountN = 9353;
constexpr int NFlag = 9354;
constexpr int AmountO = 9355;
constexpr int Box151 = 151;
constexpr int AmountP = 9356; // P..W consecutive
}

}
