/*
 * Defines the concrete slip kinds: each kind's box caption table, the factory that picks a kind
 * from a slip element's name, the reading of each kind's own items, its report lines, and the copy
 * of its amounts into the matching return form. A slip made by CreateTaxSlip reads its common
 * items through TaxSlip and its own items through ReadSlipItems. It is later written into the
 * report with SlipItemsToHtml and copied into a form with FillSlipForm. Each fill here first
 * checks the form's class with dynamic_cast and leaves any other form untouched. Most fills
 * delegate to FillBoxesInto, which writes the name, the boxes and, for some kinds, the form's own
 * recalculation, in that order.
 */
#include "TaxSlipKinds.h"

#include <CSlipData_T4AOAS.h>
#include <CSlipData_T5007.h>
#include <TaxData_Slip_MBShelterAssist.h>
#include <TaxData_Slip_PRPP.h>
#include <TaxData_Slip_RC210.h>
#include <TaxData_Slip_RC62.h>
#include <TaxData_Slip_T1204.h>
#include <TaxData_Slip_T2202.h>
#include <TaxData_Slip_T3.h>
#include <TaxData_Slip_T4.h>
#include <TaxData_Slip_T4A.h>
#include <TaxData_Slip_T4AP.h>
#include <TaxData_Slip_T4E.h>
#include <TaxData_Slip_T4FHSA.h>
#include <TaxData_Slip_T4RIF.h>
#include <TaxData_Slip_T4RSP.h>
#include <TaxData_Slip_T5.h>
#include <TaxData_Slip_T5013.h>
#include <HtmlHelpers.h>
#include <MyTiXmlHandle.h>
#include <TypeTables.h>
#include <VelkorUtils.h>

#include <cstring>

