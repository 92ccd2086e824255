// Values by numeric id, identity, names, preparer details and filing results
// of a person return.
#include "IndividualTaxData.h"

#include "CReturnSettings.h"
#include "ModelLinks.h"
#include "OtherFormFields.h"
#include "T1Fields.h"

#include <CClock.h>
#include <CTaxData_Form.h>

#include <QDir>

#include <cmath>

CTaxData_Form* IndividualTaxData::GetT1() const
{
    return FindForm(1);
}

bool IndividualTaxData::GetStringById(int id, QString& text) const
{
    const CTaxData_Form* t1 = GetT1();
    if (!t1)
        return false;
    int field = 0;
    switch (id) {
    case 1: field = T1Fields::SIN; break;
    case 11: field = T1Fields::FirstName; break;
    case 12: field = T1Fields::LastName; break;
    case 15: field = T1Fields::Email1; break;
    case 16: field = T1Fields::Email2; break;
    case 19: field = T1Fields::Phone; break;
    case 17:
        text = T1Fields::fullName(t1);
        return true;
    default:
        return false;
    }
    text = t1->GetText(field);
    return true;
}

bool IndividualTaxData::GetAmountById(int id, double& amount) const
{
    const CTaxData_Form* t1 = GetT1();
    if (!t1)
        return false;
    switch (id) {
    case 150: amount = t1->GetAmount(T1Fields::TotalIncome); return true;
    case 236: amount = t1->GetAmount(T1Fields::NetIncome); return true;
    case 260: amount = t1->GetAmount(T1Fields::TaxableIncome); return true;
    case 483: amount = T1Fields::signedBalance(t1); return true;
    case 484: amount = t1->GetAmount(T1Fields::Refund); return true;
    case 485: amount = t1->GetAmount(T1Fields::BalanceOwing); return true;
    case 367:
        amount = t1->GetAmount(T1Fields::CaregiverChild);
        return amount >= 0.009;
    default:
        return false;
    }
}

namespace {
int hasSignDate(const CTaxData_Form* form)
{
    return form && OtherFormFields::hasSignDate(form) ? 1 : 0;
}
}

bool IndividualTaxData::GetFlagById(int id, int& value) const
{
    const CTaxData_Form* t1 = GetT1();
    if (!t1)
        return false;
    switch (id) {
    case 2: value = t1->GetInt(T1Fields::RefileFlag) ? 1 : 0; return true;
    case 4: value = T1Fields::isPostBankrupt(t1) ? 1 : 0; return true;
    case 10: value = t1->GetText(T1Fields::Email2).isEmpty() ? 0 : 1; return true;
    case 303:
        if (const CTaxData_Form* sch5 = FindForm(6))
            value = int(sch5->GetAmount(T1Fields::SpouseAmount));
        return true;
    case 10003: value = hasSignDate(FindForm(96)); return true;
    case 10004: value = hasSignDate(FindForm(117)); return true;
    default:
        return false;
    }
}

bool IndividualTaxData::GetIntById(int id, int& value) const
{
    if (id == 995) {
        value = taxYear;
        return true;
    }
    return GetFlagById(id, value);
}

int IndividualTaxData::SetValueById(int id, int flag, double amount)
{
    switch (id) {
    case 3:
        if (CTaxData_Form* t1 = GetT1())
            return t1->SetInt(T1Fields::MultiYearFlag, flag ? 1 : 0) ? 1 : 0;
        return 0;
    case 10322:
        if (CTaxData_Form* f = FindForm(118))
            return f->SetInt(OtherFormFields::T1032Flag, flag ? 1 : 0) ? 1 : 0;
        return 0;
    case 10321:
        if (CTaxData_Form* f = FindForm(118))
            return f->SetAmount(OtherFormFields::T1032Amount, amount) ? 1 : 0;
        return 0;
    default:
        return 0;
    }
}

int IndividualTaxData::SetStringById(int id, const QString& text)
{
    int type = 0, field = 0;
    if (id == 10002) {
        type = 96;
        field = OtherFormFields::T183SignatureRequest;
    } else if (id == 10005) {
        type = 53;
        field = OtherFormFields::RC71SignatureRequest;
    } else {
        return 0;
    }
    CTaxData_Form* f = FindForm(type);
    return f && f->SetText(field, text) ? 1 : 0;
}

