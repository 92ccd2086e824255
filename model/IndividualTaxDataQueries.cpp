// Queries over a person's form list.
#include "IndividualTaxData.h"

#include "ModelLinks.h"

#include <Amounts.h>
#include <CTaxData_Form.h>
#include <CTaxData_T5013.h>
#include <TaxData_T1163New.h>
#include <TaxData_T2042New.h>
#include <TaxData_T2121New.h>
#include <TaxData_T2125_New.h>

#include <QSet>
#include <CMultiProvsTaxMgr.h>
#include <TypeTables.h>
#include <DependantInfoStruct.h>

namespace {

// Null for a missing object or one of another class; callers then count it as nothing.
const CTaxData_T5013* asT5013(const CTaxData_Form* form)
{
    return dynamic_cast<const CTaxData_T5013*>(form);
}

// True at the first form of one of the types, or at the first T5013 whose
// object reports the income kind (one of its Have...Income tests).
bool hasFormOrT5013(const QList<TaxFormEntry*>& forms, std::initializer_list<int> types,
                    int (CTaxData_T5013::*reports)() const, bool (*extra)(const TaxFormEntry*) = nullptr)
{
    // Type 38 entries are never matched against the types list: they count only when the member
    // function called on their object gives a result above 0. So a T5013 reporting 2 makes
    // HasBusinessIncome true with no T2125 present.
    for (const TaxFormEntry* e : forms) {
        if (e->type == 38) {
            const CTaxData_T5013* t5013 = asT5013(e->object);
            if (t5013 && (t5013->*reports)() > 0)
                return true;
            continue;
        }
        for (int t : types)
            if (e->type == t && (!extra || extra(e)))
                return true;
    }
    return false;
}

// The T2125's business-or-professional choice: 0 business, 1 professional;
// -1 for an object that is no T2125.
int t2125Choice(const TaxFormEntry* e)
{
    // A type 125 entry whose object is missing or of another class gives -1 and counts as neither
    // business nor professional.
    const auto* t = dynamic_cast<const TaxData_T2125_New*>(e->object);
    return t ? t->GetInt(TaxData_T2125_New::BUSINESS_OR_PROFESSIONAL) : -1;
}

bool isBusinessT2125(const TaxFormEntry* e)
{
    return t2125Choice(e) == 0;
}

bool isProfessionalT2125(const TaxFormEntry* e)
{
    return t2125Choice(e) == 1;
}

// A partner's statement reports the partner's share; a sole owner's the net.
template <typename Form>
bool netOf(const CTaxData_Form* form, double& net)
{
    const auto* f = dynamic_cast<const Form*>(form);
    if (!f)
        return false;
    // Partner means a percent strictly between 0 and 100: 50 takes YOUR_SHARE, while 0 or 100
    // takes NET_INCOME.
    const double percent = f->GetAmount(Form::PARTNERSHIP_PERCENT);
    const bool partner = Amounts::IsPositive(percent) && Amounts::IsPositive(100.0 - percent);
    net = f->GetAmount(partner ? Form::YOUR_SHARE : Form::NET_INCOME);
    return true;
}

}

bool IndividualTaxData::HasRentalIncome() const
{
    return hasFormOrT5013(forms, { 12 }, &CTaxData_T5013::HaveRentalIncome);
}

bool IndividualTaxData::HasBusinessIncome() const
{
    // Type 125 counts only when its choice is business (0); type 131 entries are left to
    // HasCommissionIncome.
    return hasFormOrT5013(forms, { 125 }, &CTaxData_T5013::HaveBusinessIncome, isBusinessT2125);
}

bool IndividualTaxData::HasProfessionalIncome() const
{
    return hasFormOrT5013(forms, { 125 }, &CTaxData_T5013::HaveProfessionalIncome, isProfessionalT2125);
}

bool IndividualTaxData::HasCommissionIncome() const
{
    return hasFormOrT5013(forms, { 131 }, &CTaxData_T5013::HaveCommissionIncome);
}

bool IndividualTaxData::HasFishingIncome() const
{
    return hasFormOrT5013(forms, { 51 }, &CTaxData_T5013::HaveFishIncome);
}

bool IndividualTaxData::HasFarmingIncome() const
{
    // Any entry of the three types counts, with no check of its object.
    return hasFormOrT5013(forms, { 15, 21, 109 }, &CTaxData_T5013::HaveFarmIncome);
}