namespace {

// Slip forms keep the payer's, employer's or trust's name in one text field.
constexpr int NameField = 900;

// Own items are kept as text and turned into amounts only here, at fill time, through the shared
// string-to-double helper.
double number(const QByteArray& text)
{
    return myStringToDouble(text.constData());
}

QString utf8(const QByteArray& text)
{
    return QString::fromUtf8(text);
}

// 1 when the exempt code's number is above 0.9.
int exemptFlag(const QByteArray& code)
{
    // For example, a code of "1" gives 1 and a code of "0" gives 0.
    return number(code) > 0.9 ? 1 : 0;
}

template <typename Form> Form* formOf(CTaxData_Form* form)
{
    // Gives null when form is null or belongs to another class. That is how each fill leaves an
    // unrelated form alone.
    return dynamic_cast<Form*>(form);
}

// Calls f(name, box number or null, text) for each direct child of the slip
// that has text, in document order.
template <typename F> void forEachItem(TiXmlElement* slip, F f)
{
    // A null slip yields no calls. An element with no text never reaches the callback, so an empty
    // item cannot overwrite a value already read.
    for (TiXmlElement* c = slip ? slip->FirstChildElement() : nullptr; c; c = c->NextSiblingElement())
        if (const char* text = c->GetText())
            f(c->Value(), c->Attribute("boxNumber"), text);
}

bool isBox(const char* box, const char* number)
{
    // A missing attribute (null) never matches. Numbers compare exactly, letter case included, so
    // "16a" is not "16A".
    return box && std::strcmp(box, number) == 0;
}

// The payer's (or trust's) name of a child without a box number.
void readNameItem(TiXmlElement* slip, const char* item, QByteArray& name)
{
    // Only children without a boxNumber count. When several match, the last one in document order
    // wins, because each match overwrites name.
    forEachItem(slip, [&](const char* n, const char* box, const char* text) {
        if (!box && TaxSlip::IsItem(n, item))
            name = text;
    });
}

// A box of a kind that keeps some boxes as own items: the slot of the box
// number among numbers, or -1.
int boxSlot(const char* box, const char* const* numbers, int count)
{
    // A null box returns -1 at once. The returned slot is the index in numbers, and callers use it
    // to index their own arrays, which are kept in the same order.
    for (int i = 0; box && i < count; ++i)
        if (std::strcmp(box, numbers[i]) == 0)
            return i;
    return -1;
}

void line(CString& html, const QByteArray& value, const char* caption, const char* defaultText = "")
{
    toHtmlOneLineItem(html, QString::fromUtf8(value), QString::fromLatin1(caption), QString::fromLatin1(defaultText));
}

// "<h4>", the lines, "</h4>".
struct Heading
{
    // Opens the heading on construction and closes it in the destructor. Every line a function
    // writes while the object lives falls inside the h4, and the tag closes as the function
    // returns.
    explicit Heading(CString& h) : html(h) { html += QStringLiteral("<h4>"); }
    ~Heading() { html += QStringLiteral("</h4>"); }
    CString& html;
};

const TaxSlip::BoxLabels* t4Labels()
{
    // Only boxes listed in a kind's table are written by BoxesToHtml. Keys compare byte-wise and
    // are case-sensitive, so "16A" and "17A" are separate from "16" and "17". The table is a
    // function-local static, built on the first call and shared by every slip of the kind.
    static const TaxSlip::BoxLabels labels{
        {"14", "Box 14 - Employment income"},
        {"16", "Box 16 - CPP Contribution"},
        {"16A", "Box 16A - 2nd CPP Contribution"},
        {"17", "Box 17 - QPP Contribution"},
        {"17A", "Box 17 - 2nd QPP Contribution"},
        {"18", "Box 18 - EI Premium Amount"},
        {"20", "Box 20 - RPP Contribution"},
        {"22", "Box 22 - Income Tax Deducted"},
        {"24", "Box 24 - EI Insurable Earning"},
        {"26", "Box 26 - CPP/QPP Pensionable Earning"},
        {"30", "Box 30 - Housing, board and lodging"},
        {"42", "Box 42 - Employment Commissions"},
        {"44", "Box 44 - Union Due"},
        {"45", "Box 45 - Employer Offered Dental Benefits"},
        {"46", "Box 46 - Charitable Donation"},
        {"52", "Box 52 - Pension Adjustment"},
        {"55", "Box 55 - Quebec PPIP premium"},
        {"56", "Box 56 - Quebec PPIP insurable earning"},
        {"57", "Box 57 - Period 1/2 income"},
        {"58", "Box 58 - Period 3/4 income"},
        {"59", "Box 59 - Period 5/6 income"},
        {"60", "Box 60 - Period 7 income"},
        {"66", "Box 66 - Eligible retiring allowance"},
        {"67", "Box 67 - Non-eligible retiring allowance"},
        {"71", "Box 71 - Indian Exempt Income Employment Amount"},
        {"87", "Box 87 - Volunteer firefighter exempt Amount"},
        {"88", "Box 88 - Indian self-employment"},
        {"90", "Box 90 - Security option benefits"},
        {"91", "Box 91 - Security options deduction 110(1)(d)"},
        {"92", "Box 92 - Security options deduction 110(1)(d.1)"},
    };
    return &labels;
}

const TaxSlip::BoxLabels* t4aLabels()
{
    // Captions and the fill list are kept separately. A box reaches the report only if it is
    // listed here, and reaches the form only if it is listed in the kind's fill.
    static const TaxSlip::BoxLabels labels{
        {"15", "Box 15 - Payer-offered Dental Benefits"},
        {"16", "Box 16 - Pension Superannuation Payment"},
        {"18", "Box 18 - Lumpsum Payment"},
        {"20", "Box 20 - Self-employment commission"},
        {"22", "Box 22 - Income Tax Deducted"},
        {"24", "Box 24 - Annuity Income Amount"},
        {"28", "Box 28 - Other Income"},
        {"30", "Box 30 - Patronage allocations"},
        {"32", "Box 32 - Registered pension plan contribution (past service)"},
        {"34", "Box 34 - Pension adjustment"},
        {"37", "Box 37 - Advanced life deferred annuity purchase"},
        {"40", "Box 40 - RESP accumulated income payments"},
        {"42", "Box 42 - RESP educational assisstance payments"},
        {"46", "Box 46 - Charitable Donation Amount"},
        {"48", "Box 48 - Fees for services"},
        {"104", "Box 104 - Research grants"},
        {"105", "Box 105 - Scholarships, bursaries"},
        {"106", "Box 106 - Death benefits"},
        {"107", "Box 107 - Payments from a wage-loss replacement plan"},
        {"109", "Box 109 - Periodic payments from unregistered plan"},
        {"118", "Box 118 - Medical premium benefits"},
        {"119", "Box 119 - Premium paid to group life insurance plan"},
        {"124", "Box 124 - Board and lodging at special work sites"},
        {"125", "Box 125 - Disability benefits paid out of a pension plan"},
        {"128", "Box 128 - Veterans' benefits eligible for pension splitting"},
        {"131", "Box 131 - RDSP Income"},
        {"135", "Box 135 - Premium paid for health plan"},
        {"196", "Box 196 - Tuition assistance for adult basic education"},
        {"197", "Box 197 - CERB amount"},
        {"198", "Box 198 - CESB amount"},
        {"199", "Box 199 - CEB amount"},
        {"200", "Box 200 - Prov. Covid-10 support"},
        {"201", "Box 201 - Repayment of Covid-10 Benefit"},
        {"202", "Box 202 - CRB amount"},
        {"203", "Box 203 - CRSB amount"},
        {"204", "Box 204 - CRCB amount"},
        {"210", "Box 210 - Postdoctoral Fellowship income"},
        {"211", "Box 211 - CAN Worker Lockdown Benefit"},
    };
    return &labels;
}

const TaxSlip::BoxLabels* t4eLabels()
{
    static const TaxSlip::BoxLabels labels{
        {"7", "Box 7 - Repayment Rate (%)"},
        {"14", "Box 14 - EI Benefit Payment Amount"},
        {"15", "Box 15 - Regular EI Benefit Payment"},
        {"17", "Box 17 - EI Support Payment"},
        {"18", "Box 18 - Tax Exempt EI Amount"},
        {"20", "Box 20 - Taxable Tuition Assistance Amount"},
        {"21", "Box 21 - Non-Taxable Tuition Assistance Amount"},
        {"22", "Box 22 - Income Tax Deducted"},
        {"23", "Box 23 - Quebec Income Tax Deducted"},
        {"26", "Box 26 - EI Overpayment Repayment"},
        {"30", "Box 30 - EI Repayment Amount"},
        {"33", "Box 33 - Consolidated Revenue Fund Payment Amount"},
        {"37", "Box 37 - EI maternity and parental benfits payments"},
    };
    return &labels;
}

const TaxSlip::BoxLabels* t4aoasLabels()
{
    static const TaxSlip::BoxLabels labels{
        {"18", "Box 18 - Net OAS Payment"},
        {"19", "Box 19 - Gross OAS Payment"},
        {"20", "Box 20 - Overpayment Recovered"},
        {"21", "Box 21 - OAS Net Supplement"},
        {"22", "Box 22 - Income Tax Deducted"},
        {"23", "Box 23 - Quebec Income Tax Deducted"},
    };
    return &labels;
}

const TaxSlip::BoxLabels* t4rspLabels()
{
    // Box 24 is captioned here for the report. The fill reads it as the spousal flag rather than
    // copying it as an amount.
    static const TaxSlip::BoxLabels labels{
        {"16", "Box 16 - RRSP Annuity Income Amount"},
        {"18", "Box 18 - Refund of Premiums"},
        {"20", "Box 20 - Refund of Excess Contributions"},
        {"22", "Box 22 - RRSP Withdrawal Amount"},
        {"24", "Box 24 - RRSP Spouse Contribution"},
        {"25", "Box 25 - LLP Withdrawl"},
        {"26", "Box 26 - Amounts Deemed Received on Deregistration"},
        {"27", "Box 27 - HBP Withdrawl"},
        {"28", "Box 28 - Other Income or Deductions"},
        {"30", "Box 30 - Income Tax Deducted"},
        {"34", "Box 34 - Amounts deemed received on death"},
        {"37", "Box 37 - Advanced life deferred annuity"},
    };
    return &labels;
}

const TaxSlip::BoxLabels* t4rifLabels()
{
    static const TaxSlip::BoxLabels labels{
        {"16", "Box 16 - RIF Taxable Payment Amount"},
        {"18", "Box 18 - Deceased Amount"},
        {"20", "Box 20 - Deregistration Amount"},
        {"22", "Box 22 - Other Income Deduction Amount"},
        {"24", "Box 24 - RIF Excess Payment Amount"},
        {"26", "Box 26 - Spousal RRIF"},
        {"28", "Box 28 - Income Tax Deducted Amount"},
        {"37", "Box 37 - Advanced life deferred annuity"},
    };
    return &labels;
}

const TaxSlip::BoxLabels* t5Labels()
{
    static const TaxSlip::BoxLabels labels{
        {"10", "Box 10 - Actual Amount of Dividends Other Than Eligible Dividends"},
        {"11", "Box 11 - Taxable Amount of Dividends Other Than Eligible Dividends"},
        {"12", "Box 12 - Dividend tax credit for Dividends other than eligible dividends"},
        {"13", "Box 13 - Canadian Interest Amount"},
        {"14", "Box 14 - Other income from Canadian sources"},
        {"15", "Box 15 - Foreign income"},
        {"16", "Box 16 - Foreign income tax paid"},
        {"17", "Box 17 - Royalties from Canadian sources"},
        {"18", "Box 18 - Capital Gains dividends Amount"},
        {"24", "Box 24 - Actual Amount of Eligible Dividends"},
        {"25", "Box 25 - Taxable Amount of Eligible Dividends"},
        {"26", "Box 26 - Dividend tax credit for eligible dividends"},
        {"27", "Box 27 - Currency"},
        {"34", "Box 34 - Capital gains dividends before 2024/06/25"},
    };
    return &labels;
}

const TaxSlip::BoxLabels* t3Labels()
{
    static const TaxSlip::BoxLabels labels{
        {"21", "Box 21 - Post Budget Capital Gain"},
        {"22", "Box 22 - Lump-sum pension income"},
        {"23", "Box 23 - Actual Amount of Dividends Other Than Eligible Dividend"},
        {"24", "Box 24 - Foreign business income"},
        {"25", "Box 25 - Foreign Non-Business Income Amount"},
        {"26", "Box 26 - Other Income"},
        {"30", "Box 30 - Deductible Capital Gain"},
        {"31", "Box 31 - Qualifying pension income"},
        {"32", "Box 32 - Taxable Amount of Dividends Other Than Eligible Dividend"},
        {"33", "Box 33 - Foreign business tax paid"},
        {"34", "Box 34 - Foreign Non-Business Income Tax Paid"},
        {"37", "Box 37 - Foreign non-business tax paid"},
        {"38", "Box 38 - Part XII.2 tax credit"},
        {"39", "Box 39 - Federal Dividend Tax Credit From Other Than Eligible Dividend"},
        {"48", "Box 48 - Eligible amount of charitable donations"},
        {"49", "Box 49 - Actual Amount of Dividends Eligible Dividend"},
        {"50", "Box 50 - Taxable Amount of Dividends Eligible Dividend"},
        {"51", "Box 51 - Federal Dividend Tax Credit From Eligible Dividend"},
        {"55", "Box 55 - Capital gains from dispositions of QFFP"},
        {"57", "Box 57 - Capital gains from dispositions of QSBCS"},
        {"59", "Box 59 - Insurance segregated fund loss"},
    };
    return &labels;
}

const TaxSlip::BoxLabels* t5013Labels()
{
    // The fill copies only boxes 5, 137 and 151 to the form. The other boxes here appear in the
    // report only.
    static const TaxSlip::BoxLabels labels{
        {"5", "Box 5 - Percentage of business (%)"},
        {"10", "Box 10 - Total limited partner's business income (loss)"},
        {"20", "Box 20 - Total business income (loss)"},
        {"30", "Box 30 - Total capital gains (loss)"},
        {"40", "Box 40 - Capital cost allowance"},
        {"137", "Box 137 - Business investment loss"},
        {"151", "Box 151 - Capital gains(losses)"},
    };
    return &labels;
}

const TaxSlip::BoxLabels* rc62Labels()
{
    static const TaxSlip::BoxLabels labels{
        {"10", "Box 10 - UCCB Payment Amount"},
        {"12", "Box 12 - UCCB Repayment Amount"},
    };
    return &labels;
}

const TaxSlip::BoxLabels* rc210Labels()
{
    static const TaxSlip::BoxLabels labels{
        {"10", "Box 10 - Basic ACWB benefit Amount"},
        {"11", "Box 11 - ACWB disability benefit Amount"},
    };
    return &labels;
}

const TaxSlip::BoxLabels* t4fhsaLabels()
{
    // Boxes 14, 16 and 61 are shown in the report. The fill list starts at box 18.
    static const TaxSlip::BoxLabels labels{
        {"14", "Box 14 - FHSA Contract Number"},
        {"16", "Box 16 - FHSA Identificatio Number"},
        {"18", "Box 18 - Contribution"},
        {"20", "Box 20 - Qualifying withdrawals"},
        {"22", "Box 22 - Taxable withdrawals"},
        {"24", "Box 24 - FHSA beneficiary distribution received"},
        {"26", "Box 26 - Amount deemed received on FHSA cessation"},
        {"28", "Box 28 - Security for a loan"},
        {"30", "Box 30 - Income tax deducted"},
        {"32", "Box 32 - RRSP transfers in"},
        {"34", "Box 34 - Spousal RRSP transfer in"},
        {"36", "Box 36 - Designated - RRSP/RRIF transfer out"},
        {"38", "Box 38 - Designated - withdrawls"},
        {"61", "Box 61 - Payer Account Number"},
    };
    return &labels;
}

} // namespace

