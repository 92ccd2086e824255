// The field codes of a person's return (the forms' own and those worked out
// from the T1) and the financial-statement records that follow them.
#include <CFloatField.h>
#include <CNetfileGenObj.h>
#include <CTaxData_T5013.h>
#include <IndividualTaxData.h>
#include <NetfileGenObjParamStru.h>
#include <TaxData_Sch6.h>
#include <TaxData_T1New.h>
#include <TaxFormEntry.h>
#include <XmlTextWriters.h>

#include <cmath>

namespace {

using T1 = TaxData_T1New;

// Treats an amount as entered once its magnitude reaches 0.009, so a residue under a cent counts
// as empty whether it is positive or negative. For example, -0.01 is present and 0.005 is not.
bool present(double v)
{
    return std::fabs(v) >= 0.009;
}

// True only from just above 0.99999999 upward. Both 0.99999999 and 0.5 fail, while 1.00 passes,
// and any negative amount fails.
bool atLeastADollar(double v)
{
    return v > 0.99999999;
}

// The at-least-one writer on a line of the T1.
void lineAtLeastOne(int code, const CTaxData_Form& t1, int line, NetfileGenObjParamStru& block)
{
    // The amount is wrapped in a float field because the if-zero-then-one writer takes a field
    // rather than a bare double.
    CFloatField field;
    field.SetValue(t1.GetAmount(line));
    NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(code, field, block);
}

const int incomeCodes[] = {10100, 10400, 11300, 11400, 11500, 11600, 11700, 11900, 12000, 12100, 12200, 12500,
                           12600, 12700, 12800, 12900, 13000, 13010, 13500, 13700, 13900, 14100, 14300, 14700};
// These codes are looked up only when the T1 has no spouse. Finding any of them sends 55220.
const int noSpouseCodes[] = {30300, 52300, 52630, 52670, 53680, 55370, 55380, 58120, 60900, 61580, 61880, 61970, 9918};
// These codes are also checked only in the no-spouse branch. Any of them sends 57730.
const int dependantCodes[] = {32600, 58640, 68020};
// These codes are checked only when the T1 has a spouse. Any of them sends 55290.
const int spouseCodes[] = {30400, 58160};

// The count comes from the array's type, so a caller passes a bare array and the length cannot
// drift from the list.
template <size_t N>
bool holdsAny(const NetfileCodeMap& map, const int (&codes)[N])
{
    return IndividualTaxData::SetContainsAny(map, codes, int(N));
}

} // namespace

