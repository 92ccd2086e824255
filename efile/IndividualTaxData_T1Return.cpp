// The t1:T1Return document of one person: part 1 from the templates, the
// EFILE deceased and bankruptcy parts, the field codes, the financial
// statement records and the closing part.
#include "EfileAmounts.h"
#include "EfileSettings.h"

#include <CT1AppConfig.h>
#include <FamilyTaxData.h>
#include <IndividualTaxData.h>
#include <NetfileGenObjParamStru.h>
#include <TaxData_T1New.h>
#include <TemplateFiller.h>
#include <TypeTables.h>
#include <VelkorUtils.h>
#include <XmlTextWriters.h>

namespace {

using T1 = TaxData_T1New;

// Our "Not answered|Yes|No" answers: Yes "1", No "2", unanswered no key.
void putYesNo(CStringKeyMap& keys, const char* key, int answer)
{
    // Only 1 and 2 are written; 0 or any other value leaves the key out, so the template omits
    // that element.
    if (answer == 1 || answer == 2)
        keys[key] = QString::number(answer);
}

QString digitsOnly(const QString& text)
{
    // Keeps only digit characters, so "123 456-789" becomes "123456789"; it is used for both SINs.
    QString out;
    for (const QChar c : text)
        if (c.isDigit())
            out += c;
    return out;
}

QString dateText(const QDate& d)
{
    // Every date in the document goes through GetDateStr with style 2, so they all share one
    // format.
    return GetDateStr(d, 2);
}

QString provinceCode(int province)
{
    // Maps a province index to its abbreviation in Global_Provs_Info; 0, a negative value or a
    // value above PROV_MAX gives an empty string.
    return province >= 1 && province <= PROV_MAX ? QString::fromLatin1(Global_Provs_Info[province].abbr) : QString();
}

void putProvinceAnswers(CStringKeyMap& keys, int mainProvince, const CTaxData_Form& t1)
{
    // Each case writes only the answers that its province asks for; any other province adds no
    // keys.
    switch (mainProvince) {
    case 13: {
        const int land = t1.GetInt(T1::ABORIGINAL_LAND);
        // Answer 1 adds the settlement number and the first-nation question, answer 2 adds only
        // the residence key, and any other value adds nothing.
        if (land == 1) {
            keys["AborLandResidence"] = "1";
            keys["ytfirstnation"] = t1.GetText(T1::YT_SETTLEMENT_NUMBER).trimmed();
            putYesNo(keys, "firstnationIDInd", t1.GetInt(T1::FIRST_NATION));
        } else if (land == 2) {
            keys["AborLandResidence"] = "2";
        }
        break;
    }
    case 7:
        putYesNo(keys, "tlicho", t1.GetInt(T1::TLICHO_LAND));
        putYesNo(keys, "deline", t1.GetInt(T1::DELINE_LAND));
        // The first-nation question is asked only when the DELINE answer is Yes.
        if (t1.GetInt(T1::DELINE_LAND) == 1)
            putYesNo(keys, "firstnationIDInd", t1.GetInt(T1::FIRST_NATION));
        break;
    case 5:
        putYesNo(keys, "AborLandResidence", t1.GetInt(T1::ABORIGINAL_LAND));
        break;
    default:
        break;
    }
}

} // namespace

void FamilyTaxData::GenerateT1ReturnXML(QString& output, int edition)
{
    // Only the low byte of edition is passed on, so 0x101 becomes 1.
    if (IndividualTaxData* person = GetCurrentPerson())
        person->GenerateT1ReturnXML(output, static_cast<unsigned char>(edition & 0xff));
}

void IndividualTaxData::GenerateT1ReturnXML(QString& output, unsigned char edition)
{
    const auto* t1 = dynamic_cast<const T1*>(GetT1());
    if (!t1)
        return;
    // count is passed through every writer and reaches the code generators as block.runningCount.
    int count = 0;
    WriteT1ReturnPart1(output, edition, count);
    // Bit 0 of edition selects the EFILE form; the deceased and bankruptcy parts are written only
    // for it, after part 1 and before the codes.
    if (edition & 1) {
        if (t1->IsDeceasedForEfileReporting())
            WriteDeceasedPart(output, edition, count);
        if (t1->IsBankrupt())
            WriteBankruptcyPart(output, edition, count);
    }

    // The generators write into codes through block rather than into output; the collected text is
    // appended after all of them, so it sits between part 1 and the end part.
    CString codes;
    NetfileCodeMap codeMap;
    NetfileGenObjParamStru block;
    block.edition = edition;
    block.secondFlag = 0;
    block.output = &codes;
    block.runningCount = &count;
    block.codes = &codeMap;
    GenerateT1NetfileData(edition, block);
    // Financial statement data is skipped for a bankrupt filer, but the T2091 data is written in
    // either case.
    if (!t1->IsBankrupt())
        WriteSelectedFinancialData(edition, block);
    WriteT2091FinancialData(edition, block);
    output += codes;
    WriteT1ReturnEndPart(output, edition, count);
}