TaxSlip* CreateTaxSlip(const char* elementName)
{
    // A null element name gives null.
    if (!elementName)
        return nullptr;
    // Only the text after the first colon is compared, and letter case is ignored. A prefixed name
    // and an unprefixed name therefore pick the same kind.
    const char* colon = std::strchr(elementName, ':');
    const char* name = colon ? colon + 1 : elementName;
    struct Kind
    {
        const char* element;
        TaxSlip* (*make)();
    };
    // Each entry's make() allocates a new slip with new, and the caller receives that pointer.
    // Entries are tried in table order and the first match wins. An unmatched name returns null.
    static const Kind kinds[] = {
        {TaxSlipT4::ElementName, [] { return static_cast<TaxSlip*>(new TaxSlipT4); }},
        {TaxSlipT4A::ElementName, [] { return static_cast<TaxSlip*>(new TaxSlipT4A); }},
        {TaxSlipT4E::ElementName, [] { return static_cast<TaxSlip*>(new TaxSlipT4E); }},
        {TaxSlipRC62::ElementName, [] { return static_cast<TaxSlip*>(new TaxSlipRC62); }},
        {TaxSlipT5::ElementName, [] { return static_cast<TaxSlip*>(new TaxSlipT5); }},
        {TaxSlipT3::ElementName, [] { return static_cast<TaxSlip*>(new TaxSlipT3); }},
        {TaxSlipT4AOAS::ElementName, [] { return static_cast<TaxSlip*>(new TaxSlipT4AOAS); }},
        {TaxSlipT4RSP::ElementName, [] { return static_cast<TaxSlip*>(new TaxSlipT4RSP); }},
        {TaxSlipT4AP::ElementName, [] { return static_cast<TaxSlip*>(new TaxSlipT4AP); }},
        {TaxSlipT2202::ElementName, [] { return static_cast<TaxSlip*>(new TaxSlipT2202); }},
        {TaxSlipT5007::ElementName, [] { return static_cast<TaxSlip*>(new TaxSlipT5007); }},
        {TaxSlipT5008::ElementName, [] { return static_cast<TaxSlip*>(new TaxSlipT5008); }},
        {TaxSlipT5013::ElementName, [] { return static_cast<TaxSlip*>(new TaxSlipT5013); }},
        {TaxSlipT4RIF::ElementName, [] { return static_cast<TaxSlip*>(new TaxSlipT4RIF); }},
        {TaxSlipRC210::ElementName, [] { return static_cast<TaxSlip*>(new TaxSlipRC210); }},
        {TaxSlipRRSPReceipt::ElementName, [] { return static_cast<TaxSlip*>(new TaxSlipRRSPReceipt); }},
        {TaxSlipMBRentalAssistSlip::ElementName, [] { return static_cast<TaxSlip*>(new TaxSlipMBRentalAssistSlip); }},
        {TaxSlipPRPP::ElementName, [] { return static_cast<TaxSlip*>(new TaxSlipPRPP); }},
        {TaxSlipT1204::ElementName, [] { return static_cast<TaxSlip*>(new TaxSlipT1204); }},
        {TaxSlipT4FHSA::ElementName, [] { return static_cast<TaxSlip*>(new TaxSlipT4FHSA); }},
    };
    for (const Kind& k : kinds)
        if (qstricmp(name, k.element) == 0)
            return k.make();
    return nullptr;
}

