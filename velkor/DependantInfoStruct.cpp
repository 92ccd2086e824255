/*
 * Keeps the household's dependants in a heap array that DependantInfoStruct owns, holds each name
 * in a fixed zero-terminated UTF-8 buffer, and turns the table into a field block for the return
 * file and back. All the count methods go through countIf. It skips unused entries and hands each
 * predicate the age at the end of TaxYear, so each method states only its own age and relation
 * rule.
 */
#include "DependantInfoStruct.h"

#include "CFieldBlockReader.h"
#include "CFieldBlockWriter.h"
#include "MyDataStream.h"

#include <algorithm>
#include <cstring>

namespace {
// Block ids (kCount, kEntries) and row ids (kFirstName onward) are separate numbering spaces, so
// equal values such as 1 do not clash.
enum FieldId {
    kCount = 1,
    kEntries = 2,
    kFirstName = 1,
    kLastName = 2,
    kBirthDate = 3,
    kCode = 4,
    kAmount = 5,
    kFlag = 6,
    kText1 = 7,
    kText2 = 8,
    kMonths = 9
};
} // namespace

// ---- DependantInfo ----

QString DependantInfo::GetFirstName() const
{
    // strnlen stops at 80 bytes, so a buffer filled to its end without a zero is still read within
    // bounds.
    return QString::fromUtf8(firstName, int(strnlen(firstName, NameSize)));
}

QString DependantInfo::GetLastName() const
{
    return QString::fromUtf8(lastName, int(strnlen(lastName, NameSize)));
}

void DependantInfo::CopyName(char* dst, const QString& name)
{
    QByteArray bytes = name.toUtf8();
    // The limit is 79 bytes because one byte is kept for the terminator. Example: if bytes 78 and
    // 79 are the two bytes of "é", byte 79 is a continuation byte, so lead steps back to 78 and 78
    // bytes are kept.
    if (bytes.size() > NameSize - 1) {
        int n = NameSize - 1;
        // Step back over the continuation bytes of a letter the cut would split.
        int lead = n;
        while (lead > 0 && (uchar(bytes[lead]) & 0xC0) == 0x80)
            --lead;
        n = lead;
        bytes.truncate(n);
    }
    // The buffer is cleared first, so no bytes of a longer earlier name remain after the new
    // terminator.
    std::memset(dst, 0, NameSize);
    std::memcpy(dst, bytes.constData(), size_t(bytes.size()));
}

void DependantInfo::SetFirstName(const QString& name) { CopyName(firstName, name); }
void DependantInfo::SetLastName(const QString& name) { CopyName(lastName, name); }

namespace {
// A name holds more than white space. The recalculation asks this of every
// slot many times, so plain ASCII is looked at byte by byte; a name with
// other characters is decided by Qt's own white-space rule.
bool hasText(const char* name, int size)
{
    for (int i = 0; i < size && name[i]; ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c >= 0x80)
            return !QString::fromUtf8(name, int(strnlen(name, size_t(size)))).trimmed().isEmpty();
        // Tab through carriage return (9 to 13) and the space are white space; any other byte
        // below 0x80, even a control byte, counts as text.
        if (c != ' ' && (c < '\t' || c > '\r'))
            return true;
    }
    return false;
}
} // namespace

bool DependantInfo::IsUsed() const
{
    return hasText(firstName, NameSize) || hasText(lastName, NameSize) || birthDate.isValid();
}

int DependantInfo::AgeAtYearEnd(int year) const
{
    // A birth year later than year gives a negative age, and every count below rejects it with age
    // >= 0.
    return birthDate.isValid() ? year - birthDate.year() : -1;
}

bool DependantInfo::operator==(const DependantInfo& o) const
{
    return std::strncmp(firstName, o.firstName, NameSize) == 0 &&
           std::strncmp(lastName, o.lastName, NameSize) == 0 && birthDate == o.birthDate && code == o.code &&
           amount == o.amount && flag == o.flag && text1 == o.text1 && text2 == o.text2 && count == o.count;
}

// ---- DependantInfoStruct ----

DependantInfoStruct::DependantInfoStruct(const DependantInfoStruct& o)
{
    *this = o;
}

DependantInfoStruct& DependantInfoStruct::operator=(const DependantInfoStruct& o)
{
    // Without the self check, FreeData would delete o.pData before it is copied.
    if (this == &o)
        return *this;
    FreeData();
    // FreeData has just set nCount to 0, so AllocData allocates exactly o.nCount entries; a source
    // of 0 leaves pData null.
    AllocData(o.nCount);
    std::copy(o.pData, o.pData + o.nCount, pData);
    return *this;
}

DependantInfoStruct::~DependantInfoStruct()
{
    FreeData();
}

void DependantInfoStruct::AllocData(int n)
{
    if (n <= nCount)
        return;
    // Entries past the old count keep the member defaults: empty names, no birth date and zero
    // amounts.
    DependantInfo* grown = new DependantInfo[size_t(n)];
    std::copy(pData, pData + nCount, grown);
    delete[] pData;
    pData = grown;
    nCount = n;
}

void DependantInfoStruct::FreeData()
{
    delete[] pData;
    pData = nullptr;
    nCount = 0;
}

