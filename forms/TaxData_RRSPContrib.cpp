/*
 * Defines the seven amount fields of the RRSP contributions record, ids 1 to 7, and registers them
 * as a wizard record under WIZ_RRSP rather than as a form.
 */
#include "TaxData_RRSPContrib.h"

const FieldTable& TaxData_RRSPContrib::Fields()
{
    static const FieldTable table{
        QF_AMT(OWN_PRIOR, "Your contributions, first 60 days of 2025"),
        QF_AMT(SPOUSAL_PRIOR, "Spousal contributions, first 60 days of 2025"),
        QF_AMT(OWN_CURRENT, "Your contributions, March 4 to December 31, 2025"),
        QF_AMT(SPOUSAL_CURRENT, "Spousal contributions, March 4 to December 31, 2025"),
        QF_AMT(RRSP_LIMIT, "RRSP deduction limit"),
        QF_AMT(RRSP_UNUSED, "Unused RRSP contributions"),
        QF_AMT(THRESHOLD, "Contributions threshold"),
    };
    return table;
}

// KindWizard here, where every schedule in these files passes KindForm.
TaxData_RRSPContrib::TaxData_RRSPContrib() : CFieldForm(KindWizard, WIZ_RRSP, Fields(), "RRSP Contributions")
{
}