void IndividualTaxData::WriteT1ReturnPart1(QString& output, unsigned char edition, int& count)
{
    Q_UNUSED(count);
    const auto* t1 = dynamic_cast<const T1*>(GetT1());
    if (!t1)
        return;
    // efile chooses the template, the software date, the software code, and whether a foreign
    // mailing address is written.
    const bool efile = edition & 1;
    const CT1AppConfig& cfg = EfileSettings::config();
    const bool refile = t1->GetInt(T1::REFILE) != 0;
    CStringKeyMap keys;

    const bool downloaded = t1->GetInt(T1::DOWNLOADED_DATA) != 0;
    keys["AFRFlag"] = downloaded ? "1" : "0";
    if (downloaded)
        keys["AFRDate"] = dateText(t1->GetDate(T1::DOWNLOAD_DATE));
    keys["swrevdate"] = efile ? cfg.EfileSoftwareDate : cfg.NetfileSoftwareDate;
    // The suffix marks both the route and the amendment: "R" or "F" for EFILE and "S" or "G" for
    // NETFILE, depending on whether REFILE is set.
    keys["swcode"] = efile ? cfg.getSoftwareCode() + QLatin1String(refile ? "R" : "F")
                           : cfg.NetfileSoftwareCode + QLatin1String(refile ? "S" : "G");
    if (refile)
        keys["amended"] = "1";
    if (t1->GetInt(T1::MULTI_YEAR))
        keys["multiyear"] = "1";
    keys["sin"] = digitsOnly(t1->GetText(T1::SIN));
    keys["taxyear"] = "2025";
    keys["bdate"] = dateText(t1->GetDate(T1::BIRTH_DATE));
    // The stored status is zero-based while the document's codes start at 1, so a stored 0 becomes
    // "1".
    keys["marital"] = QString::number(t1->GetInt(T1::MARITAL_STATUS) + 1);
    const bool maritalChanged = t1->GetInt(T1::MARITAL_CHANGED) != 0;
    // Unlike putYesNo answers, this key is always written: "1" when the status changed and "2"
    // otherwise; the change date is added only with "1".
    keys["maritalchg"] = maritalChanged ? "1" : "2";
    if (maritalChanged)
        keys["maritalchgdate"] = dateText(t1->GetDate(T1::MARITAL_CHANGE_DATE));
    keys["spouseselfemp"] = t1->HasSpouse() && t1->GetInt(T1::SPOUSE_SELF_EMPLOYED) ? "1" : "0";
    keys["taxprov"] = provinceCode(t1->GetInt(T1::PROV_RESIDENCE));
    // The current province is written only when a positive value is stored; 0 leaves resprov out.
    if (t1->GetInt(T1::PROV_CURRENT) > 0)
        keys["resprov"] = provinceCode(t1->GetInt(T1::PROV_CURRENT));
    putProvinceAnswers(keys, province, *t1);

    // A first-time filer gets empty name keys and no namechanged key.
    if (t1->GetInt(T1::FIRST_TIME_FILER)) {
        keys["firstname"] = "";
        keys["lastname"] = "";
    } else {
        QString sin, first, second, last, further;
        QDate birth;
        double balance = 0.0;
        GetTaxpayerIdentity(sin, first, second, last, further, birth, balance);
        // An empty given name from GetTaxpayerIdentity is replaced by "X" so the element is never
        // empty; the last name is read from the T1 field instead.
        keys["firstname"] = first.isEmpty() ? QStringLiteral("X") : first;
        keys["lastname"] = t1->GetText(T1::LAST_NAME).trimmed();
        if (!t1->GetInt(T1::NAME_CHANGED))
            keys["namechanged"] = "2";
    }

    // The first matching case wins: factual resident, then immigrant, then emigrant, and "1"
    // otherwise.
    if (t1->GetInt(T1::FACTUAL_RESIDENT))
        keys["ResiType"] = "2";
    else if (t1->IsImmigrant())
        keys["ResiType"] = "4";
    else if (t1->IsEmmigrant())
        keys["ResiType"] = "5";
    else
        keys["ResiType"] = "1";

    const bool foreign = t1->GetInt(T1::FOREIGN_ADDRESS) != 0;
    keys["FrgnMailAddr"] = foreign ? "1" : "2";
    // A NETFILE return with a foreign address gets no mailing address block, while EFILE always
    // gets one.
    if (efile || !foreign) {
        QString address;
        WriteMailingAddressXML(address);
        keys["mailing_address_block"] = address;
    }
    const QDate moved = t1->GetDate(T1::MOVE_DATE);
    // The move date is written only when it is valid and falls in one of the two years checked
    // here.
    if (moved.isValid() && (moved.year() == 2025 || moved.year() == 2026))
        keys["dateofmove"] = dateText(moved);
    if (t1->IsImmigrant())
        keys["EntryDate"] = dateText(t1->GetDate(T1::ENTRY_DATE));
    if (t1->IsEmmigrant())
        keys["DepartDate"] = dateText(t1->GetDate(T1::DEPARTURE_DATE));

    const QString phone = t1->GetText(T1::PHONE);
    if (ChkPhoneStrHasSomething(phone)) {
        // The raw digits are split into the first three for the area code and the next seven for
        // the number, so "4161234567" gives "416" and "1234567".
        const QString digits = GetRawPhoneStr(phone, true);
        keys["areacode"] = digits.left(3);
        keys["phone"] = digits.mid(3, 7);
    }
    const QString email = t1->GetText(T1::EMAIL);
    if (!email.trimmed().isEmpty())
        keys["email"] = email;
    // The language is zero-based and is shifted by one, like the marital status.
    keys["language"] = QString::number(t1->GetInt(T1::LANGUAGE) + 1);
    if (HasSpouseInfo()) {
        QString spouseXml;
        WriteSpouseXML(spouseXml);
        keys["tpTaxpayerSpouseData_block"] = spouseXml;
    }
    const int citizen = t1->GetInt(T1::CITIZEN);
    putYesNo(keys, "citizen", citizen);
    // The Elections Canada answer is read only for a citizen: 1 becomes "01", 2 becomes "02", and
    // other values are left out.
    if (citizen == 1) {
        const int elections = t1->GetInt(T1::ELECTIONS_CANADA);
        if (elections == 1 || elections == 2)
            keys["elecanauth"] = elections == 1 ? "01" : "02";
    }
    // The presence of form 171 alone decides this flag.
    keys["isIndian"] = HasForm(171) ? "1" : "0";
    if (t1->isDonorInfoNeeded())
        putYesNo(keys, "Donor", t1->GetInt(T1::ORGAN_DONOR));

    CString filled;
    // The template is expanded into a separate string and then appended, so output keeps its
    // earlier text.
    processTemplatePartInString(filled, efile ? QStringLiteral(":/net/net/epart1.xmt") : QStringLiteral(":/net/net/npart1.xmt"),
                                keys, 64);
    output += filled;
}