// ---- constructors of the kinds with box labels ----

TaxSlipT4::TaxSlipT4() : TaxSlip(1, t4Labels()) {}
// The first argument is the slip type code that GetSlipName looks up, in TaxSlip's numbering; for
// example, 2 is T4A here and 26 is T4FHSA. The second argument is the kind's shared caption table.
TaxSlipT4A::TaxSlipT4A() : TaxSlip(2, t4aLabels()) {}
TaxSlipT4RSP::TaxSlipT4RSP() : TaxSlip(4, t4rspLabels()) {}
TaxSlipT4E::TaxSlipT4E() : TaxSlip(5, t4eLabels()) {}
TaxSlipT4AOAS::TaxSlipT4AOAS() : TaxSlip(6, t4aoasLabels()) {}
TaxSlipT4RIF::TaxSlipT4RIF() : TaxSlip(7, t4rifLabels()) {}
TaxSlipT5::TaxSlipT5() : TaxSlip(8, t5Labels()) {}
TaxSlipT3::TaxSlipT3() : TaxSlip(9, t3Labels()) {}
TaxSlipT5013::TaxSlipT5013() : TaxSlip(13, t5013Labels()) {}
TaxSlipRC62::TaxSlipRC62() : TaxSlip(17, rc62Labels()) {}
TaxSlipRC210::TaxSlipRC210() : TaxSlip(18, rc210Labels()) {}
TaxSlipT4FHSA::TaxSlipT4FHSA() : TaxSlip(26, t4fhsaLabels()) {}

// ---- own items and report lines ----

int TaxSlipT4::ReadSlipItems(TiXmlElement* slip)
{
    // Box 10 is read as the province whatever the element's name. Box 28 carries three codes told
    // apart by element name. In the box map they would all share key "28", where a later one
    // replaces an earlier one, so each code is kept separately here.
    forEachItem(slip, [this](const char* name, const char* box, const char* text) {
        if (!box) {
            if (IsItem(name, "EmployerName"))
                employerName = text;
        } else if (isBox(box, "10")) {
            province = text;
        } else if (isBox(box, "28")) {
            if (IsItem(name, "CPPQPPExemptCode"))
                cppExemptCode = text;
            else if (IsItem(name, "EmploymentInsurancePremiumExemptCode"))
                eiExemptCode = text;
            else if (IsItem(name, "ProvincialParentalInsurancePlanExemptCode"))
                ppipExemptCode = text;
        }
    });
    return 0;
}

int TaxSlipT4::SlipItemsToHtml(CString& html, int)
{
    // The T4 lines are not wrapped in a Heading. The exempt codes pass "0" as their default text.
    line(html, employerName, "Employer");
    line(html, province, "Box 10 - Province");
    line(html, cppExemptCode, "Box 28 - CPP/QPP exempt", "0");
    line(html, eiExemptCode, "Box 28 - EI exempt", "0");
    line(html, ppipExemptCode, "Box 28 - PPIP exempt", "0");
    return 0;
}

int TaxSlipT4A::ReadSlipItems(TiXmlElement* slip)
{
    // The name comes from a child without a box number whose name ends with "PayerName". T4RSP,
    // T4RIF and T5 read it the same way, and T3 uses "TrustName".
    readNameItem(slip, "PayerName", payerName);
    return 0;
}

int TaxSlipT4A::SlipItemsToHtml(CString& html, int)
{
    Heading h(html);
    line(html, payerName, "Payer");
    return 0;
}

