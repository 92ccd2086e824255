#include "T1Fields.h"

#include <CTaxData_Form.h>

// Provisional ids until the T1 class names its own.
int T1Fields::FirstName = 900001;
int T1Fields::LastName = 900002;
int T1Fields::SIN = 900003;
int T1Fields::BirthDate = 900004;
int T1Fields::SecondName = 900005;
int T1Fields::FurtherIdentity = 900006;
int T1Fields::Email1 = 900007;
int T1Fields::Email2 = 900008;
int T1Fields::Phone = 900009;
int T1Fields::MaritalStatus = 900010;
int T1Fields::SpouseSIN = 900011;
int T1Fields::SpouseFirstName = 900012;
int T1Fields::SpouseLastName = 900013;
int T1Fields::SpouseBirthDate = 900014;
int T1Fields::RefileFlag = 900015;
int T1Fields::MultiYearFlag = 900016;
int T1Fields::FilingStatus = 900017;
int T1Fields::FilingTime = 900018;
int T1Fields::Confirmation = 900019;
int T1Fields::PreparerName = 900020;
int T1Fields::PreparerAddress = 900021;
int T1Fields::PreparerCity = 900022;
int T1Fields::PreparerPhone = 900023;
int T1Fields::PreparerEfileNum = 900024;
int T1Fields::MailingStreet = 900025;
int T1Fields::MailingCity = 900026;
int T1Fields::MailingProvince = 900027;
int T1Fields::MailingPostcode = 900028;
int T1Fields::ForeignAddress = 900029;
int T1Fields::ThresholdOption = 900030;
int T1Fields::WsD1FeedA = 900031;
int T1Fields::WsD1FeedB = 900032;

QString T1Fields::fullName(const CTaxData_Form* t1)
{
    return t1 ? t1->GetText(FirstName) + QLatin1Char(' ') + t1->GetText(LastName) : QString();
}

double T1Fields::signedBalance(const CTaxData_Form* t1)
{
    return t1 ? t1->GetAmount(BalanceOwing) - t1->GetAmount(Refund) : 0.0;
}

bool T1Fields::canClaimSpouse(const CTaxData_Form* t1)
{
    return t1 && t1->GetInt(MaritalStatus) < 2;
}

bool T1Fields::hasSpouse(const CTaxData_Form* t1)
{
    return t1 && t1->GetInt(MaritalStatus) < 2;
}

bool T1Fields::isWidowedInTaxYear(const CTaxData_Form*)
{
    return false;
}

bool T1Fields::isPostBankrupt(const CTaxData_Form*)
{
    return false;
}

bool T1Fields::nonRefundableCreditsUsed(const CTaxData_Form*)
{
    return false;
}

void T1Fields::syncMailingAddress(CTaxData_Form* target, const CTaxData_Form* source)
{
    for (int id : { MailingStreet, MailingCity, MailingPostcode })
        target->SetText(id, source->GetText(id));
    target->SetInt(MailingProvince, source->GetInt(MailingProvince));
}

void T1Fields::syncT778(CTaxData_Form*, const CTaxData_Form*)
{
}
