/*
 * Writes selected-financial-data records for statement forms from fixed tables. Each table row
 * ties a form type to its statement-name field and its field-to-code pairs. write emits the
 * identification and then each present amount under its code. T5013 parts are written per row of
 * the form's SECTIONS table, where the row's marker picks the gross and net codes. pageFields
 * separately gives, per statement class, the fields the barcode page copies.
 */
#include "SfdRecordWriter.h"

#include "Amounts.h"
#include "CTaxData_T5013.h"
#include "FormTypes.h"
#include "TaxData_T1163New.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2091.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T776New.h"
#include "TaxData_T777New.h"
#include "TaxData_TL2_New.h"

#include <CString.h>
#include <NetfileGenObjParamStru.h>
#include <XmlTextWriters.h>

namespace {

// A statement field and the agency's code it goes out under.
struct SfdCode {
    int field;
    int code;
};

// One statement class: its form type, the field holding the statement's name, and its code list
// with that list's length.
struct SfdTable {
    int formType;
    int nameField; // -1: the statement has no name
    const SfdCode* codes;
    int count;
};

const SfdCode t2125Codes[] = {
    {TaxData_T2125_New::GROSS_SALES, 8000},      {TaxData_T2125_New::OTHER_INCOME, 8230},
    {TaxData_T2125_New::TOTAL_EXPENSES, 9368},   {TaxData_T2125_New::NET_INCOME, 9369},
    {TaxData_T2125_New::YOUR_SHARE, 9946},
};
const SfdCode t776Codes[] = {
    {TaxData_T776New::GROSS_INCOME, 8299},   {TaxData_T776New::TOTAL_EXPENSES, 9368},
    {TaxData_T776New::NET_INCOME, 9369},     {TaxData_T776New::YOUR_SHARE, 9946},
};
const SfdCode t2121Codes[] = {
    {TaxData_T2121New::GROSS_INCOME, 8299},  {TaxData_T2121New::TOTAL_EXPENSES, 9368},
    {TaxData_T2121New::NET_INCOME, 9369},    {TaxData_T2121New::YOUR_SHARE, 9946},
};
const SfdCode t2042Codes[] = {
    {TaxData_T2042New::GROSS_INCOME, 9659},  {TaxData_T2042New::TOTAL_EXPENSES, 9898},
    {TaxData_T2042New::NET_INCOME, 9899},    {TaxData_T2042New::YOUR_SHARE, 9946},
};
const SfdCode t1163Codes[] = {
    {TaxData_T1163New::GROSS_INCOME, 9659},  {TaxData_T1163New::TOTAL_EXPENSES, 9898},
    {TaxData_T1163New::NET_INCOME, 9899},    {TaxData_T1163New::YOUR_SHARE, 9946},
};
const SfdCode t777Codes[] = {
    {TaxData_T777New::RESULT, 9368},
};
const SfdCode tl2Codes[] = {
    {TaxData_TL2_New::MEALS, 9200},
    {TaxData_TL2_New::LODGING, 9220},
    {TaxData_TL2_New::RESULT, 9368},
};
const SfdCode t2091Codes[] = {
    {TaxData_T2091::PROCEEDS, 9600}, {TaxData_T2091::COST, 9610}, {TaxData_T2091::GAIN, 9620},
    {TaxData_T2091::EXEMPT, 9630},
};

// The count is taken from the array's size, so it always matches the code list (t2125Codes gives
// 5).
#define SFD_ROW(type, name, codes) SfdTable{(type), (name), (codes), int(sizeof(codes) / sizeof((codes)[0]))}
// tableOf returns the first row with the type, so a type listed twice would use only its first
// row. T2125 and its commission form share one code list, as do T2091 and its worksheet.
const SfdTable sfdTables[] = {
    SFD_ROW(FORM_T2125, TaxData_T2125_New::BUSINESS_NAME, t2125Codes),
    SFD_ROW(FORM_T2125_COMMISSION, TaxData_T2125_New::BUSINESS_NAME, t2125Codes),
    SFD_ROW(FORM_T776, TaxData_T776New::BUSINESS_NAME, t776Codes),
    SFD_ROW(FORM_T2121, TaxData_T2121New::BUSINESS_NAME, t2121Codes),
    SFD_ROW(FORM_T2042, TaxData_T2042New::BUSINESS_NAME, t2042Codes),
    SFD_ROW(FORM_T1163, TaxData_T1163New::BUSINESS_NAME, t1163Codes),
    SFD_ROW(FORM_T777, -1, t777Codes),
    SFD_ROW(FORM_TL2, -1, tl2Codes),
    SFD_ROW(FORM_T2091, TaxData_T2091::PROPERTY, t2091Codes),
    SFD_ROW(FORM_T2091_WS, TaxData_T2091::PROPERTY, t2091Codes),
};
#undef SFD_ROW

// The T5013 part codes by section kind (Business .. Rental): gross and net.
const int t5013GrossCodes[] = {0, 8299, 8299, 8299, 9659, 8299, 8299};
// Indexed by the section marker 1 to 6. Entry 0 is never read, because writeT5013Codes returns for
// markers of 0 or less. Marker 4 uses 9659 and 9899, every other marker 8299 and 9369.
const int t5013NetCodes[] = {0, 9369, 9369, 9369, 9899, 9369, 9369};

void writeIdentification(int formType, const QString& name, NetfileGenObjParamStru& block)
{
    // With secondFlag set or no output string, the identification is skipped, though write still
    // goes on to writeCodes.
    if (block.secondFlag != 0 || !block.output)
        return;
    QString text;
    writeXMLString(text, "sfd:FormTypeCode", QString::number(formType));
    // A blank or all-space name leaves out the StatementName element entirely.
    if (!name.trimmed().isEmpty())
        writeXMLString(text, "sfd:StatementName", name.trimmed(), 60);
    // The elements are built in a local string and appended to the output in one step.
    block.output->append(text);
}

const SfdTable* tableOf(int type)
{
    for (const SfdTable& t : sfdTables)
        if (t.formType == type)
            return &t;
    return nullptr;
}

} // namespace