// Runs in four steps. It first walks every form so their own codes land in the shared map, then
// derives further codes from the T1. Many of those are gated on which codes the forms already
// wrote or on which forms exist, so the walk must come first.
void IndividualTaxData::GenerateT1NetfileData(unsigned char edition, NetfileGenObjParamStru& block)
{
    // Without a caller map, this local map is borrowed for the call. It is detached on both return
    // paths, so block never keeps a pointer to a dead stack object.
    NetfileCodeMap ownMap;
    if (!block.codes)
        block.codes = &ownMap;
    const NetfileCodeMap& map = *block.codes;

    // Every later holdsAny and contains call reads only codes written during this walk, so it must
    // stay ahead of them.
    CNetfileGenObj visitor;
    EnumForms(visitor, &block);

    CTaxData_Form* t1 = GetT1();
    auto* t1New = dynamic_cast<T1*>(t1);
    // A T1 that is not a TaxData_T1New, or no T1 at all, ends the call after the walk, and the
    // forms' own codes are the only ones sent.
    if (!t1New) {
        if (block.codes == &ownMap)
            block.codes = nullptr;
        return;
    }
    const bool has150 = HasForm(150);
    const bool has148 = HasForm(148);
    // Reset to -1 on every run and raised to 8 only when the Schedule 8 codes below go out.
    t1->SetInt(T1::SCH8_CODES_SENT, -1);

    // Schedule 8 employment codes.
    const double e1 = t1->GetAmount(T1::L_10100);
    const double e2 = t1->GetAmount(T1::L_10400);
    if ((e1 >= 0.009 || e2 >= 0.009) && !has150 && !has148) {
        if (t1->GetInt(T1::PENSION_ELECTION_KIND) != 0) {
            NETFILE_DOLLAR_VALUE_Func(50329, 1, block);
            NETFILE_DOLLAR_VALUE_Func(50330, 1, block);
        }
        t1->SetInt(T1::SCH8_CODES_SENT, 8);
        NETFILE_DOLLAR_VALUE_Func(50340, 1, block);
        NETFILE_DOLLAR_VALUE_Func(50339, 1, block);
    }

    // Gross and net lines of each kind of self-employment income.
    struct Pair {
        bool (IndividualTaxData::*has)() const;
        int gross;
        int net;
    };
    // Each entry pairs a has-income test with its gross and net T1 lines. Member pointers let one
    // loop cover all six kinds in the listed order.
    static const Pair pairs[] = {
        {&IndividualTaxData::HasRentalIncome, T1::L_12599, T1::L_12600},
        {&IndividualTaxData::HasBusinessIncome, T1::L_13499, T1::L_13500},
        {&IndividualTaxData::HasFishingIncome, T1::L_14299, T1::L_14300},
        {&IndividualTaxData::HasFarmingIncome, T1::L_14099, T1::L_14100},
        {&IndividualTaxData::HasCommissionIncome, T1::L_13899, T1::L_13900},
        {&IndividualTaxData::HasProfessionalIncome, T1::L_13699, T1::L_13700},
    };
    for (const Pair& p : pairs) {
        // For each kind the return has, both the gross and the net line go through the
        // at-least-one writer as a pair.
        if ((this->*p.has)()) {
            lineAtLeastOne(p.gross, *t1, p.gross, block);
            lineAtLeastOne(p.net, *t1, p.net, block);
        }
    }

    // No income at all.
    if (!present(t1->GetAmount(T1::L_15000)) && !holdsAny(map, incomeCodes))
        NETFILE_NUMERIC_VALUE_Func(9915, 1, block);

    // Remembers whether the no-spouse branch sent 55220, so the Schedule 6 test below does not
    // send it a second time.
    bool wrote55220 = false;
    if (t1New->HasSpouse()) {
        if (holdsAny(map, spouseCodes))
            NETFILE_NUMERIC_VALUE_Func(55290, 1, block);
    } else {
        // Either the T1's self-employed flag or any no-spouse code is enough to send 55220.
        if (t1->GetInt(T1::SPOUSE_SELF_EMPLOYED) || holdsAny(map, noSpouseCodes)) {
            NETFILE_NUMERIC_VALUE_Func(55220, 1, block);
            wrote55220 = true;
        }
        if (holdsAny(map, dependantCodes))
            NETFILE_NUMERIC_VALUE_Func(57730, 1, block);
    }

    // Skipped when a form already wrote 12700, so the code is never sent twice.
    if (present(t1->GetAmount(T1::L_12700)) && !map.contains(12700))
        lineAtLeastOne(12700, *t1, T1::L_12700, block);

    // Form 119 must be a TaxData_Sch6. A null result or another class skips this test and also the
    // option branch of the benefit adjustment below.
    const auto* sch6 = dynamic_cast<const TaxData_Sch6*>(FindForm(119));
    if (!wrote55220 && sch6 && sch6->isFirstPartInNetfile() && t1->GetInt(T1::MARITAL_STATUS) == 2
        && sch6->GetInt(TaxData_Sch6::ANSWER_1) == 0)
        NETFILE_NUMERIC_VALUE_Func(55220, 1, block);

    // The couple's Canada workers benefit adjustment.
    const double p = t1->GetAmount(T1::CWB_ADJUSTMENT);
    const double q = t1->GetAmount(T1::SPOUSE_CWB_ADJUSTMENT);
    const double s = p + q;
    // Traced cases: p=0, q=50 sends 50, and p=0, q=0 sends nothing. p=30, q=20 sends 1 when the
    // CWB option and the spouse answer are both set, and 50 otherwise.
    if (!present(p)) {
        if (present(q))
            NETFILE_DOLLAR_VALUE_Func(55320, s, block);
    } else if (sch6 && t1->GetInt(T1::CWB_OPTION) && sch6->GetInt(TaxData_Sch6::SPOUSE_ANSWER)) {
        NETFILE_DOLLAR_VALUE_Func(55320, 1, block);
    } else {
        NETFILE_DOLLAR_VALUE_Func(55320, s, block);
    }

    // Needs form 13 and a T778 income of at least 0.009. The amount comes from
    // GetT778IncomeAdjustment, not from a T1 line.
    if (HasForm(13) && t1->GetAmount(T1::INCOME_FOR_T778) >= 0.009)
        NETFILE_DOLLAR_VALUE_Func(55300, GetT778IncomeAdjustment(), block);

    // The T1 supplies 67650 only when form 55 is absent.
    if (!HasForm(55))
        NETFILE_DOLLAR_VALUE_Func(67650, t1->GetAmount(T1::SUPPORT_67650), block);

    if (!HasForm(31)) {
        const double l22100 = t1->GetAmount(T1::L_22100);
        const double l22900 = t1->GetAmount(T1::L_22900);
        NETFILE_DOLLAR_VALUE_Func(67830, t1->GetAmount(T1::SUPPORT_67830), block);
        if (atLeastADollar(l22100))
            NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(67924, t1->GetAmount(T1::SUPPORT_67924), block);
        if (atLeastADollar(l22900))
            NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(67926, t1->GetAmount(T1::SUPPORT_67926), block);
        // k turns true once any of the five lines reaches 0.009. The || short-circuits, so lines
        // after the first hit are not read.
        bool k = false;
        for (int line : {T1::L_22400, T1::L_25100, T1::L_23200, T1::L_25300, T1::L_25400})
            k = k || t1->GetAmount(line) >= 0.009;
        auto writer = atLeastADollar(l22100) || k ? NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func : NETFILE_DOLLAR_VALUE_Func;
        writer(67820, t1->GetAmount(T1::SUPPORT_67820), block);
        writer(67860, t1->GetAmount(T1::SUPPORT_67860), block);
        (atLeastADollar(l22100) ? NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func
                                : NETFILE_DOLLAR_VALUE_Func)(67840, t1->GetAmount(T1::SUPPORT_67840), block);
        // 67910 goes out as the sum of its two T1 amounts in one value.
        NETFILE_DOLLAR_VALUE_Func(67910, t1->GetAmount(T1::SUPPORT_67910) + t1->GetAmount(T1::SUPPORT_67910_OTHER),
                                  block);
    }

    // The T1 supplies these three codes only when form 32 is absent.
    if (!HasForm(32)) {
        NETFILE_DOLLAR_VALUE_Func(68080, t1->GetAmount(T1::SUPPORT_68080), block);
        NETFILE_DOLLAR_VALUE_Func(68100, t1->GetAmount(T1::SUPPORT_68100), block);
        NETFILE_DOLLAR_VALUE_Func(68110, t1->GetAmount(T1::SUPPORT_68110), block);
    }

    const double farm = t1->GetAmount(T1::L_14100);
    if (HasFarmingIncome() && t1->GetInt(T1::FARM_LOSS_CLAIM) && farm < 0)
        NETFILE_DOLLAR_VALUE_Func(54950, std::fabs(std::trunc(farm)), block);

    // Edition bit 2 suppresses 49000. Otherwise the value is 3 when form 53 exists, else 2 when
    // the T1 line holds 2, else 1.
    if (!(edition & 2)) {
        const int value = HasForm(53) ? 3 : t1->GetInt(T1::L_49000) == 2 ? 2 : 1;
        NETFILE_NUMERIC_VALUE_Func(49000, value, block);
    }
    if (block.codes == &ownMap)
        block.codes = nullptr;
}

