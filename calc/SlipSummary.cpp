// The slip summary: how many slips a person has, and the totals of the main
// boxes of the T3, T4, T4A and T5 slips with the line each total goes into.
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "SlipTotalsStruct.h"
#include "TaxConstants2025.h"

#include <CString.h>
#include <HtmlHelpers.h>
#include <VelkorUtils.h>

#include <QSet>
#include <QTextStream>
#include <Amounts.h>
#include <federal/FederalTax.h>

namespace {

// One table line: the amount and the label saying where that amount is totalled.
struct Row {
    double amount;
    const char* label;
};

// Empties html first, so the result holds only this table: a header row, one row per entry in the
// given order, then the table end. Each amount is formatted by myDoubleToString into a reused
// buffer before its row is written.
void writeTable(CString& html, std::initializer_list<Row> rows)
{
    html.Empty();
    toHtmlTableStart(html);
    toHtmlOneTableRow(html, QStringLiteral("Amounts"), QStringLiteral("Totalled into"), QString());
    CString amount;
    for (const Row& r : rows) {
        myDoubleToString(r.amount, -2, amount);
        toHtmlOneTableRow(html, amount, QString::fromLatin1(r.label), QString());
    }
    toHtmlTableEnd(html);
}

} // namespace

void SlipTotalsStruct::ToT3Table(CString& html) const
{
    const double income = t3Box31 + t3OtherIncomeNet + t3Box22 + FederalTax::DeathBenefitExcess(t3Box35);
    writeTable(html, {{t3Box23, "Actual non-eligible dividend"},
                      {t3Box32, "Taxable non-eligible dividend"},
                      {t3Box39, "Tax credit of non-eligible dividend"},
                      {income, "Total Income"},
                      {t3Box49, "Actual eligible dividend"},
                      {t3Box50, "Taxable eligible dividend"},
                      {t3Box51, "Tax credit of eligible dividend"}});
}

void SlipTotalsStruct::ToT4Table(CString& html) const
{
    writeTable(html, {{t4Box14, "Total Income"},
                      {t4Box16, "CPP Payment"},
                      {t4Box17, "QPP Payment"},
                      {t4Box18, "EI Payment"},
                      {t4Box22, "Income Tax Withheld"}});
}

void SlipTotalsStruct::ToT4ATable(CString& html) const
{
    const double line10400 = t4aBox107 + t4aNetResearchGrants + t4aBox118 + t4aBox119 + t4aBox127 + t4aAmount2C
                             + t4aAmount2G + t4aAmount2I;
    const double line11500 = t4aBox16 + t4aBox24Qualifying + t4aPensionAQualifying + t4aPensionBQualifying;
    writeTable(html, {{line10400, "Field 10400"}, {line11500, "Field 11500"}});
}

void SlipTotalsStruct::ToT5Table(CString& html) const
{
    writeTable(html, {{t5Box10, "Actual non-eligible dividend"},
                      {t5Box11, "Taxable non-eligible dividend"},
                      {t5Box12, "Tax credit of non-eligible dividend"},
                      {t5Interest, "Interest income"},
                      {t5Box24, "Actual eligible dividend"},
                      {t5Box25, "Taxable eligible dividend"},
                      {t5Box26, "Tax credit of eligible dividend"}});
}

int IndividualTaxData::WriteSlipSummary(QTextStream* out)
{
    // With a null stream nothing is written, and the result is 0 either way.
    if (!out)
        return 0;
    QTextStream& s = *out;
    s << "*this summary is only for purpose of return preparation check, not accurate/full*<br><br>\n";
    // This count covers every slip of every type, not only the four kinds tabled below.
    s << "<b>There are totally " << slips.size() << " tax slip(s)</b><br><br>\n";

    SlipTotalsStruct totals;
    QSet<int> required;
    CalculateSlipTotals(totals, required);

    // Each entry pairs a slip type number with its heading, the text written after the count, and
    // the SlipTotalsStruct method that builds its table. Sections are written in the order of this
    // array.
    const struct {
        int slipType;
        const char* heading;
        const char* afterCount;
        void (SlipTotalsStruct::*table)(CString&) const;
    } kinds[] = {
        {9, "<br><br>T3 tax slip: ", " <br>", &SlipTotalsStruct::ToT3Table},
        {1, "<br><br>T4 tax slip: ", " <br>\n", &SlipTotalsStruct::ToT4Table},
        {2, "<br><br>T4A tax slip: ", " <br>", &SlipTotalsStruct::ToT4ATable},
        {8, "<br><br>T5 tax slip: ", " <br>\n", &SlipTotalsStruct::ToT5Table},
    };
    for (const auto& k : kinds) {
        const int count = CountSlipsOfType(k.slipType);
        // A kind with no slips gets neither a heading nor a table, even though CalculateSlipTotals
        // has already computed its totals.
        if (count <= 0)
            continue;
        CString table;
        (totals.*k.table)(table);
        // The section is the heading, the slip count, the trailing markup, then the table, with no
        // separator between them.
        s << k.heading << count << k.afterCount << table;
    }
    return 0;
}

int FamilyTaxData::WriteSlipSummary(QTextStream* out)
{
    IndividualTaxData* person = GetCurrentPerson();
    // Without a current person nothing is written and the result is 0.
    return person ? person->WriteSlipSummary(out) : 0;
}
