#include "CalcProvLinks.h"

#if __has_include(<CMultiProvsTaxMgr.h>)
#include <CMultiProvsTaxMgr.h>
#define QUILLORA_HAS_PROV_MANAGERS 1
#endif

#include <QList>

void CalcProvLinks::SetTaxFormInfo(CMultiProvsTaxMgr* mgr, CTaxData_Form* t1, CTaxData_Form* sch5)
{
#ifdef QUILLORA_HAS_PROV_MANAGERS
    if (mgr)
        mgr->SetTaxFormInfo(t1, sch5);
#else
    Q_UNUSED(mgr); Q_UNUSED(t1); Q_UNUSED(sch5);
#endif
}

void CalcProvLinks::PrepareProvCalc(CMultiProvsTaxMgr* mgr, bool changedWizard, int changedType, CTaxData_Form* t1)
{
#ifdef QUILLORA_HAS_PROV_MANAGERS
    if (mgr)
        mgr->PrepareProvCalc(changedWizard, changedType, t1);
#else
    Q_UNUSED(mgr); Q_UNUSED(changedWizard); Q_UNUSED(changedType); Q_UNUSED(t1);
#endif
}

void CalcProvLinks::GetProvIncomeThresholds(CMultiProvsTaxMgr* mgr, QList<double>& thresholds)
{
#ifdef QUILLORA_HAS_PROV_MANAGERS
    if (mgr)
        mgr->GetProvIncomeThresholds(thresholds);
#else
    Q_UNUSED(mgr); Q_UNUSED(thresholds);
#endif
}

void CalcProvLinks::ExchangeSpouseData(int step, CMultiProvsTaxMgr* mgr, CMultiProvsTaxMgr* other)
{
#ifdef QUILLORA_HAS_PROV_MANAGERS
    if (!mgr || !other)
        return;
    switch (step) {
    case 2: mgr->ExchangeSpouseDataStep2(other); break;
    case 4: mgr->ExchangeSpouseDataStep4(other); break;
    case 5: mgr->ExchangeSpouseDataStep5(other); break;
    default: break;
    }
#else
    Q_UNUSED(step); Q_UNUSED(mgr); Q_UNUSED(other);
#endif
}
