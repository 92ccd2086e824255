// Who may file electronically: the eligibility rules of both editions, the
// re-file rules, and the single forms' checks before they are filed alone.
#include <CTaxData_T1DD.h>
#include <FamilyTaxData.h>
#include <IndividualTaxData.h>
#include <TaxData_T1013New.h>
#include <TaxData_T1135New.h>
#include <TaxData_T1163New.h>
#include <TaxData_T1248SchD.h>
#include <TaxData_T185.h>
#include <TaxData_T1KSNew.h>
#include <TaxData_T1New.h>
#include <TaxFormEntry.h>
#include <TypeTables.h>
#include <validation/ValidationMsgStruct.h>

#include <QSet>

#include <cmath>

namespace {

using T1 = TaxData_T1New;

// Counts an amount as entered once its magnitude reaches 0.009, in either sign.
bool present(double v)
{
    return std::fabs(v) >= 0.009;
}

void add(std::list<CString>& messages, const char* text)
{
    messages.push_back(CString(text));
}

// Lets the form check itself into a fresh record; the record is kept only
// when the form reported texts.
template <class Form, class Check>
int validateForm(const IndividualTaxData& person, int type, QList<ValidationMsgStruct*>& results, Check check)
{
    // A missing form, or one of another class, returns 0 without touching results.
    const auto* form = dynamic_cast<const Form*>(person.FindForm(type));
    if (!form)
        return 0;
    QStringList texts;
    const int result = check(*form, texts);
    // The record is heap-allocated and appended to results. The check's return value is passed
    // through whether or not texts were added.
    if (!texts.isEmpty())
        results.append(new ValidationMsgStruct{ValidationMsgStruct::KindForm, type, texts});
    return result;
}

} // namespace

// Each failed rule appends one message, and the result is messages.size(), which also counts any
// messages the caller passed in. Rules keyed on edition 2 or 1 apply to that edition only, and the
// rest apply to both.
int IndividualTaxData::CheckEfileEligibility(unsigned char edition, std::list<CString>& messages)
{
    const char* const notSupported = "Quillora cannot create NETFILE/EFILE for this return file.";
    // An unsupported province adds the message, but the checks go on.
    if (!IsProvinceSupported(province))
        add(messages, notSupported);
    const auto* t1 = dynamic_cast<const T1*>(GetT1());
    // Without a TaxData_T1New no later rule can run, so the call returns right after adding the
    // message.
    if (!t1) {
        add(messages, notSupported);
        return int(messages.size());
    }

    const QString sin = t1->GetText(T1::SIN);
    if (edition == 2) {
        // Edition 2 rejects SIN text starting with "09" or "08". Edition 1 rejects any leading
        // "0".
        if (sin.startsWith(QLatin1String("09"), Qt::CaseInsensitive) || sin.startsWith(QLatin1String("08"), Qt::CaseInsensitive))
            add(messages, "Tax return which has SIN number starting with 09 or 08 is not eligible for Netfile.");
    } else if (edition == 1) {
        if (sin.startsWith(QLatin1Char('0')))
            add(messages, "Tax return which has SIN number starting with '0' is not eligible for EFILE.");
    }

    if (const auto* schD = dynamic_cast<const TaxData_T1248SchD*>(FindForm(207)))
        if (!schD->isEligibleForNetFile())
            add(messages, "NetFile/EFile doesn't allow the residency type specified in form T1248 Schedule D.");

    // A value of 0 means no self-employment province. Any other value must equal the main tax
    // province.
    const int selfEmployed = t1->GetInt(T1::PROV_SELF_EMPLOYED);
    if (selfEmployed != 0 && selfEmployed != t1->getMainTaxProvince())
        add(messages, "The tax return is not eligible to use Netfile/Efile, because the self-employment province is "
                      "not the same as the tax province.");

    if (edition == 2) {
        if (t1->IsDeceased())
            add(messages, "This tax return is not eligible to for NETFILE/EFILE, because the tax payer is deceased.");
        if (t1->IsBankrupt() || t1->IsPostBankrupt())
            add(messages, "This tax return is not eligible for NetFile/EFile, because the tax payer is in bankruptcy.");
        // Counts how many of the three amounts are present. For example, RC267 and RC269 both
        // entered gives 2, which blocks the return.
        const int combined = int(present(t1->GetAmount(T1::RC267_AMOUNT))) + int(present(t1->GetAmount(T1::RC268_AMOUNT)))
                             + int(present(t1->GetAmount(T1::RC269_AMOUNT)));
        if (combined >= 2)
            add(messages, "This return is not eligible for Netfile, because there are combination of "
                          "RC267/RC268/RC269 in tax return.");
    } else if (edition == 1) {
        if (t1->IsBankrupt() && t1->GetInt(T1::REVOKE_FISCAL_PERIOD))
            add(messages, "This tax return is not eligible for EFILE because you chose to revoke the previously filed "
                          "election to keep a fiscal period that does not end on a Dec. 31 fiscal period.");
        if (t1->IsPostBankrupt())
            add(messages, "This tax return is not eligible for NetFile/EFile, because the tax payer is in bankruptcy.");
    }

    // The check applies to any province value other than 11.
    if (province != 11 && present(t1->GetAmount(T1::MULTI_JURISDICTION)))
        add(messages, "This tax return is not eligible for NETFILE/EFILE, because tax payer is not a Quebec resident, "
                      "and indicated on line 440 of T1 that multiple jurisdiction applies.");

    // Only form 52's account text length is tested, with anything over 12 characters failing.
    if (const CTaxData_Form* deposit = FindForm(52))
        if (deposit->GetText(CTaxData_T1DD::ACCOUNT).size() > 12)
            add(messages, "Netfile can not be created because the direct deposit account number is more than 12 digits.");

    if (CountFormsOfType(35) > 3)
        add(messages, "This return is not eligible for Netfile or Efile, because it contains more than 3 T2209 forms.");

    if (CountSFDPages() > 12)
        add(messages, "The tax return is not eligible for NETFILE/EFILE, because tax return has more than 12 "
                      "self-business and/or work expenses forms.");

    // Each type-109 entry adds its own message, so two such forms give two messages. Each type-15
    // form whose farmstead province differs from the main tax province adds one.
    for (const TaxFormEntry* entry : forms) {
        if (entry->type == 109) {
            add(messages, "Quillora doesn't support NETFILE or EFILE for tax return with CAIS form T1273.");
        } else if (entry->type == 15) {
            const CTaxData_Form* farm = entry->object;
            if (farm && farm->GetInt(TaxData_T1163New::FARMSTEAD_PROVINCE) != t1->getMainTaxProvince())
                add(messages, "This tax return is not eligible for NETFILE, since the province of main farmstead in "
                              "form T1163 is not same as the province of residence on Dec. 31.");
        }
    }
    return int(messages.size());
}

