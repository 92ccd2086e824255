// Values by numeric id, identity, names, preparer details and filing results
// of a person return.
#include "IndividualTaxData.h"

#include "CReturnSettings.h"

#include <CClock.h>
#include <CTaxData_Form.h>

#include <QDir>

#include <cmath>
#include <CTaxData_RC71.h>
#include <TaxData_T1032_New.h>
#include <TaxData_T1013New.h>
#include <TaxData_T183New.h>
#include <TaxData_T185.h>
#include <TaxData_T1135New.h>
#include <TaxData_T1New.h>
#include <VelkorUtils.h>
#include <CMultiProvsTaxMgr.h>

// Returns form type 1 as a plain form, possibly null. The getters below treat null as "no return"
// and give empty values or false.
CTaxData_Form* IndividualTaxData::GetT1() const
{
    return FindForm(1);
}

TaxData_T1New* IndividualTaxData::GetT1Form() const
{
    // The cast gives null both when form type 1 is missing and when it is not a TaxData_T1New, so
    // callers test the result before using T1-specific methods.
    return dynamic_cast<TaxData_T1New*>(FindForm(1));
}

bool IndividualTaxData::GetStringById(int id, QString& text) const
{
    const CTaxData_Form* t1 = GetT1();
    if (!t1)
        return false;
    int field = 0;
    // Each known id maps to one T1 text field. An unknown id returns false and leaves text
    // unchanged. Id 17 builds the full name and returns true even when the cast fails, giving an
    // empty string.
    switch (id) {
    case 1: field = TaxData_T1New::SIN; break;
    case 11: field = TaxData_T1New::FIRST_NAME; break;
    case 12: field = TaxData_T1New::LAST_NAME; break;
    case 15: field = TaxData_T1New::CONTACT_TEXT_1; break;
    case 16: field = TaxData_T1New::CONTACT_TEXT_2; break;
    case 19: field = TaxData_T1New::PHONE; break;
    case 17:
        text = GetT1Form() ? GetT1Form()->ConstructFullName() : QString();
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
    case 150: amount = t1->GetAmount(TaxData_T1New::L_15000); return true;
    case 236: amount = t1->GetAmount(TaxData_T1New::L_23600); return true;
    case 260: amount = t1->GetAmount(TaxData_T1New::L_26000); return true;
    // Id 483 gives a signed balance. For example, 120.00 due and no refund gives 120.00, while a
    // 300.00 refund with nothing due gives -300.00.
    case 483: amount = t1->GetAmount(TaxData_T1New::L_48500) - t1->GetAmount(TaxData_T1New::L_48400); return true;
    case 484: amount = t1->GetAmount(TaxData_T1New::L_48400); return true;
    case 485: amount = t1->GetAmount(TaxData_T1New::L_48500); return true;
    // Id 367 always stores the amount but reports success only from 0.009 up. A zero amount
    // returns false with amount set to 0.
    case 367:
        amount = t1->GetAmount(TaxData_T1New::L_30500);
        return amount >= 0.009;
    default:
        return false;
    }
}

namespace {
// The T183 or T1013 carries a signature date.
int hasSignDate(const CTaxData_Form* form)
{
    // Any other form, or null, gives 0. Nonzero results from either form's method are reduced to
    // 1.
    if (const auto* t183 = dynamic_cast<const TaxData_T183New*>(form))
        return t183->hasSignDate() != 0 ? 1 : 0;
    if (const auto* t1013 = dynamic_cast<const TaxData_T1013New*>(form))
        return t1013->hasSignDate() != 0 ? 1 : 0;
    return 0;
}
}

bool IndividualTaxData::GetFlagById(int id, int& value) const
{
    const CTaxData_Form* t1 = GetT1();
    if (!t1)
        return false;
    switch (id) {
    // Every flag here is reduced to 0 or 1, except id 303.
    case 2: value = t1->GetInt(TaxData_T1New::REFILE) ? 1 : 0; return true;
    case 4: value = GetT1Form() && GetT1Form()->IsPostBankrupt() ? 1 : 0; return true;
    case 10: value = t1->GetText(TaxData_T1New::CONTACT_TEXT_2).isEmpty() ? 0 : 1; return true;
    // Id 303 returns true even when form type 6 is absent, leaving value as the caller set it.
    // When the form is present, the amount is truncated toward zero, so 2.9 becomes 2.
    case 303:
        if (const CTaxData_Form* sch5 = FindForm(6))
            value = int(sch5->GetAmount(TaxData_T1New::L_30300));
        return true;
    // Ids 10003 and 10004 read the signature state of form types 96 and 117. A missing form gives
    // 0 through hasSignDate.
    case 10003: value = hasSignDate(FindForm(96)); return true;
    case 10004: value = hasSignDate(FindForm(117)); return true;
    default:
        return false;
    }
}

