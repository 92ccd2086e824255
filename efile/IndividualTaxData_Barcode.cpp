// The barcode pages of a person's return: the T1 page, the financial
// statement pages and the archive that frames them in the return file.
#include "BarcodeFormats.h"
#include "EfileSettings.h"
#include "SFDBarcodeFixedData.h"
#include "T1ReturnBarcodeFixedData.h"

#include <CMemoryBlock.h>
#include <CReturnSettings.h>
#include <CT1AppConfig.h>
#include <CTaxData_RC71.h>
#include <CTaxData_T5013.h>
#include <IndividualTaxData.h>
#include <MyDataStream.h>
#include <SfdRecordWriter.h>
#include <TaxData_T1New.h>
#include <TaxData_T2042New.h>
#include <TaxData_T2091.h>
#include <TaxData_T2121New.h>
#include <TaxData_T2125_New.h>
#include <TaxData_T776New.h>
#include <TaxData_T777New.h>
#include <TaxData_TL2_New.h>
#include <TaxFormEntry.h>
#include <TypeTables.h>
#include <VelkorUtils.h>

namespace {

using T1 = TaxData_T1New;
namespace F = BarcodeFormats;

// The application's text of item 34.
const char* const ApplicationText = "Quillora 2025 personal income tax";

// Indices outside 1..PROV_MAX give an empty code, which leaves the item blank after padding.
QString provinceCode(int province)
{
    return province >= 1 && province <= PROV_MAX ? QString::fromLatin1(Global_Provs_Info[province].abbr) : QString();
}

QString withoutBlanks(const QString& text)
{
    // Only spaces are removed: "123 456 789" becomes "123456789".
    QString out = text;
    out.remove(QLatin1Char(' '));
    return out;
}

// Our "Not answered|Yes|No" answers: Yes "1", No "2", unanswered leaves the item.
void setYesNo(FixedBarcodeItem& item, int answer)
{
    if (answer == 1 || answer == 2)
        item.SetValue(QString::number(answer));
}

QString softwareCode()
{
    // A published setting wins; when it is empty the configuration's software code is used.
    const QString published = CReturnSettings::value(QStringLiteral("SoftwareCode"));
    return published.isEmpty() ? QString(EfileSettings::config().getSoftwareCode()) : published;
}

// The field codes of a page and its end marker.
template <class Write>
void appendFieldCodes(CMemoryBlock& block, Write write)
{
    NetfileCodeMap codes;
    CString text;
    int count = 0;
    NetfileGenObjParamStru param;
    param.edition = 1;
    param.secondFlag = 2;
    param.output = &text;
    param.runningCount = &count;
    param.codes = &codes;
    // The callback writes through the pointers in param into text, count and codes. These locals
    // must outlive the call. The collected codes are then serialised and "-EOD" closes the page.
    write(param);
    WriteBarcodeFieldCodes(codes, block);
    block.Append("-EOD");
}

void blankPartners(SFDBarcodeFixedData& record)
{
    // Every partner slot is blanked, so slots not filled later stay as spaces and zeros.
    for (auto& p : record.partners) {
        p.name.SetValueRightPadding(static_cast<const char*>(nullptr), ' ');
        p.address.SetValueRightPadding(static_cast<const char*>(nullptr), ' ');
        p.zeros.SetAllCharsTo('0');
        p.share.SetAllCharsTo('0');
    }
}

// The identification block of a T776, T2125, T2121 or T2042 page from the
// class's page fields.
void fillStatementItems(SFDBarcodeFixedData& r, const CFieldForm& form, const SfdRecordWriter::PageFields& f,
                        bool codeAsIs)
{
    // A negative field id marks a field the page lacks, and it gives empty text.
    auto text = [&form](int id) { return id >= 0 ? form.GetText(id).trimmed() : QString(); };
    r.blanks.SetValueRightPadding(static_cast<const char*>(nullptr), ' ');
    // codeAsIs stores the code without zero padding; the other statements right-pad it with '0'.
    if (codeAsIs)
        r.formCode.SetValue(text(f.formCode));
    else
        r.formCode.SetValueRightPadding(text(f.formCode), '0');
    // The SIN is always read from field 3, with spaces removed and left-padded with zeros.
    r.sin.SetValueLeftPadding(withoutBlanks(form.GetText(3)), '0');
    r.identification.SetValueRightPadding(text(f.identification), ' ');
    r.address.SetValueRightPadding(text(f.address), ' ');
    r.postcode.SetValueRightPadding(f.postcode >= 0 ? GetRawPostcode(form.GetText(f.postcode)) : QString(), ' ');
    r.firstDate.SetValue(F::date(form.GetDate(f.firstDate)));
    r.secondDate.SetValue(F::date(form.GetDate(f.secondDate)));
    r.number.SetValueRightPadding(text(f.number), '0');
    r.percentage.SetValue(F::percentage(form.GetAmount(f.percentage)));
    if (f.text8 >= 0)
        r.text8.SetValueRightPadding(text(f.text8), ' ');
    // "2" when the page has no such field or the field is zero.
    r.yesNo.SetValue(f.yesNo >= 0 && form.GetInt(f.yesNo) ? "1" : "2");
    r.text15.SetValueRightPadding(text(f.text15), ' ');
    blankPartners(r);
    // At most three partner rows are written, stopping at the first missing row; with no partner
    // table the loop is skipped.
    for (int i = 0; i < 3 && f.partners >= 0; ++i) {
        const FieldValues* row = form.GetRow(f.partners, i);
        if (!row)
            break;
        r.partners[i].name.SetValueRightPadding(row->text(SfdRecordWriter::PartnerName).trimmed(), ' ');
        r.partners[i].address.SetValueRightPadding(row->text(SfdRecordWriter::PartnerAddress).trimmed(), ' ');
        r.partners[i].share.SetValue(F::share(row->amount(SfdRecordWriter::PartnerShare)));
    }
}

// One statement page: record, then the form's field codes.
void writeStatementPage(SFDBarcodeFixedData& record, const CFieldForm& form, CMemoryBlock& block)
{
    // The fixed record must come before the page's field codes.
    record.OutputToMemoryBlock(block);
    appendFieldCodes(block, [&form](NetfileGenObjParamStru& p) { form.WriteFreeData(1, p); });
}

void startRecord(SFDBarcodeFixedData& record, int page, const char* code)
{
    record.pageNumber.SetValue(F::pageNumber(page));
    record.pageCode.SetValue(code);
}

} // namespace