bool DependantInfoStruct::serilize(int, MyDataStream& ar)
{
    // When storing, each entry becomes one row and the entry count is written beside the table;
    // the version argument is not used in either direction.
    if (ar.IsStoring()) {
        QList<CFieldBlockWriter> rows;
        for (int i = 0; i < nCount; ++i) {
            const DependantInfo& d = pData[i];
            CFieldBlockWriter row;
            row.addUtf8(kFirstName, QByteArray(d.firstName, int(strnlen(d.firstName, DependantInfo::NameSize))));
            row.addUtf8(kLastName, QByteArray(d.lastName, int(strnlen(d.lastName, DependantInfo::NameSize))));
            row.addDate(kBirthDate, d.birthDate);
            row.addInt(kCode, d.code);
            row.addAmount(kAmount, d.amount);
            row.addInt(kFlag, d.flag);
            row.addText(kText1, d.text1);
            row.addText(kText2, d.text2);
            row.addAmount(kMonths, d.count);
            rows.append(row);
        }
        CFieldBlockWriter block;
        block.addInt(kCount, nCount);
        block.addTable(kEntries, rows);
        block.writeTo(ar);
        return !ar.failed();
    }

    // Reading starts from an empty table, so a header that fails to read also leaves it empty.
    FreeData();
    CFieldBlockReader block;
    if (!block.readFrom(ar))
        return false;
    // The table is sized from the rows actually present, not from the stored kCount field.
    const int n = block.rowCount(kEntries);
    AllocData(n);
    for (int i = 0; i < n; ++i) {
        CFieldBlockReader row;
        // A row that cannot be read discards every entry already read, so the table is never left
        // half-filled.
        if (!block.row(kEntries, i, row)) {
            FreeData();
            ar.markCorrupt();
            return false;
        }
        DependantInfo& d = pData[i];
        // Names go through CopyName, so a stored name longer than 79 bytes is cut the same way as
        // typed input.
        DependantInfo::CopyName(d.firstName, row.text(kFirstName));
        DependantInfo::CopyName(d.lastName, row.text(kLastName));
        d.birthDate = row.date(kBirthDate);
        d.code = row.intValue(kCode);
        d.amount = row.amount(kAmount);
        d.flag = row.intValue(kFlag);
        d.text1 = row.text(kText1);
        d.text2 = row.text(kText2);
        d.count = row.amount(kMonths);
    }
    return true;
}

bool DependantInfoStruct::operator==(const DependantInfoStruct& o) const
{
    // std::equal compares entries with DependantInfo::operator==; two empty tables compare equal.
    return nCount == o.nCount && std::equal(pData, pData + nCount, o.pData);
}

template <typename Pred>
int DependantInfoStruct::countIf(Pred pred) const
{
    int n = 0;
    for (int i = 0; i < nCount; ++i)
        if (pData[i].IsUsed() && pred(pData[i], pData[i].AgeAtYearEnd(TaxYear)))
            ++n;
    return n;
}

int DependantInfoStruct::GetDepNumberBetweenAges(int fromAge, int toAge) const
{
    // The age >= 0 test drops entries in use that have no birth date.
    return countIf([&](const DependantInfo&, int age) { return age >= 0 && age >= fromAge && age <= toAge; });
}

int DependantInfoStruct::GetDepChildrenNumberBetweenAges(int fromAge, int toAge) const
{
    return countIf(
        [&](const DependantInfo& d, int age) { return d.IsChild() && age >= 0 && age >= fromAge && age <= toAge; });
}

int DependantInfoStruct::GetDepChildrenNumberBetweenAges_Infirm(int fromAge, int toAge, bool infirm) const
{
    return countIf([&](const DependantInfo& d, int age) {
        // The infirm argument selects either infirm or not-infirm children; it cannot be switched
        // off.
        return d.IsChild() && d.IsInfirm() == infirm && age >= 0 && age >= fromAge && age <= toAge;
    });
}

int DependantInfoStruct::GetInfirmDependantsNumberNotUnderAge(int minAge) const
{
    // When minAge is below 0 the age is ignored, so an infirm dependant without a birth date also
    // counts.
    return countIf(
        [&](const DependantInfo& d, int age) { return d.IsInfirm() && (minAge < 0 || (age >= 0 && age >= minAge)); });
}

int DependantInfoStruct::GetInfirmDependentNumberUnderAge18() const
{
    return GetDepChildrenNumberBetweenAges_Infirm(0, 17, true);
}

int DependantInfoStruct::GetDepChildrenNumberForLine305() const
{
    // Both ends are inclusive, so a child who is 18 at the end of the year is still counted.
    return GetDepChildrenNumberBetweenAges(0, 18);
}

int DependantInfoStruct::GetDepOtherThanChildrenNumberForLine305() const
{
    return countIf([&](const DependantInfo& d, int age) {
        // countedChild repeats the child rule of GetDepChildrenNumberForLine305, so no entry is
        // counted by both methods.
        const bool countedChild = d.IsChild() && age >= 0 && age <= 18;
        return !countedChild && (d.flag & DEP_FLAG_ELIGIBLE_DEPENDANT);
    });
}