// Adds a message when the T1 shows bankruptcy or post-bankruptcy. A missing T1 adds nothing.
int IndividualTaxData::CheckRefileBankruptcy(std::list<CString>& messages)
{
    const auto* t1 = dynamic_cast<const T1*>(GetT1());
    if (t1 && (t1->IsBankrupt() || t1->IsPostBankrupt()))
        add(messages, "Re-File cannot change a return with regard to bankruptcy.");
    return int(messages.size());
}

int IndividualTaxData::CheckRefileChanges(std::list<CString>& messages)
{
    const auto* copy = dynamic_cast<const TaxData_T1KSNew*>(FindForm(159));
    const auto* now = dynamic_cast<const TaxData_T1KSNew*>(FindForm(93));
    // Both the re-file copy (159) and the current form (93) must be TaxData_T1KSNew. Otherwise one
    // message is added and no lines are compared.
    if (!copy || !now) {
        add(messages, "Re-File data return file doesn't function properly, please send return file to quillora "
                      "support for help.");
        return int(messages.size());
    }
    // The re-file copy keeps the values as they were when the return was set
    // for re-file; a line that moved since then is a change the re-file may not make.
    QSet<int> changed;
    // Each line whose two amounts differ by 0.009 or more is inserted as line / 100. That set is
    // then tested against the locked values.
    for (int line : {TaxData_T1KSNew::L_11600, TaxData_T1KSNew::L_21000, TaxData_T1KSNew::L_25200,
                     TaxData_T1KSNew::L_25300})
        if (present(copy->GetAmount(line) - now->GetAmount(line)))
            changed.insert(line / 100);
    static const int locked[] = {116, 210, 252, 253};
    if (SetContainsAny(changed, locked, 4))
        add(messages, "Re-File cannot change pension-split amount (Field 11600/21000), or non-capital loss/capital "
                      "loss (Field 25200/25300) amount.");
    return int(messages.size());
}

int IndividualTaxData::ValidateT1013(unsigned char edition, QList<ValidationMsgStruct*>& results)
{
    // Each validator runs its form's own check with the edition, through validateForm, on form
    // 117, 181 or 101 respectively.
    return validateForm<TaxData_T1013New>(*this, 117, results, [edition](const TaxData_T1013New& f, QStringList& texts) {
        return f.Validate(edition, texts);
    });
}

int IndividualTaxData::ValidatePad(unsigned char edition, QList<ValidationMsgStruct*>& results)
{
    return validateForm<TaxData_T185>(*this, 181, results, [edition](const TaxData_T185& f, QStringList& texts) {
        return f.ValidatePAD(edition, texts);
    });
}

int IndividualTaxData::ValidateT1135(unsigned char edition, QList<ValidationMsgStruct*>& results)
{
    return validateForm<TaxData_T1135New>(*this, 101, results, [edition](const TaxData_T1135New& f, QStringList& texts) {
        return f.Validate(edition, texts);
    });
}

// Eligibility and re-file wrappers return the current message count when there is no person. The
// validators below return 0 in that case.
int FamilyTaxData::CheckEfileEligibility(int edition, std::list<CString>& messages)
{
    IndividualTaxData* person = GetCurrentPerson();
    // The int edition is narrowed to unsigned char for the person's check.
    return person ? person->CheckEfileEligibility(static_cast<unsigned char>(edition), messages) : int(messages.size());
}

int FamilyTaxData::CheckRefileBankruptcy(unsigned char, std::list<CString>& messages)
{
    IndividualTaxData* person = GetCurrentPerson();
    return person ? person->CheckRefileBankruptcy(messages) : int(messages.size());
}

int FamilyTaxData::CheckRefileChanges(std::list<CString>& messages)
{
    IndividualTaxData* person = GetCurrentPerson();
    return person ? person->CheckRefileChanges(messages) : int(messages.size());
}

int FamilyTaxData::ValidateT1013(unsigned char edition, QList<ValidationMsgStruct*>& results)
{
    IndividualTaxData* person = GetCurrentPerson();
    return person ? person->ValidateT1013(edition, results) : 0;
}

int FamilyTaxData::ValidatePad(unsigned char edition, QList<ValidationMsgStruct*>& results)
{
    IndividualTaxData* person = GetCurrentPerson();
    return person ? person->ValidatePad(edition, results) : 0;
}

int FamilyTaxData::ValidateT1135(unsigned char edition, QList<ValidationMsgStruct*>& results)
{
    IndividualTaxData* person = GetCurrentPerson();
    return person ? person->ValidateT1135(edition, results) : 0;
}