bool IndividualTaxData::IsT1BarcodeAllowed() const
{
    // Barcodes are refused when the return has no T1 of the expected class, when the SIN is blank,
    // all zeros, fails CheckSIN or begins with '0', or when the person is an emigrant or
    // immigrant.
    const auto* t1 = dynamic_cast<const T1*>(GetT1());
    if (!t1)
        return false;
    const QString sin = t1->GetText(T1::SIN);
    if (withoutBlanks(sin).isEmpty() || sin.compare(QLatin1String("000000000"), Qt::CaseInsensitive) == 0)
        return false;
    if (!CheckSIN(sin) || sin.startsWith(QLatin1Char('0')))
        return false;
    return !t1->IsEmmigrant() && !t1->IsImmigrant();
}

void IndividualTaxData::WriteT1BarcodePage(CMemoryBlock& block)
{
    if (!GetT1())
        return;
    // The record is filled and output before the field codes are appended.
    T1ReturnBarcodeFixedData record(softwareCode(), QString::fromLatin1(ApplicationText));
    FillT1BarcodeRecord(record);
    record.OutputToMemoryBlock(block);
    CTaxData_Form* t1 = GetT1();
    appendFieldCodes(block, [this, t1](NetfileGenObjParamStru& p) {
        GenerateT1NetfileData(1, p);
        const QString efileNumber = t1->GetText(T1::L_48900).trimmed();
        if (efileNumber.size() == 5)
            NETFILE_STRING_VALUE_Func(48900, 5, efileNumber.toUtf8().constData(), p);
    });
}

