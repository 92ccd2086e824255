#include "TaxData_T691New.h"

const FieldTable& TaxData_T691New::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(RESERVED_1, "Reserved (not used for 2025)"),
        QF_AMT(RESERVED_2, "Reserved (not used for 2025)"),
        QF_AMTC(FEDERAL_TAX, "Federal tax (line 40600)"),
        QF_AMTC(FEDERAL_FOREIGN_CREDIT, "Federal foreign tax credit (line 40500)"),
        QF_AMTC(TAXABLE_INCOME, "Taxable income (line 26000)"),
        QF_AMTC(TAXABLE_GAINS, "Taxable capital gains (line 12700)"),
        QF_AMTC(CREDIT_AMOUNTS, "Non-refundable credit amounts (line 33500)"),
        QF_AMTC(TAX_ON_INCOME, "Tax on taxable income (line 40400)"),
        QF_AMTC(REGULAR_CREDITS, "Non-refundable and dividend tax credits"),
        QF_AMTC(HALF_DISALLOWED, "Deductions of which half is not allowed"),
        QF_AMTC(DONATED_GAINS, "Capital gains on gifts of securities (T1170)"),
        QF_AMTC(NET_CAPITAL_LOSSES, "Net capital losses of other years (line 25300)"),
        QF_AMTC(GAINS_DEDUCTION, "Capital gains deduction (line 25400)"),
        QF_AMTC(ITC_RECAPTURED, "Investment tax credit recaptured (T2038)"),
        QF_AMTC(ITC_AVAILABLE, "Investment tax credit available (T2038)"),
        QF_AMTC(TAXABLE_DIVIDENDS, "Taxable amount of dividends (line 12000)"),
        QF_AMTC(TAXABLE_OTHER_DIVIDENDS, "Taxable amount of other than eligible dividends (line 12010)"),
        QF_AMTC(DONATION_CREDIT, "Donations and gifts credit (line 34900)"),
        QF_AMT(L_67820, "Carrying charges on tax shelters (line 6782)"),
        QF_AMT(L_6783, "Rental and leasing losses from CCA (line 6783)"),
        QF_AMT(L_6784, "Limited partnership losses (line 6784)"),
        QF_AMT(L_6786, "Resource deductions and depletion (line 6786)"),
        QF_AMT(L_67922, "Net capital losses of other years (field 67922)"),
        QF_AMT(L_67924, "Carrying charges on certain investments (field 67924)"),
        QF_AMT(L_67926, "Employment expenses (field 67926)"),
        FieldDef{CARRY_PRIOR, FieldKind::Amount, quint8(FieldEntered), "Minimum tax of 2018 to 2024 carried forward", nullptr, nullptr, 0.0},
        QF_AMTC(SECURITY_OPTIONS, "Security options deductions (T4 slips)"),
        QF_AMTC(SECURITY_OPTIONS_2, "Security options deductions, boxes 91 and H"),
        FieldDef{CARRY_NEXT, FieldKind::Amount, quint8(FieldComputed | FieldCarried), "Minimum tax to carry forward", nullptr, nullptr, 0.0},
        QF_AMTC(MIN_TAX_APPLIES, "Minimum tax that applies"),
        QF_AMTC(MIN_TAX_BEFORE_FOREIGN_CREDIT, "Minimum tax result 2"),
        QF_AMTC(REGULAR_TAX, "Minimum tax result 3"),
        QF_AMTC(CARRYOVER, "Minimum tax carryover"),
        QF_AMTC(RESULT, "Additional tax from minimum tax"),
        QF_AMTC(FOREIGN_TAX_1, "Foreign non-business income (T2209)"),
        QF_AMTC(FOREIGN_TAX_2, "Foreign non-business income tax paid (T2209)"),
        QF_AMTC(FOREIGN_CREDIT, "Federal foreign tax credit"),
        QF_AMTC(ADJUSTED_NET_INCOME, "Adjusted net income for minimum tax"),
        QF_FIELD(FIRST_TRIGGER, Int, FieldComputed, "Rental or resource losses call for minimum tax"),
        QF_FIELD(SECOND_TRIGGER, Int, FieldComputed, "Deductions or capital gains call for minimum tax"),
    };
    return table;
}

TaxData_T691New::TaxData_T691New() : CFieldForm(KindForm, FORM_T691, Fields(), "T691 - Alternative Minimum Tax")
{
}