namespace {
// One record: the element around what the form (or T5013 part) writes.
template <class Write>
void writeSfdElement(NetfileGenObjParamStru& block, Write write)
{
    // The wrapper tags are written only when there is an output string and secondFlag is zero. The
    // inner write runs in every case.
    if (block.output && block.secondFlag == 0)
        block.output->append(QStringLiteral("<sfd:SelectedFinancialData>"));
    write();
    if (block.output && block.secondFlag == 0)
        block.output->append(QStringLiteral("</sfd:SelectedFinancialData>"));
}
} // namespace

// Returns the number of records written, or 0 at once when there are no SFD pages.
int IndividualTaxData::WriteSelectedFinancialData(unsigned char edition, NetfileGenObjParamStru& block)
{
    Q_UNUSED(edition);
    if (CountSFDPages() <= 0)
        return 0;
    const CTaxData_Form* t1 = GetT1();
    const bool employmentExpenses = t1 && t1->GetAmount(T1::L_22900) >= 0.009;
    // Form types in output order. Within a type, forms follow their order in forms.
    static const int order[] = {131, 125, 12, 51, 21, 15, 38, 59, 92};

    // The records are written first: the count before them is the number written.
    CString records;
    // Output is redirected into a local buffer because the record count is known only after the
    // loop and must precede the records. The caller's target is restored once the loop ends.
    CString* const target = block.output;
    block.output = &records;
    int written = 0;
    for (int type : order) {
        if ((type == 59 || type == 92) && !employmentExpenses)
            continue;
        for (TaxFormEntry* entry : forms) {
            if (entry->type != type || !entry->object)
                continue;
            // A T5013 gives up to four records, one for each part that IsThisSFD accepts, and each
            // is counted. An entry of type 38 that is not a CTaxData_T5013 gives none.
            if (type == 38) {
                const auto* t5013 = dynamic_cast<const CTaxData_T5013*>(entry->object);
                if (!t5013)
                    continue;
                for (int part = 0; part < 4; ++part) {
                    if (!t5013->IsThisSFD(part))
                        continue;
                    writeSfdElement(block, [&] { t5013->ConvertToNetfile(edition, part, block); });
                    ++written;
                }
                continue;
            }
            writeSfdElement(block, [&] { entry->object->WriteNetfileCodes(block); });
            ++written;
        }
    }
    block.output = target;
    // With no records, a null target or secondFlag set, the buffered text is dropped. The count is
    // zero-padded to two digits, so 3 becomes "03".
    if (written > 0 && target && block.secondFlag == 0) {
        QString count;
        writeXMLString(count, "t1:SelectedFinancialDataRecordCount", QStringLiteral("%1").arg(written, 2, 10, QLatin1Char('0')));
        target->append(count);
        target->append(records);
    }
    return written;
}

// Writes one wrapped record for each form of type 160 or 147 straight to block.output, with no
// count in front, and returns how many were written.
int IndividualTaxData::WriteT2091FinancialData(unsigned char edition, NetfileGenObjParamStru& block)
{
    Q_UNUSED(edition);
    int written = 0;
    for (TaxFormEntry* entry : forms) {
        if ((entry->type != 160 && entry->type != 147) || !entry->object)
            continue;
        writeSfdElement(block, [&] { entry->object->WriteNetfileCodes(block); });
        ++written;
    }
    return written;
}
