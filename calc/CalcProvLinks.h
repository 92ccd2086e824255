#pragma once

#include <QtContainerFwd>

class CMultiProvsTaxMgr;
class CTaxData_Form;

// The calculation's calls into a person's provincial tax managers. Every call
// accepts a null holder and then calls nobody.
class CalcProvLinks
{
public:
    static void SetTaxFormInfo(CMultiProvsTaxMgr* mgr, CTaxData_Form* t1, CTaxData_Form* sch5);
    static void PrepareProvCalc(CMultiProvsTaxMgr* mgr, bool changedWizard, int changedType, CTaxData_Form* t1);
    static void GetProvIncomeThresholds(CMultiProvsTaxMgr* mgr, QList<double>& thresholds);
    // Step 2, 4 or 5 of the spouse data exchange on mgr with the other person's holder.
    static void ExchangeSpouseData(int step, CMultiProvsTaxMgr* mgr, CMultiProvsTaxMgr* other);
};