const FieldTable& SfdRecordWriter::partnerRows()
{
    // Built once on first use and shared by every caller. The columns are the PartnerColumn values
    // 1 to 3.
    static const FieldTable rows{
        QF_TEXT(PartnerName, "Partner's name"),
        QF_TEXT(PartnerAddress, "Partner's address"),
        QF_AMT(PartnerShare, "Partner's share (%)"),
    };
    return rows;
}

// The pointers refer to function-local statics, valid for the rest of the program. Here -1 marks
// an item the class has no field for: T776 has no website or product fields, T2121 no address,
// T2042 no tax shelter.
const SfdRecordWriter::PageFields* SfdRecordWriter::pageFields(int formType)
{
    using B = TaxData_T2125_New;
    using R = TaxData_T776New;
    using F = TaxData_T2121New;
    using A = TaxData_T2042New;
    static const PageFields t2125{B::INDUSTRY_CODE, B::BUSINESS_NAME, B::ADDRESS, B::POSTCODE, B::FISCAL_START,
                                  B::FISCAL_END, B::BUSINESS_NUMBER, B::PARTNERSHIP_PERCENT, B::TAX_SHELTER,
                                  B::LAST_YEAR, B::PARTNERSHIP_ID, -1, B::WEBSITE_COUNT, B::INTERNET_PERCENT,
                                  B::PRODUCT, B::WEBSITES, B::PARTNERS};
    static const PageFields t776{R::INDUSTRY_CODE, R::BUSINESS_NAME, R::ADDRESS, R::POSTCODE, R::FISCAL_START,
                                 R::FISCAL_END, R::BUSINESS_NUMBER, R::PARTNERSHIP_PERCENT, R::TAX_SHELTER,
                                 R::LAST_YEAR, R::PARTNERSHIP_ID, -1, -1, -1, -1, -1, R::PARTNERS};
    static const PageFields t2121{F::INDUSTRY_CODE, F::BUSINESS_NAME, -1, F::POSTCODE, F::FISCAL_START,
                                  F::FISCAL_END, F::BUSINESS_NUMBER, F::PARTNERSHIP_PERCENT, F::TAX_SHELTER,
                                  F::LAST_YEAR, F::PARTNERSHIP_ID, F::ACCRUAL, -1, -1, -1, -1, F::PARTNERS};
    static const PageFields t2042{A::INDUSTRY_CODE, A::BUSINESS_NAME, A::ADDRESS, A::POSTCODE, A::FISCAL_START,
                                  A::FISCAL_END, A::BUSINESS_NUMBER, A::PARTNERSHIP_PERCENT, -1,
                                  A::LAST_YEAR, A::PARTNERSHIP_ID, A::ACCRUAL, -1, -1, -1, -1, A::PARTNERS};
    switch (formType) {
    case FORM_T2125:
    case FORM_T2125_COMMISSION:
        return &t2125;
    case FORM_T776:
        return &t776;
    case FORM_T2121:
        return &t2121;
    case FORM_T2042:
        return &t2042;
    default:
        return nullptr;
    }
}

