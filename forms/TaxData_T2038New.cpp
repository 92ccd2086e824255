/*
 * Declares the field table of the T2038(IND) investment tax credit and hands it to the CFieldForm
 * base in the constructor. Entered expenditures, apprentice counts, recapture and carried credits
 * sit beside the computed lines C and D, the credit and the refund, which the three CalculateTo
 * steps declared in the header fill in.
 */
#include "TaxData_T2038New.h"

const FieldTable& TaxData_T2038New::Fields()
{
    // Built once as a static and shared by every instance. CARRY_NEXT combines FieldComputed with
    // FieldCarried, while CARRIED has FieldCarried alone, so the credits sent to the next year are
    // marked as computed and the earlier ones only as carried.
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(EXPENDITURES, "Qualified property acquired (Atlantic provinces)"),
        QF_AMT(RESEARCH, "Qualified scientific research expenditures"),
        QF_AMT(APPRENTICE_SALARIES, "Salaries of eligible apprentices"),
        QF_INT(APPRENTICES, "Number of eligible apprentices"),
        QF_AMT(MINING, "Flow-through mining expenditures (T101 and T5013 slips)"),
        QF_AMT(CRITICAL, "Flow-through critical mineral mining expenditures"),
        QF_AMTC(T1229_MINING, "Flow-through mining expenditures (T1229)"),
        QF_AMTC(T1229_CRITICAL, "Flow-through critical mineral mining expenditures (T1229)"),
        QF_AMT(RECAPTURE, "Credit to recapture"),
        QF_AMTC(CURRENT, "Credits of the year"),
        FieldDef{CARRY_NEXT, FieldKind::Amount, quint8(FieldComputed | FieldCarried), "Unused credits to carry forward", nullptr, nullptr, 0.0},
        FieldDef{CARRIED, FieldKind::Amount, quint8(FieldCarried), "Unused credits from previous years", nullptr, nullptr, 0.0},
        QF_AMTC(MIN_TAX, "Minimum tax amount"),
        QF_AMTC(FED_TAX, "Federal tax (line 40600)"),
        QF_AMTC(POLITICAL_CREDIT, "Federal political contribution tax credit (line 41000)"),
        QF_AMTC(LABOUR_CREDIT, "Labour-sponsored funds tax credit (line 41400)"),
        QF_AMT(RESERVED_3, "T1 input 3"),
        QF_AMT(RESERVED_4, "T1 input 4"),
        QF_AMTC(LINE_C, "Credit before minimum tax (line C)"),
        QF_AMTC(LINE_D, "Credit after minimum tax (line D)"),
        QF_AMTC(CREDIT, "Investment tax credit (line 41200)"),
        QF_AMTC(REFUND, "Refund of investment tax credit (line 45400)"),
    };
    return table;
}

// Fields() returns the same static table on every call, so all T2038 objects describe their fields
// through one shared table.
TaxData_T2038New::TaxData_T2038New() : CFieldForm(KindForm, FORM_T2038, Fields(), "T2038(IND) - Investment Tax Credit")
{
}
