/*
 * Describes the T2017 reserves form as a fixed table of fields and binds that table to each new
 * form object; the reserve calculation itself is only declared in the header.
 */
#include "TaxData_T2017New.h"

const FieldTable& TaxData_T2017New::Fields()
{
    // Function-local static, so the table is built once on the first call and every object shares
    // the returned reference. RESERVE_LAST_YEAR is written out as a FieldDef so that it can be
    // marked FieldCarried.
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        FieldDef{RESERVE_LAST_YEAR, FieldKind::Amount, quint8(FieldCarried), "Reserves from last year", nullptr, nullptr, 0.0},
        QF_AMT(RESERVE_THIS_YEAR, "Reserves claimed this year"),
        QF_AMT(L_66843, "Reserve for qualified farm or fishing property claimed last year (field 66843)"),
        QF_AMT(L_66844, "Reserve for qualified farm or fishing property this year (field 66844)"),
        QF_AMT(L_66850, "Reserve for other property claimed last year (field 66850)"),
        QF_AMT(L_66883, "Reserve for other property this year (field 66883)"),
        QF_AMT(L_66905, "Reserve for small business shares (field 66905)"),
        QF_AMTC(RESULT, "Net reserve included"),
        QF_AMTC(ELIGIBLE_RESERVE, "Net reserve included on qualified farm or fishing property"),
    };
    return table;
}

TaxData_T2017New::TaxData_T2017New() : CFieldForm(KindForm, FORM_T2017, Fields(), "T2017 - Summary of Reserves on Dispositions of Capital Property")
{
}
