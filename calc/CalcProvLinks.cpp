/*
 * Forwards each calculation call to the person's provincial tax manager and does nothing when that
 * pointer is null; the spouse exchange also needs the other person's manager and calls nothing
 * unless both are present.
 */
#include "CalcProvLinks.h"

#include <CMultiProvsTaxMgr.h>

#include <QList>

void CalcProvLinks::SetTaxFormInfo(CMultiProvsTaxMgr* mgr, CTaxData_Form* t1, CTaxData_Form* sch5)
{
    if (mgr)
        mgr->SetTaxFormInfo(t1, sch5);
}

void CalcProvLinks::PrepareProvCalc(CMultiProvsTaxMgr* mgr, bool changedWizard, int changedType, CTaxData_Form* t1)
{
    if (mgr)
        mgr->PrepareProvCalc(changedWizard, changedType, t1);
}

void CalcProvLinks::GetProvIncomeThresholds(CMultiProvsTaxMgr* mgr, QList<double>& thresholds)
{
    if (mgr)
        mgr->GetProvIncomeThresholds(thresholds);
}

void CalcProvLinks::ExchangeSpouseData(int step, CMultiProvsTaxMgr* mgr, CMultiProvsTaxMgr* other)
{
    if (!mgr || !other)
        return;
    switch (step) {
    case 2: mgr->ExchangeSpouseDataStep2(other); break;
    case 4: mgr->ExchangeSpouseDataStep4(other); break;
    case 5: mgr->ExchangeSpouseDataStep5(other); break;
    // Steps other than 2, 4 and 5 fall through here, so a caller passing another step gets no
    // exchange and no error.
    default: break;
    }
}