bool IndividualTaxData::HasSelfEmploymentForms() const
{
    // Any entry of these types counts, with or without an object; a T5013 counts through the
    // statements its object reports.
    static const QSet<int> selfEmployment { 15, 19, 21, 22, 33, 51, 109, 125, 131 };
    int n = 0;
    for (const TaxFormEntry* e : forms) {
        if (selfEmployment.contains(e->type))
            ++n;
        else if (e->type == 38 && e->object)
            n += asT5013(e->object) ? asT5013(e->object)->GetCountOfSFDForms(false) : 0;
    }
    return n > 0;
}

int IndividualTaxData::CountSFDPages() const
{
    int n = 0;
    for (const TaxFormEntry* e : forms) {
        // A T5013 adds what its object reports, a 109 always two, any other SFD form one: two 109
        // entries and a T5013 reporting 1 give 5.
        if (e->type == 38)
            n += asT5013(e->object) ? asT5013(e->object)->GetCountOfSFDForms(true) : 0;
        else if (e->type == 109)
            n += 2;
        else if (::IsSFDForm(e->type))
            n += 1;
    }
    return n;
}

double IndividualTaxData::SelfEmploymentNetIncome(const CTaxData_Form* form)
{
    double net = 0.0;
    // The first class whose cast succeeds supplies net; an object of none of them gives 0.
    if (netOf<TaxData_T2125_New>(form, net) || netOf<TaxData_T2042New>(form, net)
        || netOf<TaxData_T2121New>(form, net) || netOf<TaxData_T1163New>(form, net))
        return net;
    return 0.0;
}

double IndividualTaxData::GetNonLossSelfEmploymentIncome() const
{
    double sum = 0.0;
    for (const TaxFormEntry* e : forms) {
        if (!e->object)
            continue;
        switch (e->type) {
        case 15:
        case 21:
        case 51:
        case 125:
        case 131: {
            const double net = SelfEmploymentNetIncome(e->object);
            // Losses and amounts under 0.009 are left out: -500 or 0.005 add nothing, 1200 adds
            // 1200.
            if (net >= 0.009)
                sum += net;
            break;
        }
        case 38:
            sum += asT5013(e->object) ? asT5013(e->object)->GetTotalNonLossNetIncome() : 0.0;
            break;
        default:
            break;
        }
    }
    return sum;
}

void IndividualTaxData::GetFormEntriesOfType(int type, QList<TaxFormEntry*>& out) const
{
    // Appends to out without clearing it, so the results of several calls add up.
    for (TaxFormEntry* e : forms)
        if (e->type == type)
            out.append(e);
}

void IndividualTaxData::GetSlipEntriesOfType(int slipType, QList<TaxFormEntry*>& out) const
{
    for (TaxFormEntry* e : slips)
        if (e->type == slipType)
            out.append(e);
}

void IndividualTaxData::GetT2209Forms(QList<CTaxData_Form*>& out) const
{
    // Entries without an object are skipped.
    for (TaxFormEntry* e : forms)
        if (e->type == 35 && e->object)
            out.append(e->object);
}

bool IndividualTaxData::HasYoungDependant() const
{
    // False when there is no dependant record at all.
    return dependants && dependants->GetDepNumberBetweenAges(0, 18) > 0;
}

void IndividualTaxData::GetMissingProvinceForms(int prov, QList<TaxFormEntry*>& out)
{
    // Each missing type gets a new entry with an id from GetNextId and no object; it is not put in
    // the forms list, and the caller is left to delete it.
    for (int type : ModelLinks::provinceForms(prov, true)) {
        if (HasForm(type))
            continue;
        auto* e = new TaxFormEntry;
        e->type = type;
        e->id = GetNextId();
        out.append(e);
    }
}

void IndividualTaxData::GetFormsOfProvince(int prov, QList<TaxFormEntry*>& out) const
{
    for (const TaxFormEntry* e : forms) {
        // The province is judged by the object's own form type, and each copy takes that type, so
        // an entry whose type field differs from its object is reported under the object's type;
        // the copies are new entries for the caller to delete.
        if (!e->object || CMultiProvsTaxMgr::GetFormProv(e->object->getFormType()) != prov)
            continue;
        auto* copy = new TaxFormEntry(*e);
        copy->type = e->object->getFormType();
        out.append(copy);
    }
}
