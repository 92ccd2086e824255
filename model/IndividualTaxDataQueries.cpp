// Queries over a person's form list.
#include "IndividualTaxData.h"

#include "ModelLinks.h"
#include "SelfEmploymentFields.h"

#include <CTaxData_Form.h>

#include <QSet>
#include <CMultiProvsTaxMgr.h>
#include <TypeTables.h>
#include <DependantInfoStruct.h>

namespace {

using SE = SelfEmploymentFields;

// True at the first form of one of the types, or at the first T5013 whose
// object reports the income kind.
bool hasFormOrT5013(const QList<TaxFormEntry*>& forms, std::initializer_list<int> types, SE::Kind kind,
                    bool (*extra)(const TaxFormEntry*) = nullptr)
{
    for (const TaxFormEntry* e : forms) {
        if (e->type == 38) {
            if (e->object && SE::t5013Reports(e->object, kind))
                return true;
            continue;
        }
        for (int t : types)
            if (e->type == t && (!extra || extra(e)))
                return true;
    }
    return false;
}

bool isBusinessT2125(const TaxFormEntry* e)
{
    return e->object && SE::t2125Choice(e->object) == 0;
}

bool isProfessionalT2125(const TaxFormEntry* e)
{
    return e->object && SE::t2125Choice(e->object) == 1;
}

}

bool IndividualTaxData::HasRentalIncome() const
{
    return hasFormOrT5013(forms, { 12 }, SE::Rental);
}

bool IndividualTaxData::HasBusinessIncome() const
{
    return hasFormOrT5013(forms, { 125 }, SE::Business, isBusinessT2125);
}

bool IndividualTaxData::HasProfessionalIncome() const
{
    return hasFormOrT5013(forms, { 125 }, SE::Professional, isProfessionalT2125);
}

bool IndividualTaxData::HasCommissionIncome() const
{
    return hasFormOrT5013(forms, { 131 }, SE::Commission);
}

bool IndividualTaxData::HasFishingIncome() const
{
    return hasFormOrT5013(forms, { 51 }, SE::Fishing);
}

bool IndividualTaxData::HasFarmingIncome() const
{
    return hasFormOrT5013(forms, { 15, 21, 109 }, SE::Farming);
}

bool IndividualTaxData::HasSelfEmploymentForms() const
{
    static const QSet<int> selfEmployment { 15, 19, 21, 22, 33, 51, 109, 125, 131 };
    int n = 0;
    for (const TaxFormEntry* e : forms) {
        if (selfEmployment.contains(e->type))
            ++n;
        else if (e->type == 38 && e->object)
            n += SE::t5013SFDCount(e->object, false);
    }
    return n > 0;
}

int IndividualTaxData::CountSFDPages() const
{
    int n = 0;
    for (const TaxFormEntry* e : forms) {
        if (e->type == 38)
            n += e->object ? SE::t5013SFDCount(e->object, true) : 0;
        else if (e->type == 109)
            n += 2;
        else if (::IsSFDForm(e->type))
            n += 1;
    }
    return n;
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
            const double net = SE::netIncome(e->object);
            if (net >= 0.009)
                sum += net;
            break;
        }
        case 38:
            sum += SE::t5013NonLossNetIncome(e->object);
            break;
        default:
            break;
        }
    }
    return sum;
}

void IndividualTaxData::GetFormEntriesOfType(int type, QList<TaxFormEntry*>& out) const
{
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
    for (TaxFormEntry* e : forms)
        if (e->type == 35 && e->object)
            out.append(e->object);
}

bool IndividualTaxData::HasYoungDependant() const
{
    return dependants && dependants->GetDepNumberBetweenAges(0, 18) > 0;
}

void IndividualTaxData::GetMissingProvinceForms(int prov, QList<TaxFormEntry*>& out)
{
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
        if (!e->object || CMultiProvsTaxMgr::GetFormProv(e->object->getFormType()) != prov)
            continue;
        auto* copy = new TaxFormEntry(*e);
        copy->type = e->object->getFormType();
        out.append(copy);
    }
}
