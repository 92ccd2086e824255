/*
 * Defines the two-entry field table of the Manitoba shelter assistance slip and registers it with
 * the CSlipForm base under SLIP_MB_SHELTER.
 */
#include "TaxData_Slip_MBShelterAssist.h"

const FieldTable& TaxData_Slip_MBShelterAssist::Fields()
{
    static const FieldTable table{
        QF_TEXT(PAYER_NAME, "Payer name"),
        QF_AMT(AMOUNT, "Shelter assistance received"),
    };
    return table;
}

TaxData_Slip_MBShelterAssist::TaxData_Slip_MBShelterAssist() : CSlipForm(KindSlip, SLIP_MB_SHELTER, Fields(), "Manitoba Shelter Assistance")
{
}