void IndividualTaxData::FillT1BarcodeRecord(T1ReturnBarcodeFixedData& r)
{
    const auto* t1 = dynamic_cast<const T1*>(GetT1());
    if (!t1)
        return;
    // The form number is copied only when that form exists in the return.
    if (const CTaxData_Form* rc71 = FindForm(53))
        r.rc71Number.SetValueLeftPadding(rc71->GetText(CTaxData_RC71::FORM_NUMBER).trimmed(), '0');
    r.sin.SetValueLeftPadding(withoutBlanks(t1->GetText(T1::SIN)), '0');
    r.birthDate.SetValue(GetDateStr(t1->GetDate(T1::BIRTH_DATE), 1));
    r.province.SetValue(provinceCode(province));
    r.provinceAgain.SetValue(provinceCode(province));
    // The stored index is shifted by one: a stored 0 is written as "1".
    r.maritalStatus.SetValue(QString::asprintf("%1d", t1->GetInt(T1::MARITAL_STATUS) + 1));
    if (HasSpouseInfo()) {
        // A stripped copy: the return itself is not changed by a save.
        r.spouseSin.SetValueLeftPadding(withoutBlanks(t1->GetText(T1::SPOUSE_SIN)), '0');
        r.spouseName.SetValueRightPadding(t1->GetText(T1::SPOUSE_FIRST_NAME).trimmed(), ' ');
    } else {
        r.spouseSin.SetAllCharsTo('0');
        r.spouseName.SetAllCharsTo(' ');
    }
    r.firstName.SetValueRightPadding(t1->GetText(T1::FIRST_NAME).trimmed(), ' ');
    r.lastName.SetValueRightPadding(t1->GetText(T1::LAST_NAME).trimmed(), ' ');
    r.blanks.SetAllCharsTo(' ');

    QString street = t1->GetText(T1::MAIL_STREET);
    const QString apt = t1->GetText(T1::MAIL_APT).trimmed();
    // With an apartment the street is trimmed and prefixed: apartment "4" and street " 12 Main St
    // " give "4-12 Main St".
    if (!apt.isEmpty()) {
        street = street.trimmed();
        street = street.isEmpty() ? apt : apt + QLatin1Char('-') + street;
    }
    // Each extra part is joined with one space after trailing spaces are cut. Continuing the
    // example, box "Box 7" and rural route "2" give "4-12 Main St Box 7 RR 2"; with an empty
    // street the part stands alone.
    const auto appendPart = [&street](const QString& part) {
        QString line = street;
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        street = line.isEmpty() ? part : line + QLatin1Char(' ') + part;
    };
    const QString second = t1->GetText(T1::MAIL_PO_BOX).trimmed();
    if (!second.isEmpty())
        appendPart(second);
    const QString rural = t1->GetText(T1::MAIL_RR).trimmed();
    if (!rural.isEmpty())
        appendPart(QStringLiteral("RR ") + rural);
    r.street.SetValueRightPadding(street, ' ');
    r.city.SetValueRightPadding(t1->GetText(T1::MAIL_CITY).trimmed(), ' ');
    const int mailProvince = t1->GetInt(T1::MAIL_PROVINCE);
    // A mailing province is written only for a domestic address with a province number 1 to 13;
    // otherwise the item is blanked.
    if (!t1->GetInt(T1::FOREIGN_ADDRESS) && mailProvince >= 1 && mailProvince <= 13)
        r.mailProvince.SetValue(provinceCode(mailProvince));
    else
        r.mailProvince.SetAllCharsTo(' ');
    r.postcode.SetValueRightPadding(GetRawPostcode(t1->GetText(T1::MAIL_POSTCODE)), ' ');
    r.email.SetValueRightPadding(t1->GetText(T1::EMAIL).trimmed(), ' ');
    if (t1->GetDate(T1::MOVE_DATE).isValid())
        r.moveDate.SetValue(GetDateStr(t1->GetDate(T1::MOVE_DATE), 1));
    setYesNo(r.homeSameAsMailing, t1->GetInt(T1::HOME_SAME_AS_MAILING));
    const QString phone = t1->GetText(T1::PHONE);
    // A blank phone number fills the item with zeros instead of passing empty text to the
    // formatter.
    if (phone.trimmed().isEmpty())
        r.phone.SetAllCharsTo('0');
    else
        r.phone.SetValue(GetRawPhoneStr(phone, true));
    r.language.SetValue(QString::asprintf("%1d", t1->GetInt(T1::LANGUAGE) + 1));
    // Spouse amounts are written only when a spouse can be claimed, otherwise zero-filled.
    if (t1->CanClaimSpouse()) {
        r.spouseNetIncome.SetValueLeftPadding(F::wholeAmount(t1->GetAmount(T1::SPOUSE_NET_INCOME)), '0');
        r.spouseUccb.SetValueLeftPadding(F::wholeAmount(t1->GetAmount(T1::SPOUSE_UCCB)), '0');
        r.spouseUccbRepayment.SetValueLeftPadding(F::wholeAmount(t1->GetAmount(T1::SPOUSE_UCCB_REPAY)), '0');
    } else {
        r.spouseNetIncome.SetAllCharsTo('0');
        r.spouseUccb.SetAllCharsTo('0');
        r.spouseUccbRepayment.SetAllCharsTo('0');
    }
    // The deceased items are set only when a death date is known; otherwise they keep the record's
    // initial content.
    if (t1->KnowDeceasedDate()) {
        r.deceased.SetValue("1");
        r.deathDate.SetValue(F::date(t1->GetDate(T1::DEATH_DATE)));
    }
    if (t1->IsBankrupt()) {
        r.bankrupt.SetValue("1");
        r.bankruptNetIncome.SetValueLeftPadding(F::atLeastOneAmount(t1->GetAmount(T1::POST_BANKRUPT_NET)), '0');
        // The adjusted net income is written only for province 3.
        if (province == 3)
            r.bankruptAdjustedNetIncome.SetValueLeftPadding(
                F::atLeastOneAmount(t1->GetAmount(T1::POST_BANKRUPT_ADJ_NET)), '0');
    }
    r.sfdPages.SetValue(F::pageNumber(CountSFDPages()));
    // The application text item is filled from the record's own appText.
    r.applicationText.SetValueRightPadding(r.appText, ' ');
    r.spouseSelfEmployed.SetValue(t1->CanClaimSpouse() && t1->GetInt(T1::SPOUSE_SELF_EMPLOYED) ? "1" : "0");
    setYesNo(r.citizen, t1->GetInt(T1::CITIZEN));
    const int elections = t1->GetInt(T1::ELECTIONS_CANADA);
    // Answer 1 gives "01", 2 gives "02", and anything else, including unanswered, gives "00".
    r.electionsCanada.SetValue(elections == 1 ? "01" : elections == 2 ? "02" : "00");

    // Neutral values come first, so only the branch below that matches the province changes them.
    r.provinceAnswer1.SetValue("0");
    r.provinceAnswer2.SetValue("0");
    r.provinceAnswer3.SetValue("0");
    r.firstNationCode.SetAllCharsTo('0');
    const int land = t1->GetInt(T1::ABORIGINAL_LAND);
    // This branch tests the main tax province, while the others test the province member.
    if (t1->getMainTaxProvince() == 13) {
        // The Yukon data: settlement land answered Yes.
        if (land == 1) {
            r.provinceAnswer1.SetValue("1");
            r.firstNationCode.SetValue(t1->GetText(T1::YT_SETTLEMENT_NUMBER));
            setYesNo(r.provinceAnswer4, t1->GetInt(T1::FIRST_NATION));
        } else if (land == 2) {
            r.provinceAnswer1.SetValue("2");
        }
    } else if (province == 7) {
        setYesNo(r.provinceAnswer2, t1->GetInt(T1::TLICHO_LAND));
        setYesNo(r.provinceAnswer3, t1->GetInt(T1::DELINE_LAND));
        if (t1->GetInt(T1::DELINE_LAND) == 1)
            setYesNo(r.provinceAnswer4, t1->GetInt(T1::FIRST_NATION));
    } else if (province == 5) {
        setYesNo(r.provinceAnswer1, land);
    }
    const int current = t1->GetInt(T1::PROV_CURRENT);
    // 0 means no current province, which is written as blanks.
    if (current != 0)
        r.residenceProvince.SetValue(provinceCode(current));
    else
        r.residenceProvince.SetAllCharsTo(' ');
    if (t1->GetInt(T1::INDIAN_ACT))
        r.indianActIndicator.SetValue("1");
    if (t1->GetInt(T1::MARITAL_CHANGED)) {
        QString mmdd;
        // The change date is written only when the marital status changed, in the form the item
        // takes.
        FormatQDate(mmdd, t1->GetDate(T1::MARITAL_CHANGE_DATE), 7);
        r.maritalChangeDate.SetValue(mmdd);
    }
    // The donor answer is written only when the T1 asks for it, and only as Yes or No.
    if (t1->isDonorInfoNeeded())
        setYesNo(r.donor, t1->GetInt(T1::ORGAN_DONOR));
}