bool IndividualTaxData::GetIntById(int id, int& value) const
{
    // Id 995 comes from taxYear and needs no T1. Every other id goes to GetFlagById, which fails
    // without a T1.
    if (id == 995) {
        value = taxYear;
        return true;
    }
    return GetFlagById(id, value);
}

int IndividualTaxData::SetValueById(int id, int flag, double amount)
{
    switch (id) {
    // Each branch returns 1 only when its target form exists and the Set call reports success. The
    // flag is first reduced to 0 or 1, so 5 is stored as 1.
    case 3:
        if (CTaxData_Form* t1 = GetT1())
            return t1->SetInt(TaxData_T1New::MULTI_YEAR, flag ? 1 : 0) ? 1 : 0;
        return 0;
    case 10322:
        if (CTaxData_Form* f = FindForm(118))
            return f->SetInt(TaxData_T1032_New::FLAG, flag ? 1 : 0) ? 1 : 0;
        return 0;
    case 10321:
        if (CTaxData_Form* f = FindForm(118))
            return f->SetAmount(TaxData_T1032_New::SPLIT_AMOUNT, amount) ? 1 : 0;
        return 0;
    default:
        return 0;
    }
}

int IndividualTaxData::SetStringById(int id, const QString& text)
{
    int type = 0, field = 0;
    // Ids 10002 and 10005 write a signature id into form types 96 and 53. Any other id, or a
    // missing form, returns 0.
    if (id == 10002) {
        type = 96;
        field = TaxData_T183New::SIGNATURE_ID;
    } else if (id == 10005) {
        type = 53;
        field = CTaxData_RC71::SIGNATURE_ID;
    } else {
        return 0;
    }
    CTaxData_Form* f = FindForm(type);
    return f && f->SetText(field, text) ? 1 : 0;
}

CString IndividualTaxData::GetLastName() const
{
    const CTaxData_Form* t1 = GetT1();
    return t1 ? CString(t1->GetText(TaxData_T1New::LAST_NAME)) : CString();
}

int IndividualTaxData::GetMaritalStatus() const
{
    const CTaxData_Form* t1 = GetT1();
    // Without a T1 this returns 5 instead of reading a field.
    return t1 ? t1->GetInt(TaxData_T1New::MARITAL_STATUS) : 5;
}

void IndividualTaxData::SetMaritalStatus(int status)
{
    if (CTaxData_Form* t1 = GetT1())
        t1->SetInt(TaxData_T1New::MARITAL_STATUS, status);
}

bool IndividualTaxData::HasSpouseOrWidowed() const
{
    const TaxData_T1New* t1 = GetT1Form();
    return t1 && (t1->HasSpouse() || t1->IsWidowedInTaxYear());
}

bool IndividualTaxData::AreNonRefundableCreditsUsed() const
{
    const TaxData_T1New* t1 = GetT1Form();
    // Returns true only when the T1 reports its credits used and the provincial manager reports
    // the same. The manager is asked only after the T1 test passes.
    return t1 && t1->IsNonRefTaxCreditAllUsed() && provMgr->AreProvNonRefundableCreditsUsed();
}

bool IndividualTaxData::GetT1Option() const
{
    const CTaxData_Form* t1 = GetT1();
    return t1 && t1->GetInt(TaxData_T1New::CWB_OPTION) != 0;
}

// An empty source leaves target unchanged, so blank input never wipes an earlier value.
void IndividualTaxData::AssignIfNotEmpty(QString& target, const QString& source)
{
    if (!source.isEmpty())
        target = source;
}

// ---------------------------------------------------------------- identity