int TaxSlipT4AP::ReadSlipItems(TiXmlElement* slip)
{
    static const char* const numbers[] = {"13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23"};
    forEachItem(slip, [this](const char*, const char* box, const char* text) {
        // The slot of boxes "13" through "23" is the box number minus 13; for example, box "16"
        // lands in boxes[3]. Other boxes and unnumbered items are ignored.
        const int i = boxSlot(box, numbers, 11);
        if (i >= 0)
            boxes[i] = text;
    });
    return 0;
}

int TaxSlipT4AP::SlipItemsToHtml(CString& html, int)
{
    static const char* const captions[] = {
        "Box 13 - Effective Date",          "Box 14 - Retirement Benefit Amount",     "Box 15 - Survivor Benefit Amount",
        "Box 16 - Disability Benefit Amount", "Box 17 - Child Benefit Amount",         "Box 18 - Death Benefit Amount",
        "Box 19 - Post-retirement Benefit Amount", "Box 20 - Taxable Benefit Amount", "Box 21 - Number of Disability Month",
        "Box 22 - Income Tax Deducted",     "Box 23 - Number of Retirement Month"};
    Heading h(html);
    // captions[i] describes boxes[i], because both lists run from box 13 to box 23 in the same
    // order.
    for (int i = 0; i < 11; ++i)
        line(html, boxes[i], captions[i]);
    return 0;
}

int TaxSlipT4RSP::ReadSlipItems(TiXmlElement* slip)
{
    readNameItem(slip, "PayerName", payerName);
    return 0;
}

int TaxSlipT4RSP::SlipItemsToHtml(CString& html, int)
{
    Heading h(html);
    line(html, payerName, "Payer:");
    return 0;
}

int TaxSlipT4RIF::ReadSlipItems(TiXmlElement* slip)
{
    readNameItem(slip, "PayerName", payerName);
    return 0;
}

int TaxSlipT4RIF::SlipItemsToHtml(CString& html, int)
{
    Heading h(html);
    line(html, payerName, "Payer");
    return 0;
}

int TaxSlipT5::ReadSlipItems(TiXmlElement* slip)
{
    readNameItem(slip, "PayerName", payerName);
    return 0;
}

int TaxSlipT5::SlipItemsToHtml(CString& html, int)
{
    Heading h(html);
    line(html, payerName, "Payer:");
    return 0;
}

int TaxSlipT3::ReadSlipItems(TiXmlElement* slip)
{
    readNameItem(slip, "TrustName", trustName);
    return 0;
}

int TaxSlipT3::SlipItemsToHtml(CString& html, int)
{
    Heading h(html);
    line(html, trustName, "Trust Name");
    return 0;
}

int TaxSlipT5007::ReadSlipItems(TiXmlElement* slip)
{
    // Boxes 10 and 11 are kept as own items and matched exactly. The payer name is taken only from
    // a child with no box number.
    forEachItem(slip, [this](const char* name, const char* box, const char* text) {
        if (isBox(box, "10"))
            box10 = text;
        else if (isBox(box, "11"))
            box11 = text;
        else if (!box && IsItem(name, "PayerName"))
            payerName = text;
    });
    return 0;
}

int TaxSlipT5007::SlipItemsToHtml(CString& html, int)
{
    Heading h(html);
    line(html, payerName, "Payer");
    line(html, box10, "Box 10 - Worker Compensation Benefit Amount");
    line(html, box11, "Box 11 - Social Assistance Payments of Provincial or Territorial Supplements");
    return 0;
}

// This kind has no reader of its own here. payerName is set by its ReadIssuerItem while the common
// items are read.
int TaxSlipT5013::SlipItemsToHtml(CString& html, int)
{
    Heading h(html);
    line(html, payerName, "Payer");
    return 0;
}

int TaxSlipT5008::ReadSlipItems(TiXmlElement* slip)
{
    static const char* const numbers[] = {"11", "13", "15", "16", "17", "18", "19", "20", "21", "22", "23"};
    forEachItem(slip, [this](const char*, const char* box, const char* text) {
        // The slot is the index in numbers, not the box number minus a constant, because the list
        // skips 12 and 14. For example, box "15" lands in slot 2.
        const int i = boxSlot(box, numbers, BoxCount);
        if (i >= 0)
            boxes[i] = text;
    });
    return 0;
}

int TaxSlipT5008::SlipItemsToHtml(CString& html, int)
{
    static const char* const captions[] = {"Box 11 - Recipient Type",
                                           "Box 13 - Currency Code",
                                           "Box 15 - Type code of securities",
                                           "Box 16 - Quantity of securities",
                                           "Box 17 - Identification of securities",
                                           "Box 18 - CUSIP/ISIN number",
                                           "Box 19 - Security Face Value Amount",
                                           "Box 20 - Security Book Value Amount",
                                           "Box 21 - Security Settlement Amount",
                                           "Box 22 - Type code of securities received on settlement",
                                           "Box 23 - Quantify of securities received on settlement"};
    Heading h(html);
    // issuer is the base field, set by ReadIssuerItem from an item whose name ends with
    // IssuerName. captions[i] must stay in step with numbers[i] in ReadSlipItems.
    line(html, issuer, "Issuer Name");
    for (int i = 0; i < BoxCount; ++i)
        line(html, boxes[i], captions[i]);
    return 0;
}

int TaxSlipRRSPReceipt::ReadSlipItems(TiXmlElement* slip)
{
    // Items are matched by element name alone, whatever their box number. The tests run in order
    // and the first match wins.
    forEachItem(slip, [this](const char* name, const char*, const char* text) {
        if (IsItem(name, "IssuerName"))
            issuerName = text;
        else if (IsItem(name, "RRSPNumber"))
            rrspNumber = text;
        else if (IsItem(name, "RRSPContractNumber"))
            contractNumber = text;
        else if (IsItem(name, "RRSPSpouseContributionIndicator"))
            spouseContributionIndicator = text;
        else if (IsItem(name, "PriorYearRRSPContributionAmount"))
            priorYearContributionAmount = text;
        else if (IsItem(name, "CurrentYearRRSPContributionAmount"))
            currentYearContributionAmount = text;
    });
    return 0;
}