int IndividualTaxData::CountBarcodeSFDPages() const
{
    const auto* t1 = dynamic_cast<const T1*>(GetT1());
    // A missing T1 or a bankrupt person gives no statement pages.
    if (!t1 || t1->IsBankrupt())
        return 0;
    int n = 0;
    for (const TaxFormEntry* entry : forms) {
        // Types 15 and 109 never count. Type 38 adds its own count of barcode forms. Any other
        // form adds one when IsSFDForm accepts it.
        if (entry->type == 15 || entry->type == 109)
            continue;
        if (entry->type == 38) {
            if (const auto* t5013 = dynamic_cast<const CTaxData_T5013*>(entry->object))
                n += t5013->GetCountOfBarcodeSFDForms();
        } else if (IsSFDForm(entry->type)) {
            ++n;
        }
    }
    // Each form of type 179 takes one page off, with a floor of 0. Example: 2 statement forms plus
    // a type 38 form with 3 make 5; one type 179 form leaves 4.
    n -= CountFormsOfType(179);
    return n < 0 ? 0 : n;
}

void IndividualTaxData::WriteT776BarcodePage(const TaxData_T776New& form, CMemoryBlock& block, int page)
{
    SFDBarcodeFixedData record;
    startRecord(record, page, "01");
    fillStatementItems(record, form, *SfdRecordWriter::pageFields(12), true);
    // The T776 page always uses indicator "0" and keeps its form code as entered.
    record.indicator.SetValue("0");
    writeStatementPage(record, form, block);
}