void IndividualTaxData::WriteDeceasedPart(QString& output, unsigned char edition, int& count)
{
    Q_UNUSED(edition);
    Q_UNUSED(count);
    const CTaxData_Form* t1 = GetT1();
    if (!t1)
        return;
    CStringKeyMap keys;
    // The death date is always written, while taxbnfry is added only when that field is set.
    keys["date"] = dateText(t1->GetDate(T1::DEATH_DATE));
    if (t1->GetInt(T1::TAX_DECEASED_BENEFICIARY))
        keys["taxbnfry"] = "1";
    processTemplatePart(output, QStringLiteral(":/net/net/epartdec.xmt"), keys, 1);
}

void IndividualTaxData::WriteBankruptcyPart(QString& output, unsigned char edition, int& count)
{
    Q_UNUSED(edition);
    Q_UNUSED(count);
    const CTaxData_Form* t1 = GetT1();
    if (!t1)
        return;
    CStringKeyMap keys;
    // Each amount goes through EfileAmounts::atLeastOne before it is written as a number.
    keys["netinc"] = QString::number(EfileAmounts::atLeastOne(t1->GetAmount(T1::POST_BANKRUPT_NET)));
    keys["adjnetinc"] = QString::number(EfileAmounts::atLeastOne(t1->GetAmount(T1::POST_BANKRUPT_ADJ_NET)));
    processTemplatePart(output, QStringLiteral(":/net/net/epartbnk.xmt"), keys, 1);
}

