#include "TaxData_Sch3.h"

const FieldTable& TaxData_Sch3::Fields()
{
    // Must be static: the EQUITY entry below stores its address, so a non-static table would leave
    // a dangling pointer once Fields returns.
    static const FieldTable equityRows{
        QF_TEXT(EQ_DESCRIPTION, "Description"),
        QF_AMT(EQ_QUANTITY, "Number of units"),
        QF_TEXT(EQ_YEAR, "Year of acquisition"),
        QF_AMT(EQ_PROCEEDS, "Proceeds of disposition"),
        QF_AMT(EQ_COST, "Adjusted cost base"),
        QF_AMT(EQ_OUTLAYS, "Outlays and expenses"),
        QF_AMTC(EQ_GAIN, "Gain (or loss)"),
        QF_FLAG(EQ_DOWNLOADED, "From downloaded tax data"),
    };
    // Built after equityRows, which is already initialised when its address is taken. The trailing
    // 3.0 on field 17900 and 2.0 on 17905 equal the index of the last entry in each option list,
    // four and three entries long; other rows carry 0.0.
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_FIELD(DECEASED, Flag, FieldComputed, "Deceased"),
        FieldDef{EQUITY, FieldKind::Table, quint8(FieldEntered), "Publicly traded shares, mutual fund units and other shares", nullptr, &equityRows, 0.0},
        QF_INT(EQUITY_COUNT, "Number of share lines"),
        QF_AMT(L_10600, "Qualified small business corporation shares - gain"),
        QF_AMT(L_10700, "Qualified farm or fishing property - gain"),
        QF_AMT(L_11000, "Qualified farm or fishing property - reserve (field 11000)"),
        QF_AMT(L_13199, "Real estate, depreciable property and other - proceeds of disposition"),
        QF_AMT(L_12400, "Mortgage foreclosures and conditional sales repossessions"),
        QF_AMT(L_13200, "Real estate, depreciable property and other - gain"),
        QF_AMT(L_13800, "Bonds, debentures and promissory notes - gain"),
        QF_AMT(L_15300, "Other mutual fund units and shares - gain"),
        QF_AMT(L_15800, "Personal-use property - gain"),
        QF_AMT(L_16100, "Listed personal property - net gain"),
        QF_AMTC(L_17400, "Capital gains from T3, T4PS and T5013 slips"),
        QF_AMTC(L_17600, "Capital gains from T5 slips"),
        QF_AMT(L_17599, "Capital gains from partnerships"),
        QF_AMT(L_17800, "Capital gains reserves"),
        FieldDef{L_17900, FieldKind::Int, quint8(FieldEntered), "Disposition of a principal residence (field 17900)", "Yes, one property, designated for every year owned|Yes, one property|Yes, more than one property|No", nullptr, 3.0},
        FieldDef{L_17905, FieldKind::Int, quint8(FieldEntered), "Disposition of a flipped property (field 17905)", "Yes|No|Not answered", nullptr, 2.0},
        QF_TEXT(L_17906, "Life events for the flipping exemption"),
        QF_AMTC(L_19200, "Total capital gains (or losses)"),
        QF_AMTC(L_19700, "Taxable capital gains"),
        QF_AMTC(T2091_SUM_1, "Principal residence gains fully exempt (T2091)"),
        QF_AMTC(T2091_SUM_2, "Principal residence gains after the exemption (T2091)"),
        QF_AMTC(T1170_1, "T1170 amount 1"),
        QF_AMTC(T1170_2, "T1170 amount 2"),
        QF_AMTC(T1170_3, "T1170 amount 3"),
        QF_AMTC(T1170_4, "T1170 amount 4"),
        QF_AMTC(T1170_5, "T1170 amount 5"),
        QF_AMTC(T1170_6, "T1170 amount 6"),
        QF_AMTC(T2017_AMOUNT, "Reserve from T2017"),
        QF_AMT(GIFT_1, "Gifted property amount 1"),
        QF_AMT(GIFT_2, "Gifted property amount 2"),
        QF_AMTC(TAXABLE_GAIN, "Taxable capital gain"),
        QF_AMTC(MORTGAGE_AMOUNT, "Mortgage foreclosures for the T1"),
    };
    return table;
}

TaxData_Sch3::TaxData_Sch3() : CFieldForm(KindForm, FORM_SCH3, Fields(), "Schedule 3 - Capital Gains (or Losses) in 2025")
{
}

// Only adds rows and never removes them: with 3 rows, count 5 adds two and returns 5, while count
// 2 changes nothing and returns 3.
int TaxData_Sch3::AllocateMoreEquityEntries(int count)
{
    while (GetRowCount(EQUITY) < count)
        AddRow(EQUITY);
    return GetRowCount(EQUITY);
}

double TaxData_Sch3::getMortgageForClosureAndConditionSale() const
{
    return GetAmount(L_12400);
}

// Writes the trimmed text to text even when it is empty, so callers get blanks stripped either
// way; whitespace-only input returns false.
bool TaxData_Sch3::getF17906LifeEvents(QString& text) const
{
    text = GetText(L_17906).trimmed();
    return !text.isEmpty();
}