void SfdRecordWriter::writeCodes(const CFieldForm& form, NetfileGenObjParamStru& block)
{
    // A form type with no table row writes no codes.
    if (const SfdTable* t = tableOf(form.getFormType())) {
        for (int i = 0; i < t->count; ++i) {
            const double v = form.GetAmount(t->codes[i].field);
            // Amounts go out in table order, and a field that Amounts::IsPresent rejects emits no
            // code.
            if (Amounts::IsPresent(v))
                NETFILE_DOLLAR_VALUE_Func(t->codes[i].code, v, block);
        }
    }
}

void SfdRecordWriter::write(const CFieldForm& form, NetfileGenObjParamStru& block)
{
    const SfdTable* t = tableOf(form.getFormType());
    if (!t)
        return;
    // T777 and TL2 have nameField -1, so they pass an empty name and get no StatementName element.
    writeIdentification(t->formType, t->nameField >= 0 ? form.GetText(t->nameField) : QString(), block);
    writeCodes(form, block);
}

void SfdRecordWriter::writeT5013Part(const CTaxData_T5013& form, int index, NetfileGenObjParamStru& block)
{
    const FieldValues* row = form.GetRow(CTaxData_T5013::SECTIONS, index);
    // A missing row, or a row whose marker is 0 or less, is not a part and writes nothing. A
    // marker above 6 still gets its identification, but writeT5013Codes then writes no codes.
    if (!row || row->intValue(CTaxData_T5013::SEC_MARKER) <= 0)
        return;
    // Every part goes out under the T5013 type code, named by its own section's name.
    writeIdentification(FORM_T5013, row->text(CTaxData_T5013::SEC_NAME), block);
    writeT5013Codes(form, index, block);
}

void SfdRecordWriter::writeT5013Codes(const CTaxData_T5013& form, int index, NetfileGenObjParamStru& block)
{
    // The row is looked up again here, so this method also works when called on its own.
    const FieldValues* row = form.GetRow(CTaxData_T5013::SECTIONS, index);
    if (!row)
        return;
    const int kind = row->intValue(CTaxData_T5013::SEC_MARKER);
    // Keeps the marker inside the seven-entry code arrays.
    if (kind <= 0 || kind > 6)
        return;
    const double gross = row->amount(CTaxData_T5013::SEC_GROSS);
    const double net = row->amount(CTaxData_T5013::SEC_NET);
    // Gross and net are tested separately. A marker-4 section holding only a net amount writes
    // code 9899 alone.
    if (Amounts::IsPresent(gross))
        NETFILE_DOLLAR_VALUE_Func(t5013GrossCodes[kind], gross, block);
    if (Amounts::IsPresent(net))
        NETFILE_DOLLAR_VALUE_Func(t5013NetCodes[kind], net, block);
}
