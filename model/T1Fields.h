#pragma once

#include <QString>

class CTaxData_Form;

// The T1 values the return model reads and writes, by field id, and the few
// T1 operations it calls. Kept in one place so that the model does not spread
// knowledge of the T1's layout.
class T1Fields
{
public:
    // Lines of the 2025 T1.
    static constexpr int TotalIncome = 15000;
    static constexpr int NetIncome = 23600;
    static constexpr int TaxableIncome = 26000;
    static constexpr int SpouseAmount = 30300;
    static constexpr int CaregiverChild = 30500;
    static constexpr int Refund = 48400;
    static constexpr int BalanceOwing = 48500;

    // Identity, status and filing fields (the T1 class's named ids).
    static int FirstName;
    static int LastName;
    static int SIN;
    static int BirthDate;
    static int SecondName;
    static int FurtherIdentity;
    static int Email1;
    static int Email2;
    static int Phone;
    static int MaritalStatus;
    static int SpouseSIN;
    static int SpouseFirstName;
    static int SpouseLastName;
    static int SpouseBirthDate;
    static int RefileFlag;
    static int MultiYearFlag;
    static int FilingStatus;
    static int FilingTime;
    static int Confirmation;
    static int PreparerName;
    static int PreparerAddress;
    static int PreparerCity;
    static int PreparerPhone;
    static int PreparerEfileNum;
    static int MailingStreet;
    static int MailingCity;
    static int MailingProvince;
    static int MailingPostcode;
    static int ForeignAddress;
    static int ThresholdOption;
    // The two T1 amounts that make worksheet D1 (form 210) necessary.
    static int WsD1FeedA;
    static int WsD1FeedB;

    // First name, a blank, last name.
    static QString fullName(const CTaxData_Form* t1);
    static double signedBalance(const CTaxData_Form* t1);
    static bool canClaimSpouse(const CTaxData_Form* t1);
    static bool hasSpouse(const CTaxData_Form* t1);
    static bool isWidowedInTaxYear(const CTaxData_Form* t1);
    static bool isPostBankrupt(const CTaxData_Form* t1);
    static bool nonRefundableCreditsUsed(const CTaxData_Form* t1);
    static void syncMailingAddress(CTaxData_Form* target, const CTaxData_Form* source);
    static void syncT778(CTaxData_Form* target, const CTaxData_Form* source);
};