int TaxSlipRRSPReceipt::SlipItemsToHtml(CString& html, int)
{
    Heading h(html);
    line(html, issuerName, "Issuer Name");
    line(html, rrspNumber, "RRSP Number");
    line(html, contractNumber, "RRSP Contract Number");
    // The spouse indicator is passed "0" as its default text, like the T4 exempt codes.
    line(html, spouseContributionIndicator, "Spouse RRSP Contribution Indicator", "0");
    line(html, priorYearContributionAmount, "Prior Year RRSP Contribution Amount");
    line(html, currentYearContributionAmount, "Current Year RRSP Contribution Amount");
    return 0;
}

int TaxSlipMBRentalAssistSlip::ReadSlipItems(TiXmlElement* slip)
{
    forEachItem(slip, [this](const char* name, const char*, const char* text) {
        if (IsItem(name, "PayerName"))
            payerName = text;
        else if (IsItem(name, "ManitobaShelterBenefitAmount"))
            shelterBenefitAmount = text;
    });
    return 0;
}

int TaxSlipMBRentalAssistSlip::SlipItemsToHtml(CString& html, int)
{
    Heading h(html);
    line(html, payerName, "Payer Name");
    line(html, shelterBenefitAmount, "Allowance Amount");
    return 0;
}

int TaxSlipPRPP::ReadSlipItems(TiXmlElement* slip)
{
    forEachItem(slip, [this](const char* name, const char*, const char* text) {
        // Every name is tested as a suffix, so a child matches only when its name ends with the
        // whole item name. The version description is stored here in this kind's own field,
        // alongside the base version read by TaxSlip.
        if (IsItem(name, "EmployeeCurrentYearPooledRegisteredPensionPlanContributionAmount"))
            employeeCurrent = text;
        else if (IsItem(name, "EmployeeCurrentYearTaxExemptIncomePooledRegisteredPensionPlanContributionAmount"))
            employeeCurrentExempt = text;
        else if (IsItem(name, "EmployeePriorYearPooledRegisteredPensionPlanContributionAmount"))
            employeePrior = text;
        else if (IsItem(name, "EmployeePriorYearTaxExemptIncomePooledRegisteredPensionPlanContributionAmount"))
            employeePriorExempt = text;
        else if (IsItem(name, "EmployerPooledRegisteredPensionPlanContributionAmount"))
            employer = text;
        else if (IsItem(name, "PooledRegisteredPensionPlanContractNumber"))
            contractNumber = text;
        else if (IsItem(name, "SlipVersionDescription"))
            versionDescription = text;
    });
    return 0;
}

int TaxSlipPRPP::SlipItemsToHtml(CString& html, int)
{
    Heading h(html);
    line(html, contractNumber, "Contract Number");
    line(html, employeeCurrent, "Employee Contributed Current year");
    line(html, employeeCurrentExempt, "Employee contributed amount from exempt income current year");
    line(html, employeePrior, "Employee Contributed Prior year");
    line(html, employeePriorExempt, "Employee contributed amount from exempt income prior year");
    line(html, employer, "PRPP employer contributions");
    return 0;
}

int TaxSlipT1204::ReadSlipItems(TiXmlElement* slip)
{
    forEachItem(slip, [this](const char* name, const char* box, const char* text) {
        // Boxes 82 and 84 are kept as own items. The payer name comes only from an unnumbered
        // child.
        if (isBox(box, "82"))
            box82 = text;
        else if (isBox(box, "84"))
            box84 = text;
        else if (!box && IsItem(name, "PayerName"))
            payerName = text;
    });
    return 0;
}

int TaxSlipT1204::SlipItemsToHtml(CString& html, int)
{
    Heading h(html);
    line(html, payerName, "Payer Name");
    line(html, box82, "Contract Service Payment");
    line(html, box84, "Service and Goods Payment");
    return 0;
}

int TaxSlipT2202::ReadSlipItems(TiXmlElement* slip)
{
    // Sessions are read from the first TuitionSessionPeriod under TuitionSessionPeriods and from
    // each following sibling element. Reading stops at MaxSessions. k is the next free slot, so
    // the arrays fill in document order from the current sessionCount.
    MyTiXmlHandle period = MyTiXmlHandle(slip).FirstChildElement("TuitionSessionPeriods").FirstChildElement("TuitionSessionPeriod");
    for (TiXmlElement* e = period.ToElement(); e && sessionCount < MaxSessions; e = e->NextSiblingElement()) {
        const int k = sessionCount;
        fromPeriod[k] = getElementSubEleStringText(e, "FromPeriod").toUtf8();
        toPeriod[k] = getElementSubEleStringText(e, "ToPeriod").toUtf8();
        partTimeMonths[k] = getElementSubEleStringText(e, "PartTimeMonthCount").toUtf8();
        fullTimeMonths[k] = getElementSubEleStringText(e, "FullTimeMonthCount").toUtf8();
        eligibleFees[k] = getElementSubEleStringText(e, "TuitionSessionEligibleFeesAmount").toUtf8();
        ++sessionCount;
    }
    return 0;
}

int TaxSlipT2202::SlipItemsToHtml(CString& html, int)
{
    static const struct
    {
        const char* box;
        const char* caption;
    } boxLines[] = {{"11", "Box 11 - School Type"},
                    {"12", "Box 12 - Flying School or club"},
                    {"13", "Box 13 - Name of Program or Course"},
                    {"14", "Box 14 - Student Number"},
                    {"15", "Box 15 - Filer Account Number"},
                    {"24", "Box 24 - Total number of months part-time"},
                    {"25", "Box 25 - Total number of months full-time"},
                    {"26", "Box 26 - Total eligible tuition fee"}};
    Heading h(html);
    line(html, issuer, "School Name");
    // The school boxes come from the box map, trimmed, rather than from own items. Sessions
    // follow, numbered from 1 in the report.
    for (const auto& b : boxLines)
        line(html, GetBoxTextUtf8(b.box), b.caption);
    // The loop is bounded by MaxSessions as well as sessionCount, so the session arrays are never
    // indexed past their size.
    for (int k = 0; k < sessionCount && k < MaxSessions; ++k) {
        toHtmlNewLine(html);
        html += QStringLiteral("Session: %1<br>\n").arg(k + 1);
        line(html, fromPeriod[k], "Box 19 - From (YYYY-MM)");
        line(html, toPeriod[k], "Box 20 - To (YYYY-MM)");
        line(html, partTimeMonths[k], "Box 21 - Number of months part-time", "0");
        line(html, fullTimeMonths[k], "Box 22 - Number of months full-time", "0");
        line(html, eligibleFees[k], "Box 23 - Eligible tuition fee");
    }
    return 0;
}

