/*
 * Gathers the T1 field ids the return model uses as named constants and declares the few T1
 * operations it calls. The operations take the form base class so that callers need not cast. Line
 * amounts are literal numbers, while identity and filing ids are taken from TaxData_T1New's own
 * constants.
 */
#pragma once

#include <QString>

#include <TaxData_T1New.h>

class CTaxData_Form;

// The T1 values the return model reads and writes, by field id, and the few
// T1 operations it calls. Kept in one place so that the model does not spread
// knowledge of the T1's layout.
class T1Fields
{
public:
    // Lines of the 2025 T1.
    static constexpr int TotalIncome = 15000;
    // Unlike the ids below, these are literal values rather than TaxData_T1New constants, so they
    // do not follow any change in that class.
    static constexpr int NetIncome = 23600;
    static constexpr int TaxableIncome = 26000;
    static constexpr int SpouseAmount = 30300;
    static constexpr int CaregiverChild = 30500;
    // Refund and BalanceOwing are the pair that signedBalance subtracts.
    static constexpr int Refund = 48400;
    static constexpr int BalanceOwing = 48500;

    // Identity, status and filing fields.
    static constexpr int FirstName = TaxData_T1New::FIRST_NAME;
    // Together with FirstName, this makes the fallback name in fullName for a form that is not a
    // TaxData_T1New.
    static constexpr int LastName = TaxData_T1New::LAST_NAME;
    static constexpr int SIN = TaxData_T1New::SIN;
    static constexpr int BirthDate = TaxData_T1New::BIRTH_DATE;
    static constexpr int SecondName = TaxData_T1New::SECOND_NAME;
    static constexpr int FurtherIdentity = TaxData_T1New::FURTHER_ID;
    static constexpr int Email1 = TaxData_T1New::CONTACT_TEXT_1;
    static constexpr int Email2 = TaxData_T1New::CONTACT_TEXT_2;
    static constexpr int Phone = TaxData_T1New::PHONE;
    static constexpr int MaritalStatus = TaxData_T1New::MARITAL_STATUS;
    // The spouse's identity fields sit on the taxpayer's own T1.
    static constexpr int SpouseSIN = TaxData_T1New::SPOUSE_SIN;
    static constexpr int SpouseFirstName = TaxData_T1New::SPOUSE_FIRST_NAME;
    static constexpr int SpouseLastName = TaxData_T1New::SPOUSE_LAST_NAME;
    static constexpr int SpouseBirthDate = TaxData_T1New::SPOUSE_BIRTH_DATE;
    static constexpr int RefileFlag = TaxData_T1New::REFILE;
    static constexpr int MultiYearFlag = TaxData_T1New::MULTI_YEAR;
    static constexpr int FilingStatus = TaxData_T1New::FILING_STATUS;
    static constexpr int FilingTime = TaxData_T1New::FILING_TIME;
    static constexpr int Confirmation = TaxData_T1New::CONFIRMATION;
    static constexpr int PreparerName = TaxData_T1New::PREP_NAME;
    static constexpr int PreparerAddress = TaxData_T1New::PREP_ADDRESS;
    static constexpr int PreparerCity = TaxData_T1New::PREP_CITY_LINE;
    static constexpr int PreparerPhone = TaxData_T1New::PREP_PHONE;
    static constexpr int PreparerEfileNum = TaxData_T1New::L_48900;
    static constexpr int MailingStreet = TaxData_T1New::MAIL_STREET;
    static constexpr int MailingCity = TaxData_T1New::MAIL_CITY;
    static constexpr int MailingProvince = TaxData_T1New::MAIL_PROVINCE;
    static constexpr int MailingPostcode = TaxData_T1New::MAIL_POSTCODE;
    static constexpr int ForeignAddress = TaxData_T1New::FOREIGN_ADDRESS;
    static constexpr int ThresholdOption = TaxData_T1New::CWB_OPTION;
    // The two T1 amounts that make worksheet D1 (form 210) necessary.
    static constexpr int WsD1FeedA = TaxData_T1New::L_11300;
    // This is paired with WsD1FeedA.
    static constexpr int WsD1FeedB = TaxData_T1New::L_11900;

    // First name, a blank, last name.
    static QString fullName(const CTaxData_Form* t1);
    // Balance owing minus refund; 0.0 for null.
    static double signedBalance(const CTaxData_Form* t1);
    // This query and the four after it are false for null or a non-T1 object and otherwise return
    // the T1's own test.
    static bool canClaimSpouse(const CTaxData_Form* t1);
    static bool hasSpouse(const CTaxData_Form* t1);
    static bool isWidowedInTaxYear(const CTaxData_Form* t1);
    static bool isPostBankrupt(const CTaxData_Form* t1);
    static bool nonRefundableCreditsUsed(const CTaxData_Form* t1);
    // Copies from source into target through the T1's spouse sync; nothing happens unless both are
    // T1 objects.
    static void syncMailingAddress(CTaxData_Form* target, const CTaxData_Form* source);
    // The same as syncMailingAddress, but for two T778 objects.
    static void syncT778(CTaxData_Form* target, const CTaxData_Form* source);
};