void IndividualTaxData::WriteT2125BarcodePage(int formType, const TaxData_T2125_New& form, CMemoryBlock& block,
                                              int page)
{
    SFDBarcodeFixedData record;
    // Code "03" only for type 125 with its business-or-professional choice set; every other case
    // uses "02".
    const bool professional = formType == 125 && form.GetInt(TaxData_T2125_New::BUSINESS_OR_PROFESSIONAL) != 0;
    startRecord(record, page, professional ? "03" : "02");
    const SfdRecordWriter::PageFields& f = *SfdRecordWriter::pageFields(125);
    fillStatementItems(record, form, f, false);
    record.indicator.SetValue("1");
    const double first = form.GetAmount(f.firstCount);
    // Counts above 0.5 are truncated: 12.7 is written as "12". Smaller values leave the item as it
    // was.
    if (first > 0.5)
        record.firstCount.SetValueRightPadding(QString::number(int(first)), ' ');
    record.longText1.SetValueRightPadding(form.GetText(f.longText1).trimmed(), ' ');
    record.longText2.SetValueRightPadding(form.GetText(f.longText2).trimmed(), ' ');
    const double second = form.GetAmount(f.secondCount);
    // Unlike the first count, this one is padded on the left.
    if (second > 0.5)
        record.secondCount.SetValueLeftPadding(QString::number(int(second)), ' ');
    writeStatementPage(record, form, block);
}

void IndividualTaxData::WriteT2121BarcodePage(const TaxData_T2121New& form, CMemoryBlock& block, int page)
{
    SFDBarcodeFixedData record;
    startRecord(record, page, "04");
    const SfdRecordWriter::PageFields& f = *SfdRecordWriter::pageFields(51);
    fillStatementItems(record, form, f, false);
    // The flag field selects "1" when set and "2" otherwise.
    record.indicator.SetValue(form.GetInt(f.firstFlag) ? "1" : "2");
    writeStatementPage(record, form, block);
}

void IndividualTaxData::WriteT2042BarcodePage(const TaxData_T2042New& form, CMemoryBlock& block, int page)
{
    SFDBarcodeFixedData record;
    startRecord(record, page, "05");
    const SfdRecordWriter::PageFields& f = *SfdRecordWriter::pageFields(21);
    fillStatementItems(record, form, f, false);
    record.indicator.SetValue(form.GetInt(f.firstFlag) ? "1" : "2");
    writeStatementPage(record, form, block);
}

void IndividualTaxData::FillSFDCommonItems(SFDBarcodeFixedData& r)
{
    // Fills every identification item with a neutral value, taking only the SIN from the T1.
    // Without a T1 the SIN becomes all zeros.
    r.blanks.SetAllCharsTo(' ');
    r.indicator.SetValue("0");
    r.formCode.SetAllCharsTo('0');
    const CTaxData_Form* t1 = GetT1();
    r.sin.SetValueLeftPadding(t1 ? withoutBlanks(t1->GetText(T1::SIN)) : QString(), '0');
    r.identification.SetAllCharsTo(' ');
    r.address.SetAllCharsTo(' ');
    r.postcode.SetAllCharsTo(' ');
    r.firstDate.SetAllCharsTo('0');
    r.secondDate.SetAllCharsTo('0');
    r.number.SetAllCharsTo('0');
    r.percentage.SetAllCharsTo('0');
    r.text8.SetAllCharsTo(' ');
    r.yesNo.SetValue("0");
    r.text15.SetAllCharsTo(' ');
    blankPartners(r);
}