namespace {
// Used by the identity getters: a missing T1 gives a null QString, or an invalid QDate in t1Date,
// instead of failing.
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

QString IndividualTaxData::GetSIN() const { return t1Text(this, TaxData_T1New::SIN); }
QString IndividualTaxData::GetFirstName() const { return t1Text(this, TaxData_T1New::FIRST_NAME); }
QDate IndividualTaxData::GetBirthDate() const { return t1Date(this, TaxData_T1New::BIRTH_DATE); }
QString IndividualTaxData::GetSpouseSIN() const { return t1Text(this, TaxData_T1New::SPOUSE_SIN); }
QString IndividualTaxData::GetSpouseFirstName() const { return t1Text(this, TaxData_T1New::SPOUSE_FIRST_NAME); }
QString IndividualTaxData::GetSpouseLastName() const { return t1Text(this, TaxData_T1New::SPOUSE_LAST_NAME); }
QDate IndividualTaxData::GetSpouseBirthDate() const { return t1Date(this, TaxData_T1New::SPOUSE_BIRTH_DATE); }

void IndividualTaxData::SplitFirstName(QString& first, CString& rest) const
{
    // The name is trimmed, then split at its last blank. 'Ann Marie Jo' gives first 'Ann Marie'
    // and rest 'Jo'. A name with no blank goes wholly into first, and rest is cleared.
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
    // A blank last name becomes 'unknown', so first name 'Ann' with no last name gives
    // 'Ann_unknown' before makeValidFilename processes it.
    QString last = t1Text(this, TaxData_T1New::LAST_NAME);
    if (last.isEmpty())
        last = QStringLiteral("unknown");
    return ::makeValidFilename(GetFirstName() + QLatin1Char('_') + last);
}

CString IndividualTaxData::GetSummaryText(int) const
{
    const CTaxData_Form* t1 = GetT1();
    if (!t1)
        return CString("No tax return is opened.");
    const double total = t1->GetAmount(TaxData_T1New::L_15000);
    const double net = t1->GetAmount(TaxData_T1New::L_23600);
    const double taxable = t1->GetAmount(TaxData_T1New::L_26000);
    const double due = t1->GetAmount(TaxData_T1New::L_48500);
    // A balance due of 0.009 or more gives the Balance Due line. Anything smaller, zero included,
    // gives the Refund line with the refund amount instead.
    if (due >= 0.009)
        return CString::sprintf2023(
            "[Total Income]=%.2f [Net Income]=%.2f [Taxable Income]=%.2f [Balance Due]=%.2f", total, net, taxable, due);
    return CString::sprintf2023("[Total Income]=%.2f [Net Income]=%.2f [Taxable Income]=%.2f [Refund]=%.2f", total,
                                net, taxable, t1->GetAmount(TaxData_T1New::L_48400));
}

void IndividualTaxData::GetTaxpayerIdentity(QString& sin, QString& firstName, QString& secondName, QString& lastName,
                                            QString& further, QDate& birthDate, double& balance) const
{
    // With no T1, every output keeps the caller's value. Names and the further id are trimmed but
    // the SIN is not, and balance is due minus refund, as for id 483.
    const CTaxData_Form* t1 = GetT1();
    if (!t1)
        return;
    sin = t1->GetText(TaxData_T1New::SIN);
    firstName = t1->GetText(TaxData_T1New::FIRST_NAME).trimmed();
    secondName = t1->GetText(TaxData_T1New::SECOND_NAME).trimmed();
    lastName = t1->GetText(TaxData_T1New::LAST_NAME).trimmed();
    further = t1->GetText(TaxData_T1New::FURTHER_ID).trimmed();
    birthDate = t1->GetDate(TaxData_T1New::BIRTH_DATE);
    balance = t1->GetAmount(TaxData_T1New::L_48500) - t1->GetAmount(TaxData_T1New::L_48400);
}

void IndividualTaxData::UpdatePreparerInfo()
{
    CTaxData_Form* t1 = GetT1();
    if (!t1)
        return;
    // copy never overwrites a T1 field with an empty setting.
    auto copy = [t1](int field, const QString& value) {
        if (!value.isEmpty())
            t1->SetText(field, value);
    };
    copy(TaxData_T1New::PREP_PHONE, CReturnSettings::value(QStringLiteral("BusinessPhone")));
    copy(TaxData_T1New::PREP_NAME, CReturnSettings::value(QStringLiteral("BusinessName")));
    copy(TaxData_T1New::PREP_ADDRESS, CReturnSettings::value(QStringLiteral("BusinessAddr")));
    QString city = CReturnSettings::value(QStringLiteral("BusinessCity"));
    const QString prov = CReturnSettings::value(QStringLiteral("BusinessProv"));
    const QString postcode = CReturnSettings::value(QStringLiteral("BusinessPostcode"));
    // The city line joins whichever pieces are set. City 'Town', province 'XX' and postcode 'Z9Z'
    // give 'Town, XX Z9Z'. A blank city with a province set gives a line starting with ', '.
    if (!prov.isEmpty())
        city += QStringLiteral(", ") + prov;
    if (!postcode.isEmpty())
        city += QLatin1Char(' ') + postcode;
    copy(TaxData_T1New::PREP_CITY_LINE, city);
    copy(TaxData_T1New::L_48900, CReturnSettings::efilerNumber());
}

void IndividualTaxData::SetFilingResult(int formType, int result, const QString& text)
{
    CTaxData_Form* f = FindForm(formType);
    if (!f)
        return;
    // One time string serves every field written for form types 1, 117 and 101. Type 181 reads
    // gNow instead.
    const QString now = ::getCurTimeStr();
    switch (formType) {
    case 1: {
        // For a success, status becomes 3 on a refile and 1 otherwise. Result -1 records text and
        // time without touching status. Any other result becomes the status. After any
        // non-success, a refile forces status 2, so a refile with result 0 ends at 2.
        const bool refile = f->GetInt(TaxData_T1New::REFILE) != 0;
        if (result == 1) {
            f->SetText(TaxData_T1New::FILING_TIME, now);
            f->SetInt(TaxData_T1New::FILING_STATUS, refile ? 3 : 1);
            f->SetText(TaxData_T1New::CONFIRMATION, text);
            return;
        }
        if (result == -1) {
            f->SetText(TaxData_T1New::CONFIRMATION, text);
            f->SetText(TaxData_T1New::FILING_TIME, now);
        } else {
            f->SetInt(TaxData_T1New::FILING_STATUS, result);
        }
        if (refile)
            f->SetInt(TaxData_T1New::FILING_STATUS, 2);
        return;
    }
    case 117: {
        // Once form type 117 holds status 1, only another success is recorded: it refreshes time
        // and confirmation and clears the error. A failure returns early so the accepted state is
        // kept.
        if (f->GetInt(TaxData_T1013New::STATUS) == 1) {
            if (result != 1)
                return;
            f->SetText(TaxData_T1013New::FILING_TIME, now);
            f->SetText(TaxData_T1013New::CONFIRMATION, text);
            f->SetText(TaxData_T1013New::ERROR_TEXT, QString());
            return;
        }
        // Otherwise the result becomes the status. The text goes to the confirmation on success,
        // which also clears the error field, or to the error field on failure.
        f->SetInt(TaxData_T1013New::STATUS, result);
        f->SetText(TaxData_T1013New::FILING_TIME, now);
        if (result == 1) {
            f->SetText(TaxData_T1013New::CONFIRMATION, text);
            f->SetText(TaxData_T1013New::ERROR_TEXT, QString());
        } else {
            f->SetText(TaxData_T1013New::ERROR_TEXT, text);
        }
        return;
    }
    case 101: {
        // The result is stored as status first. On a refile it is then changed to 3 after success
        // or 2 after failure.
        const bool refile = f->GetInt(TaxData_T1135New::REFILE) != 0;
        f->SetInt(TaxData_T1135New::STATUS, result);
        f->SetText(TaxData_T1135New::FILING_TIME, now);
        if (result == 1) {
            f->SetText(TaxData_T1135New::CONFIRMATION, text);
            if (refile)
                f->SetInt(TaxData_T1135New::STATUS, 3);
        } else if (refile) {
            f->SetInt(TaxData_T1135New::STATUS, 2);
        }
        return;
    }
    case 181: {
        // Form type 181 records successes only. Its date and the timestamp in its note come from a
        // single gNow reading.
        if (result != 1)
            return;
        const QDateTime at = gNow();
        f->SetText(TaxData_T185::CONFIRMATION, text);
        f->SetDate(TaxData_T185::DATE, at.date());
        f->SetText(TaxData_T185::NOTE, QStringLiteral("You sent a PAD at %1, confirmation number [%2].")
                                    .arg(at.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), text));
        return;
    }
    default:
        return;
    }
}