int TaxSlipT4FHSA::ReadSlipItems(TiXmlElement* slip)
{
    forEachItem(slip, [this](const char* name, const char*, const char* text) {
        // Only an item ending with "IssuerPayerName" is read. The base ReadIssuerItem looks for
        // names ending with "IssuerName", which this name does not end with, so the FHSA name is
        // kept only in payerName.
        if (IsItem(name, "IssuerPayerName"))
            payerName = text;
    });
    return 0;
}

int TaxSlipT4FHSA::SlipItemsToHtml(CString& html, int)
{
    Heading h(html);
    line(html, payerName, "Name");
    return 0;
}

// ---- fills ----

// The common fill: the form must be of the kind's class; then the name (when
// the kind has one), the listed boxes, and the form's own slip calculation
// for the kinds that need it.
template <typename Form, int N>
int TaxSlip::FillBoxesInto(CTaxData_Form* f, const QByteArray* name, const int (&boxes)[N], bool recalc) const
{
    // Returns 0 whether or not the form matched. A null name means the kind writes no name field.
    auto* form = formOf<Form>(f);
    if (!form)
        return 0;
    if (name)
        form->SetText(NameField, utf8(*name));
    // Boxes are copied before RecalcOwnAmounts, so the form's own calculation works from the
    // downloaded amounts.
    CopyBoxes(form, boxes, N);
    if (recalc)
        form->RecalcOwnAmounts();
    return 0;
}

int TaxSlipT4::FillSlipForm(CTaxData_Form* f)
{
    auto* form = formOf<TaxData_Slip_T4>(f);
    if (!form)
        return 0;
    using T4 = TaxData_Slip_T4;
    // The province text is turned into the form's province code by getProvince before being stored
    // as an int.
    form->SetText(NameField, utf8(employerName));
    form->SetInt(T4::BOX_10, getProvince(utf8(province)));
    const struct {
        int field;
        const char* box;
    } first[] = {{T4::BOX_14, "14"}, {T4::BOX_16, "16"}, {T4::BOX_16A, "16A"}, {T4::BOX_17, "17"},
                 {T4::BOX_17A, "17A"}, {T4::BOX_18, "18"}, {T4::BOX_20, "20"}, {T4::BOX_22, "22"}};
    // These eight boxes are always written, with 0 for a box the slip lacks.
    for (const auto& b : first)
        form->SetAmount(b.field, GetBoxValue(b.box));
    // Insurable and pensionable earnings only when the slip reports them;
    // the flag tells the form they were given.
    const struct {
        int amount;
        int flag;
        const char* box;
    } earnings[] = {{T4::BOX_24, T4::FLAG_BOX24, "24"}, {T4::BOX_26, T4::FLAG_BOX26, "26"}};
    for (const auto& e : earnings) {
        const double v = GetBoxValue(e.box);
        // The 0.009 threshold filters out zero and absent boxes. A box 24 of "0.00", or a missing
        // one, leaves both the amount and the flag as the form had them. A box 24 of "1250.50"
        // writes the amount and sets the flag to 1.
        if (v >= 0.009) {
            form->SetAmount(e.amount, v);
            form->SetInt(e.flag, 1);
        }
    }
    form->SetInt(T4::FLAG_CPP_EXEMPT, exemptFlag(cppExemptCode));
    form->SetInt(T4::FLAG_EI_EXEMPT, exemptFlag(eiExemptCode));
    static const int rest[] = {30, 42, 44, 46, 52, 55, 66, 67, 71, 87, 90, 91, 92};
    // The remaining boxes are copied as plain amounts, each into the form field with the same
    // number.
    CopyBoxes(form, rest);
    return 0;
}

int TaxSlipT4A::FillSlipForm(CTaxData_Form* f)
{
    static const int boxes[] = {16,  18,  20,  22,  24,  28,  30,  32,  34,  37,  40,  42,  46,
                                48,  104, 105, 106, 107, 109, 118, 119, 124, 125, 127, 128, 131,
                                135, 196, 197, 198, 199, 200, 201, 202, 203, 204, 210, 211};
    return FillBoxesInto<TaxData_Slip_T4A>(f, &payerName, boxes, false);
}

int TaxSlipT4AP::FillSlipForm(CTaxData_Form* f)
{
    // Form amount n is read from slot n minus 13 of the own items. For example, box 14 comes from
    // boxes[1] and box 23 from boxes[10], so ten amounts are written, month counts included.
    auto* form = formOf<TaxData_Slip_T4AP>(f);
    if (!form)
        return 0;
    // boxes[0] is box 13 (the effective date), which is not copied.
    for (int box = 14; box <= 23; ++box)
        form->SetAmount(box, number(boxes[box - 13]));
    return 0;
}

int TaxSlipT4RSP::FillSlipForm(CTaxData_Form* f)
{
    auto* form = formOf<TaxData_Slip_T4RSP>(f);
    if (!form)
        return 0;
    // The spouse-contribution indicator from box 24, read as the T4 exempt
    // codes are; set before the slip's own calculation runs.
    form->SetInt(TaxData_Slip_T4RSP::FLAG_SPOUSAL, GetBoxValue("24") > 0.9 ? 1 : 0);
    static const int boxes[] = {16, 18, 20, 22, 25, 26, 27, 28, 30, 34, 37};
    return FillBoxesInto<TaxData_Slip_T4RSP>(f, &payerName, boxes, true);
}

int TaxSlipT4E::FillSlipForm(CTaxData_Form* f)
{
    static const int boxes[] = {7, 14, 15, 17, 18, 20, 21, 22, 23, 30, 33, 37};
    return FillBoxesInto<TaxData_Slip_T4E>(f, nullptr, boxes, false);
}

int TaxSlipT4AOAS::FillSlipForm(CTaxData_Form* f)
{
    static const int boxes[] = {18, 19, 20, 21, 22, 23};
    return FillBoxesInto<CSlipData_T4AOAS>(f, nullptr, boxes, false);
}