void IndividualTaxData::WriteT777BarcodePage(const TaxData_T777New& form, CMemoryBlock& block, int page)
{
    SFDBarcodeFixedData record;
    startRecord(record, page, "07");
    FillSFDCommonItems(record);
    writeStatementPage(record, form, block);
}

void IndividualTaxData::WriteTL2BarcodePage(const TaxData_TL2_New& form, CMemoryBlock& block, int page)
{
    SFDBarcodeFixedData record;
    startRecord(record, page, "08");
    FillSFDCommonItems(record);
    writeStatementPage(record, form, block);
}

void IndividualTaxData::WriteT2091BarcodePage(const TaxData_T2091& form, CMemoryBlock& block, int page)
{
    SFDBarcodeFixedData record;
    // Type 160 gets "12" and every other type "11".
    startRecord(record, page, form.getFormType() == 160 ? "12" : "11");
    FillSFDCommonItems(record);
    writeStatementPage(record, form, block);
}

void IndividualTaxData::WriteT5013BarcodePages(const CTaxData_T5013& form, QList<QByteArray>& pages, int& counter)
{
    // Indexed by barcode kind. Kind 5 and negative kinds are skipped below, and kinds above 6
    // leave the page code unset.
    static const char* const codes[] = {"01", "03", "02", "02", "05", nullptr, "04"};
    for (int group = 1; group <= 4; ++group) {
        const int kind = form.GetBarcodeKind(group);
        if (kind == 5 || kind < 0)
            continue;
        const FieldValues* row = form.GetRow(CTaxData_T5013::SECTIONS, group - 1);
        if (!row)
            continue;
        // counter is shared with the caller and grows only for written pages. Example: entering at
        // 2 with groups 1 and 3 written gives pages 3 and 4.
        ++counter;
        // Each section gets its own block, appended to pages as one byte array.
        CMemoryBlock block;
        block.Init();
        SFDBarcodeFixedData r;
        r.pageNumber.SetValue(F::pageNumber(counter));
        if (kind <= 6 && codes[kind])
            r.pageCode.SetValue(codes[kind]);
        r.blanks.SetAllCharsTo(' ');
        r.indicator.SetValue(row->flag(CTaxData_T5013::SEC_FIRST_FLAG) ? "1" : "2");
        r.formCode.SetValueRightPadding(row->text(CTaxData_T5013::SEC_CODE).trimmed(), '0');
        r.sin.SetValueLeftPadding(withoutBlanks(form.GetText(CTaxData_T5013::SIN)), '0');
        r.identification.SetValueRightPadding(row->text(CTaxData_T5013::SEC_NAME).trimmed(), ' ');
        r.address.SetValueRightPadding(row->text(CTaxData_T5013::SEC_ADDRESS).trimmed(), ' ');
        r.postcode.SetValueRightPadding(GetRawPostcode(row->text(CTaxData_T5013::SEC_POSTCODE)), ' ');
        r.firstDate.SetValue(F::date(row->date(CTaxData_T5013::SEC_START)));
        r.secondDate.SetValue(F::date(row->date(CTaxData_T5013::SEC_END)));
        r.number.SetValueRightPadding(row->text(CTaxData_T5013::SEC_NUMBER).trimmed(), '0');
        r.percentage.SetValue(F::percentage(row->amount(CTaxData_T5013::SEC_PERCENT)));
        r.text8.SetValueRightPadding(row->text(CTaxData_T5013::SEC_SHELTER).trimmed(), ' ');
        r.yesNo.SetValue(row->flag(CTaxData_T5013::SEC_YES_NO) ? "1" : "2");
        r.text15.SetValueRightPadding(row->text(CTaxData_T5013::SEC_PARTNERSHIP_ID).trimmed(), ' ');
        blankPartners(r);
        r.OutputToMemoryBlock(block);
        // The group number restricts the free data to this section.
        appendFieldCodes(block, [&form, group](NetfileGenObjParamStru& p) { form.WriteFreeData(1, group, p); });
        pages.append(block.bytes());
    }
}
