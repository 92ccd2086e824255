/*
 * Reaches the T5013, T2125, T2042, T2121 and T1163 classes through dynamic_cast from the form
 * base. A null object or an object of another class gives false, 0, 0.0 or -1 instead of failing.
 */
#include "SelfEmploymentFields.h"

#include <CTaxData_T5013.h>
#include <TaxData_T1163New.h>
#include <TaxData_T2042New.h>
#include <TaxData_T2121New.h>
#include <TaxData_T2125_New.h>

namespace {

const CTaxData_T5013* asT5013(const CTaxData_Form* form)
{
    return dynamic_cast<const CTaxData_T5013*>(form);
}

// A partner's statement reports the partner's share; a sole owner's the net.
template <typename Form>
bool netOf(const CTaxData_Form* form, double& net)
{
    const auto* f = dynamic_cast<const Form*>(form);
    if (!f)
        return false;
    const double percent = f->GetAmount(Form::PARTNERSHIP_PERCENT);
    // The form counts as a partner's when the percentage is at least 0.009 away from both 0 and
    // 100. For example, 50 reads YOUR_SHARE, while 0, 100 or 99.995 read NET_INCOME.
    const bool partner = percent >= 0.009 && 100.0 - percent >= 0.009;
    net = f->GetAmount(partner ? Form::YOUR_SHARE : Form::NET_INCOME);
    return true;
}

}

bool SelfEmploymentFields::t5013Reports(const CTaxData_Form* t5013, Kind kind)
{
    const CTaxData_T5013* t = asT5013(t5013);
    if (!t)
        return false;
    switch (kind) {
    // Each kind counts only when the T5013's own test returns a positive value.
    case Rental: return t->HaveRentalIncome() > 0;
    case Business: return t->HaveBusinessIncome() > 0;
    case Professional: return t->HaveProfessionalIncome() > 0;
    case Commission: return t->HaveCommissionIncome() > 0;
    case Fishing: return t->HaveFishIncome() > 0;
    case Farming: return t->HaveFarmIncome() > 0;
    }
    // Reached only for a kind value outside the enum.
    return false;
}

int SelfEmploymentFields::t5013SFDCount(const CTaxData_Form* t5013, bool forPages)
{
    const CTaxData_T5013* t = asT5013(t5013);
    return t ? t->GetCountOfSFDForms(forPages) : 0;
}

double SelfEmploymentFields::t5013NonLossNetIncome(const CTaxData_Form* t5013)
{
    const CTaxData_T5013* t = asT5013(t5013);
    return t ? t->GetTotalNonLossNetIncome() : 0.0;
}

int SelfEmploymentFields::t2125Choice(const CTaxData_Form* t2125)
{
    const auto* t = dynamic_cast<const TaxData_T2125_New*>(t2125);
    // Null also gives -1.
    return t ? t->GetInt(TaxData_T2125_New::BUSINESS_OR_PROFESSIONAL) : -1;
}

double SelfEmploymentFields::netIncome(const CTaxData_Form* form)
{
    double net = 0.0;
    // The classes are tried in order and the first match supplies net; a form matching none gives
    // 0.0.
    if (netOf<TaxData_T2125_New>(form, net) || netOf<TaxData_T2042New>(form, net)
        || netOf<TaxData_T2121New>(form, net) || netOf<TaxData_T1163New>(form, net))
        return net;
    return 0.0;
}
