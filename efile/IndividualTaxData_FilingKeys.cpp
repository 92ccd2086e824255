// The keys of the EFILE and NETFILE request envelopes: who files, the
// representative, the document control number, the preparer's authorisation
// and review contacts, the e-signatures and the first-time filer's names.
// Values are plain text; the template filler escapes them.
#include <CReturnSettings.h>
#include <CTaxData_RC71.h>
#include <FamilyTaxData.h>
#include <IndividualTaxData.h>
#include <TaxData_T183New.h>
#include <TaxData_T1New.h>
#include <VelkorUtils.h>

#include <QDateTime>

namespace {

using T1 = TaxData_T1New;

// The first-time filer's names travel in the envelope; a returning filer sends none.
void putFirstTimeFiler(CStringKeyMap& keys, const CTaxData_Form& t1, const QString& first, const QString& second,
                       const QString& last)
{
    // A returning filer gets firsttime "0" and none of the name keys. An empty given or second
    // name goes out as "X", while the family name is sent as it is.
    if (!t1.GetInt(T1::FIRST_TIME_FILER)) {
        keys["firsttime"] = "0";
        return;
    }
    keys["firsttime"] = "1";
    keys["givenname"] = first.isEmpty() ? QStringLiteral("X") : first;
    keys["secondname"] = second.isEmpty() ? QStringLiteral("X") : second;
    keys["familyname"] = last;
}

// The flag is 1, with a yyyy-MM-dd date and an hh:mm:ss time, only when the form is signed and the
// moment is valid. Otherwise the flag is 0 and the date and time keys are left as they were.
void putSignature(CStringKeyMap& keys, const char* flag, const char* date, const char* time, bool signedFlag,
                  const QDateTime& moment)
{
    if (signedFlag && moment.isValid()) {
        keys[flag] = "1";
        keys[date] = moment.date().toString(QStringLiteral("yyyy-MM-dd"));
        keys[time] = moment.time().toString(QStringLiteral("hh:mm:ss"));
    } else {
        keys[flag] = "0";
    }
}

} // namespace

// Both family wrappers delegate to the current person and leave the keys untouched when there is
// none.
void FamilyTaxData::FillEfileKeys(CStringKeyMap& keys, int mode)
{
    if (IndividualTaxData* person = GetCurrentPerson())
        person->FillEfileWSParams(keys, mode);
}

void FamilyTaxData::FillNetfileKeys(CStringKeyMap& keys, int agreement, QString& email, double& balance,
                                    int testCase)
{
    if (IndividualTaxData* person = GetCurrentPerson())
        person->FillNetfileWSParams(keys, agreement, email, balance, testCase);
}

// Without a T1 this returns early, leaving keys, email and balance untouched. Otherwise balance is
// filled by GetTaxpayerIdentity.
void IndividualTaxData::FillNetfileWSParams(CStringKeyMap& keys, int agreement, QString& email, double& balance,
                                            int testCase)
{
    const CTaxData_Form* t1 = GetT1();
    if (!t1)
        return;
    QString sin, first, second, last, further;
    QDate birth;
    GetTaxpayerIdentity(sin, first, second, last, further, birth, balance);
    email = t1->GetText(T1::EMAIL).trimmed();
    keys["sin"] = sin;
    keys["bod"] = GetDateStr(birth, 2);
    keys["agreement"] = QString::number(agreement);
    putFirstTimeFiler(keys, *t1, first, second, last);
    // The access code is sent only for a returning filer, and only when it is non-blank after
    // trimming.
    if (!t1->GetInt(T1::FIRST_TIME_FILER)) {
        const QString access = t1->GetText(T1::NETFILE_ACCESS_CODE);
        if (!access.trimmed().isEmpty())
            keys["accesscode"] = access.trimmed();
    }
    // testcaseID is set only for a positive test case.
    if (testCase > 0)
        keys["testcaseID"] = QString::number(testCase);
}

void IndividualTaxData::FillEfileWSParams(CStringKeyMap& keys, int mode)
{
    const CTaxData_Form* t1 = GetT1();
    const auto* t183 = dynamic_cast<const TaxData_T183New*>(FindForm(96));
    const auto* rc71 = dynamic_cast<const CTaxData_RC71*>(FindForm(53));

    // These credentials come from the return settings, not from the return.
    keys["efilerID"] = CReturnSettings::efilerNumber();
    keys["efpasd"] = CReturnSettings::efilerPassword();
    if (t183) {
        const QString rep = t183->GetText(TaxData_T183New::REP_ID).trimmed();
        // A blank representative ID, or one starting with TEMP in any letter case, is not sent.
        if (!rep.isEmpty() && !rep.startsWith(QLatin1String("TEMP"), Qt::CaseInsensitive))
            keys["repID"] = rep;
    }
    // dcn is always written, as an empty string when form 96 is missing or of another class.
    keys["dcn"] = t183 ? t183->getDCN() : QString();
    // In debug mode, a positive testid key already in the map is copied to testcaseID. A missing
    // or non-numeric value reads as 0 and copies nothing.
    if (CReturnSettings::debugMode()) {
        const auto it = keys.find("testid");
        const int testId = it == keys.end() ? 0 : it->second.trimmed().toInt();
        if (testId > 0)
            keys["testcaseID"] = QString::number(testId);
    }
    // Only the first-time-filer keys are taken from the identity here. The balance it returns is
    // discarded.
    if (t1) {
        QString sin, first, second, last, further;
        QDate birth;
        double balance = 0.0;
        GetTaxpayerIdentity(sin, first, second, last, further, birth, balance);
        putFirstTimeFiler(keys, *t1, first, second, last);
    }
    if (rc71) {
        keys["rc71_exist"] = "";
        keys["rc71sign"] = "0";
        keys["discounterRegNum"] = rc71->discounterRegistrationNumber();
    }
    // Without form 96, nothing after the RC71 keys is written, including the signatures.
    if (!t183)
        return;
    if (t183->GetInt(TaxData_T183New::PREPARER_AUTHORISED) == 1) {
        keys["preparerRepresent"] = "1";
        const QDate expiry = t183->GetDate(TaxData_T183New::AUTHORISATION_EXPIRY);
        if (expiry.isValid())
            keys["preparerRepresentExpDate"] = GetDateStr(expiry, 2);
    }
    // The contact codes are the stored answers shifted by two, so a stored 0 is sent as "2".
    keys["precntctcode"] = QString::number(t183->GetInt(TaxData_T183New::PRE_ASSESSMENT) + 2);
    keys["postcntctcode"] = QString::number(t183->GetInt(TaxData_T183New::POST_ASSESSMENT) + 2);
    // Signature keys are added only in mode 1. The RC71 signature is added only when form 53 is an
    // RC71.
    if (mode != 1)
        return;
    keys["esigned_needed"] = " ";
    putSignature(keys, "esigned", "esigndate", "esigntime", t183->isESigned(), t183->eSignatureTime());
    if (rc71) {
        keys["rc71_needed"] = " ";
        putSignature(keys, "rc71signed", "rc71signdate", "rc71signtime", rc71->isESigned(), rc71->eSignatureTime());
    }
}
