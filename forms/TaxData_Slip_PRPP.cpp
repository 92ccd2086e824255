/*
 * Defines the PRPP receipt's field table and registers it with the CSlipForm base under SLIP_PRPP.
 * Employee contributions are kept as four amounts, split by period and by whether they come from
 * exempt income, alongside one employer amount. SLIP_VERSION and CONTRACT_NUMBER are stored as
 * text.
 */
#include "TaxData_Slip_PRPP.h"

const FieldTable& TaxData_Slip_PRPP::Fields()
{
    static const FieldTable table{
        QF_TEXT(PAYER_NAME, "Payer name"),
        QF_AMT(EMPLOYEE_CURRENT, "Employee contributions (March 4 to December 31, 2025)"),
        QF_AMT(EMPLOYEE_PRIOR, "Employee contributions (first 60 days of 2025)"),
        QF_AMT(EXEMPT_CURRENT, "Employee contributions from exempt income (March 4 to December 31, 2025)"),
        QF_AMT(EXEMPT_PRIOR, "Employee contributions from exempt income (first 60 days of 2025)"),
        QF_AMT(EMPLOYER, "Employer contributions"),
        QF_TEXT(SLIP_VERSION, "Slip version"),
        QF_TEXT(CONTRACT_NUMBER, "PRPP contract number"),
    };
    return table;
}

TaxData_Slip_PRPP::TaxData_Slip_PRPP() : CSlipForm(KindSlip, SLIP_PRPP, Fields(), "PRPP Contribution Receipt")
{
}