void IndividualTaxData::WriteMailingAddressXML(QString& output)
{
    const auto* t1 = dynamic_cast<const T1*>(GetT1());
    if (!t1)
        return;
    QString inner;
    const QString careOf = t1->GetText(T1::MAIL_CARE_OF);
    // The care-of line is written only when it holds non-blank text.
    if (!careOf.trimmed().isEmpty())
        writeXMLString(inner, "comm:AddressCareOfLineText", careOf, 26);
    // The same street text is used for both the foreign and the Canadian block.
    const QString street = t1->GetFullAddressWithoutPostcode(10);
    if (t1->GetInt(T1::FOREIGN_ADDRESS)) {
        writeXMLOpenTagString(inner, "comm:NonCanadianMailingAddress");
        writeXMLString(inner, "comm:AddressStreetText", street, 60);
        writeXMLString(inner, "comm:GlobalAddressMunicipalityName", t1->GetText(T1::MAIL_CITY), 50);
        const QString country = t1->GetText(T1::MAIL_COUNTRY).trimmed();
        // The state and ZIP code are added only when the country text is "USA", compared without
        // regard to case; the country code is written for every foreign address.
        if (country.compare(QLatin1String("USA"), Qt::CaseInsensitive) == 0) {
            writeXMLString(inner, "comm:StateCode", t1->GetText(T1::US_STATE).trimmed());
            writeXMLOpenTagString(inner, "comm:USZipCode");
            writeXMLString(inner, "comm:ZipCode", t1->GetText(T1::US_ZIP).trimmed());
            writeXMLCloseTagString(inner, "comm:USZipCode");
        }
        writeXMLString(inner, "comm:CountryCode", country);
        writeXMLCloseTagString(inner, "comm:NonCanadianMailingAddress");
    } else {
        writeXMLOpenTagString(inner, "comm:CanadianMailingAddress");
        writeXMLString(inner, "comm:AddressStreetText", street, 60);
        writeXMLString(inner, "comm:AddressMunicipalityName", t1->GetText(T1::MAIL_CITY), 50);
        writeXMLString(inner, "comm:AddressProvinceCode", provinceCode(t1->GetInt(T1::MAIL_PROVINCE)));
        writeXMLString(inner, "comm:AddressPostalCode", GetRawPostcode(t1->GetText(T1::MAIL_POSTCODE)));
        writeXMLCloseTagString(inner, "comm:CanadianMailingAddress");
    }
    const int same = t1->GetInt(T1::HOME_SAME_AS_MAILING);
    // The home-address indicator is written only for 1 or 2.
    if (same == 1 || same == 2)
        writeXMLString(inner, "tp:HomeAddressSameAsMailingAddressIndicator", QString::number(same));
    // The inner elements are built first, so the wrapping tag encloses all of them.
    writeXMLOpenTagString(output, "tp:TaxpayerMailingAddress");
    output += inner;
    writeXMLCloseTagString(output, "tp:TaxpayerMailingAddress");
}

void IndividualTaxData::WriteSpouseXML(QString& output)
{
    const CTaxData_Form* t1 = GetT1();
    if (!t1)
        return;
    writeXMLString(output, "tp:SpouseSocialInsuranceNumber", digitsOnly(t1->GetText(T1::SPOUSE_SIN)));
    writeXMLString(output, "tp:SpouseGivenName", t1->GetText(T1::SPOUSE_FIRST_NAME).trimmed(), 4);
    // Net income is rounded with roundHalfAway and written only when positive; the UCCB amounts
    // below are truncated by int and written when non-zero, negative values included.
    const int net = EfileAmounts::roundHalfAway(t1->GetAmount(T1::SPOUSE_NET_INCOME));
    if (net > 0)
        output += QStringLiteral("<tp:SpouseNetIncomeAmount>%1</tp:SpouseNetIncomeAmount>").arg(net);
    const int uccb = int(t1->GetAmount(T1::SPOUSE_UCCB));
    if (uccb != 0)
        output += QStringLiteral("<tp:SpouseUniversalChildCareBenefitAmount>%1</tp:SpouseUniversalChildCareBenefitAmount>")
                      .arg(uccb);
    const int repay = int(t1->GetAmount(T1::SPOUSE_UCCB_REPAY));
    if (repay != 0)
        output += QStringLiteral(
                      "<tp:SpouseUniversalChildCareRepaymentAmount>%1</tp:SpouseUniversalChildCareRepaymentAmount>")
                      .arg(repay);
}

void IndividualTaxData::WriteT1ReturnEndPart(QString& output, unsigned char edition, int& count)
{
    Q_UNUSED(count);
    // Bit 0 of edition picks the EFILE or NETFILE closing template, which is filled with no keys.
    processTemplatePart(output, (edition & 1) ? QStringLiteral(":/net/net/epartend.xmt")
                                              : QStringLiteral(":/net/net/npartend.xmt"),
                        CStringKeyMap(), 1);
}