CString IndividualTaxData::GetLastName() const
{
    const CTaxData_Form* t1 = GetT1();
    return t1 ? CString(t1->GetText(T1Fields::LastName)) : CString();
}

int IndividualTaxData::GetMaritalStatus() const
{
    const CTaxData_Form* t1 = GetT1();
    return t1 ? t1->GetInt(T1Fields::MaritalStatus) : 5;
}

void IndividualTaxData::SetMaritalStatus(int status)
{
    if (CTaxData_Form* t1 = GetT1())
        t1->SetInt(T1Fields::MaritalStatus, status);
}

bool IndividualTaxData::HasSpouseOrWidowed() const
{
    const CTaxData_Form* t1 = GetT1();
    return t1 && (T1Fields::hasSpouse(t1) || T1Fields::isWidowedInTaxYear(t1));
}

bool IndividualTaxData::AreNonRefundableCreditsUsed() const
{
    const CTaxData_Form* t1 = GetT1();
    return t1 && T1Fields::nonRefundableCreditsUsed(t1) && ModelLinks::areProvNonRefundableCreditsUsed(provMgr);
}

bool IndividualTaxData::GetT1Option() const
{
    const CTaxData_Form* t1 = GetT1();
    return t1 && t1->GetInt(T1Fields::ThresholdOption) != 0;
}

void IndividualTaxData::AssignIfNotEmpty(QString& target, const QString& source)
{
    if (!source.isEmpty())
        target = source;
}

// ---------------------------------------------------------------- identity

namespace {
QString t1Text(const IndividualTaxData* p, int field)
{
    const CTaxData_Form* t1 = p->GetT1();
    return t1 ? t1->GetText(field) : QString();
}

QDate t1Date(const IndividualTaxData* p, int field)
{
    const CTaxData_Form* t1 = p->GetT1();
    return t1 ? t1->GetDate(field) : QDate();
}
}

QString IndividualTaxData::GetSIN() const { return t1Text(this, T1Fields::SIN); }
QString IndividualTaxData::GetFirstName() const { return t1Text(this, T1Fields::FirstName); }
QDate IndividualTaxData::GetBirthDate() const { return t1Date(this, T1Fields::BirthDate); }
QString IndividualTaxData::GetSpouseSIN() const { return t1Text(this, T1Fields::SpouseSIN); }
QString IndividualTaxData::GetSpouseFirstName() const { return t1Text(this, T1Fields::SpouseFirstName); }
QString IndividualTaxData::GetSpouseLastName() const { return t1Text(this, T1Fields::SpouseLastName); }
QDate IndividualTaxData::GetSpouseBirthDate() const { return t1Date(this, T1Fields::SpouseBirthDate); }

void IndividualTaxData::SplitFirstName(QString& first, CString& rest) const
{
    const QString name = GetFirstName().trimmed();
    const int blank = name.lastIndexOf(QLatin1Char(' '));
    if (blank < 0) {
        first = name;
        rest.clear();
        return;
    }
    first = name.left(blank);
    rest = name.mid(blank + 1);
}

CString IndividualTaxData::GetNameForFile() const
{
    QString last = t1Text(this, T1Fields::LastName);
    if (last.isEmpty())
        last = QStringLiteral("unknown");
    return ModelLinks::makeValidFilename(GetFirstName() + QLatin1Char('_') + last);
}

CString IndividualTaxData::GetSummaryText(int) const
{
    const CTaxData_Form* t1 = GetT1();
    if (!t1)
        return CString("No tax return is opened.");
    const double total = t1->GetAmount(T1Fields::TotalIncome);
    const double net = t1->GetAmount(T1Fields::NetIncome);
    const double taxable = t1->GetAmount(T1Fields::TaxableIncome);
    const double due = t1->GetAmount(T1Fields::BalanceOwing);
    if (due >= 0.009)
        return CString::sprintf2023(
            "[Total Income]=%.2f [Net Income]=%.2f [Taxable Income]=%.2f [Balance Due]=%.2f", total, net, taxable, due);
    return CString::sprintf2023("[Total Income]=%.2f [Net Income]=%.2f [Taxable Income]=%.2f [Refund]=%.2f", total,
                                net, taxable, t1->GetAmount(T1Fields::Refund));
}