int TaxSlipT4RIF::FillSlipForm(CTaxData_Form* f)
{
    static const int boxes[] = {16, 18, 20, 22, 24, 28, 37};
    return FillBoxesInto<TaxData_Slip_T4RIF>(f, &payerName, boxes, true);
}

int TaxSlipT5::FillSlipForm(CTaxData_Form* f)
{
    static const int boxes[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 24, 25, 26, 34};
    // With recalc true, as for T4RSP, T4RIF and T3, the form recalculates only after the name and
    // every listed box are set.
    return FillBoxesInto<TaxData_Slip_T5>(f, &payerName, boxes, true);
}

int TaxSlipT3::FillSlipForm(CTaxData_Form* f)
{
    static const int boxes[] = {21, 23, 25, 26, 30, 32, 34, 38, 39, 49, 50, 51, 55, 57, 59};
    return FillBoxesInto<TaxData_Slip_T3>(f, &trustName, boxes, true);
}

int TaxSlipT5007::FillSlipForm(CTaxData_Form* f)
{
    auto* form = formOf<CSlipData_T5007>(f);
    if (!form)
        return 0;
    // Boxes 10 and 11 come from the own items rather than from the box map.
    form->SetText(NameField, utf8(payerName));
    form->SetAmount(CSlipData_T5007::BOX_10, number(box10));
    form->SetAmount(CSlipData_T5007::BOX_11, number(box11));
    return 0;
}

int TaxSlipT5013::ReadIssuerItem(const char* name, const char* text)
{
    // The override replaces the base reader, so this kind never sets issuer. Any unnumbered child
    // whose name ends with "PayerName", "IssuerPayerName" included, sets payerName.
    if (name && stringEndwith(QString::fromUtf8(name), QStringLiteral("PayerName"), false))
        payerName = QByteArray(text ? text : "");
    return 0;
}

int TaxSlipT5013::FillSlipForm(CTaxData_Form* f)
{
    static const int boxes[] = {5, 137, 151};
    return FillBoxesInto<TaxData_Slip_T5013>(f, &payerName, boxes, false);
}

int TaxSlipRC62::FillSlipForm(CTaxData_Form* f)
{
    static const int boxes[] = {10, 12};
    return FillBoxesInto<TaxData_Slip_RC62>(f, nullptr, boxes, false);
}

int TaxSlipRC210::FillSlipForm(CTaxData_Form* f)
{
    static const int boxes[] = {10, 11};
    return FillBoxesInto<TaxData_Slip_RC210>(f, nullptr, boxes, false);
}

int TaxSlipMBRentalAssistSlip::FillSlipForm(CTaxData_Form* f)
{
    auto* form = formOf<TaxData_Slip_MBShelterAssist>(f);
    if (!form)
        return 0;
    form->SetText(NameField, utf8(payerName));
    form->SetAmount(TaxData_Slip_MBShelterAssist::AMOUNT, number(shelterBenefitAmount));
    return 0;
}

int TaxSlipPRPP::FillSlipForm(CTaxData_Form* f)
{
    auto* form = formOf<TaxData_Slip_PRPP>(f);
    if (!form)
        return 0;
    using P = TaxData_Slip_PRPP;
    // This kind writes no name field. The contract number and version text go into their own text
    // fields.
    form->SetText(P::CONTRACT_NUMBER, utf8(contractNumber));
    form->SetText(P::SLIP_VERSION, utf8(versionDescription));
    form->SetAmount(P::EMPLOYEE_CURRENT, number(employeeCurrent));
    form->SetAmount(P::EMPLOYEE_PRIOR, number(employeePrior));
    form->SetAmount(P::EMPLOYER, number(employer));
    form->SetAmount(P::EXEMPT_CURRENT, number(employeeCurrentExempt));
    form->SetAmount(P::EXEMPT_PRIOR, number(employeePriorExempt));
    return 0;
}

int TaxSlipT1204::FillSlipForm(CTaxData_Form* f)
{
    auto* form = formOf<TaxData_Slip_T1204>(f);
    if (!form)
        return 0;
    // Only the two amounts are written; the payer name stays in the report.
    form->SetAmount(TaxData_Slip_T1204::BOX_82, number(box82));
    form->SetAmount(TaxData_Slip_T1204::BOX_84, number(box84));
    return 0;
}

int TaxSlipT2202::FillSlipForm(CTaxData_Form* f)
{
    auto* form = formOf<TaxData_Slip_T2202>(f);
    if (!form)
        return 0;
    using T = TaxData_Slip_T2202;
    // Box 13 is the form's name of the program or course.
    const struct {
        int field;
        const char* box;
    } texts[] = {{T::BOX_10, "10"}, {T::BOX_11, "11"}, {T::BOX_12, "12"},
                 {T::PROGRAM, "13"}, {T::BOX_14, "14"}, {T::BOX_15, "15"}};
    // Box texts are taken trimmed from the box map. Box 13 goes to the form's program field.
    for (const auto& t : texts)
        form->SetText(t.field, GetBoxText(t.box));
    // qBound keeps count between 0 and MaxSessions, so a negative sessionCount copies nothing.
    const int count = qBound(0, sessionCount, int(MaxSessions));
    for (int k = 0; k < count; ++k) {
        // Each session's fields sit SessionStride apart, starting at SessionFirst, and reuse the
        // first session's offsets. For example, with k = 1 the from-date lands in SESSION1_FROM +
        // SessionStride.
        const int base = T::SessionFirst + k * T::SessionStride;
        form->SetText(base + (T::SESSION1_FROM - T::SessionFirst), utf8(fromPeriod[k]));
        form->SetText(base + (T::SESSION1_TO - T::SessionFirst), utf8(toPeriod[k]));
        form->SetAmount(base + (T::SESSION1_PART_MONTHS - T::SessionFirst), number(partTimeMonths[k]));
        form->SetAmount(base + (T::SESSION1_FULL_MONTHS - T::SessionFirst), number(fullTimeMonths[k]));
        form->SetAmount(base + (T::SESSION1_TUITION - T::SessionFirst), number(eligibleFees[k]));
    }
    return 0;
}

int TaxSlipT4FHSA::FillSlipForm(CTaxData_Form* f)
{
    static const int boxes[] = {18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38};
    return FillBoxesInto<TaxData_Slip_T4FHSA>(f, &payerName, boxes, false);
}