void IndividualTaxData::GetTaxpayerIdentity(QString& sin, QString& firstName, QString& secondName, QString& lastName,
                                            QString& further, QDate& birthDate, double& balance) const
{
    const CTaxData_Form* t1 = GetT1();
    if (!t1)
        return;
    sin = t1->GetText(T1Fields::SIN);
    firstName = t1->GetText(T1Fields::FirstName).trimmed();
    secondName = t1->GetText(T1Fields::SecondName).trimmed();
    lastName = t1->GetText(T1Fields::LastName).trimmed();
    further = t1->GetText(T1Fields::FurtherIdentity).trimmed();
    birthDate = t1->GetDate(T1Fields::BirthDate);
    balance = T1Fields::signedBalance(t1);
}

void IndividualTaxData::UpdatePreparerInfo()
{
    CTaxData_Form* t1 = GetT1();
    if (!t1)
        return;
    auto copy = [t1](int field, const QString& value) {
        if (!value.isEmpty())
            t1->SetText(field, value);
    };
    copy(T1Fields::PreparerPhone, CReturnSettings::value(QStringLiteral("BusinessPhone")));
    copy(T1Fields::PreparerName, CReturnSettings::value(QStringLiteral("BusinessName")));
    copy(T1Fields::PreparerAddress, CReturnSettings::value(QStringLiteral("BusinessAddr")));
    QString city = CReturnSettings::value(QStringLiteral("BusinessCity"));
    const QString prov = CReturnSettings::value(QStringLiteral("BusinessProv"));
    const QString postcode = CReturnSettings::value(QStringLiteral("BusinessPostcode"));
    if (!prov.isEmpty())
        city += QStringLiteral(", ") + prov;
    if (!postcode.isEmpty())
        city += QLatin1Char(' ') + postcode;
    copy(T1Fields::PreparerCity, city);
    copy(T1Fields::PreparerEfileNum, CReturnSettings::efilerNumber());
}

void IndividualTaxData::SetFilingResult(int formType, int result, const QString& text)
{
    CTaxData_Form* f = FindForm(formType);
    if (!f)
        return;
    const QString now = ModelLinks::curTimeStr();
    switch (formType) {
    case 1: {
        const bool refile = f->GetInt(T1Fields::RefileFlag) != 0;
        if (result == 1) {
            f->SetText(T1Fields::FilingTime, now);
            f->SetInt(T1Fields::FilingStatus, refile ? 3 : 1);
            f->SetText(T1Fields::Confirmation, text);
            return;
        }
        if (result == -1) {
            f->SetText(T1Fields::Confirmation, text);
            f->SetText(T1Fields::FilingTime, now);
        } else {
            f->SetInt(T1Fields::FilingStatus, result);
        }
        if (refile)
            f->SetInt(T1Fields::FilingStatus, 2);
        return;
    }
    case 117: {
        using O = OtherFormFields;
        if (f->GetInt(O::T1013Status) == 1) {
            if (result != 1)
                return;
            f->SetText(O::T1013Time, now);
            f->SetText(O::T1013Confirmation, text);
            f->SetText(O::T1013Error, QString());
            return;
        }
        f->SetInt(O::T1013Status, result);
        f->SetText(O::T1013Time, now);
        if (result == 1) {
            f->SetText(O::T1013Confirmation, text);
            f->SetText(O::T1013Error, QString());
        } else {
            f->SetText(O::T1013Error, text);
        }
        return;
    }
    case 101: {
        using O = OtherFormFields;
        const bool refile = f->GetInt(O::T1135Refile) != 0;
        f->SetInt(O::T1135Status, result);
        f->SetText(O::T1135Time, now);
        if (result == 1) {
            f->SetText(O::T1135Confirmation, text);
            if (refile)
                f->SetInt(O::T1135Status, 3);
        } else if (refile) {
            f->SetInt(O::T1135Status, 2);
        }
        return;
    }
    case 181: {
        using O = OtherFormFields;
        if (result != 1)
            return;
        const QDateTime at = gNow();
        f->SetText(O::T185Confirmation, text);
        f->SetDate(O::T185Date, at.date());
        f->SetText(O::T185Note, QStringLiteral("You sent a PAD at %1, confirmation number [%2].")
                                    .arg(at.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), text));
        return;
    }
    default:
        return;
    }
}
