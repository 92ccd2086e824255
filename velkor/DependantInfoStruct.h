#pragma once

#include <QDate>
#include <QString>

class MyDataStream;

// Relationship of a dependant to the taxpayer (DependantInfo::code).
enum DependantRelation {
    DEP_REL_NONE = 0,
    DEP_REL_CHILD = 1,
    DEP_REL_GRANDCHILD = 2,
    DEP_REL_PARENT = 3,
    DEP_REL_GRANDPARENT = 4,
    DEP_REL_SIBLING = 5,
    DEP_REL_NIECE_NEPHEW = 6,
    DEP_REL_AUNT_UNCLE = 7,
    DEP_REL_OTHER = 8
};

// Bits of DependantInfo::flag.
enum DependantFlag {
    DEP_FLAG_INFIRM = 0x01,             // impairment in physical or mental functions
    DEP_FLAG_LIVES_WITH = 0x02,         // lived with the taxpayer
    DEP_FLAG_ELIGIBLE_DEPENDANT = 0x04, // claimed as an eligible dependant
    DEP_FLAG_DISABILITY_CREDIT = 0x08   // holds an approved disability tax credit certificate
};

// One dependant of the household.
struct DependantInfo {
    enum { NameSize = 80 };
    char firstName[NameSize] = {};  // UTF-8, at most 79 bytes, zero-terminated
    char lastName[NameSize] = {};
    QDate birthDate;
    int code = DEP_REL_NONE;        // DependantRelation
    double amount = 0.0;            // the dependant's net income
    int flag = 0;                   // DependantFlag bits
    QString text1;                  // social insurance number
    QString text2;                  // address when it differs from the taxpayer's
    double count = 0.0;             // months lived with the taxpayer (a whole number)

    QString GetFirstName() const;
    QString GetLastName() const;
    // Stores the text as UTF-8 cut to 79 bytes; a letter that the cut would
    // split is left out whole.
    void SetFirstName(const QString& name);
    void SetLastName(const QString& name);
    static void CopyName(char* dst, const QString& name);

    // A name or a birth date was entered.
    bool IsUsed() const;
    bool IsChild() const { return code == DEP_REL_CHILD || code == DEP_REL_GRANDCHILD; }
    bool IsInfirm() const { return (flag & DEP_FLAG_INFIRM) != 0; }
    // Age at the end of the given year; -1 without a birth date.
    int AgeAtYearEnd(int year) const;

    bool operator==(const DependantInfo& o) const;
    bool operator!=(const DependantInfo& o) const { return !(*this == o); }
};

// The household's dependants table, shared by both persons. The return file
// holds it as one self-describing block (serilize).
struct DependantInfoStruct {
    int nCount = 0;                 // number of entries in pData
    DependantInfo* pData = nullptr;
    // Ages are counted at the end of this year.
    static const int TaxYear = 2025;

    DependantInfoStruct() = default;
    DependantInfoStruct(const DependantInfoStruct& o);
    DependantInfoStruct& operator=(const DependantInfoStruct& o);
    ~DependantInfoStruct();

    // Grows the table to n entries, keeping the entries already there; a
    // smaller n changes nothing.
    void AllocData(int n);
    // Frees every entry.
    void FreeData();

    // Writes or reads the table; reading returns false (the table empty and
    // the stream marked damaged) when the block is damaged.
    bool serilize(int version, MyDataStream& ar);

    bool operator==(const DependantInfoStruct& o) const;
    bool operator!=(const DependantInfoStruct& o) const { return !(*this == o); }

    // ---- counts (entries in use, ages at the end of TaxYear) ----
    int GetDepNumberBetweenAges(int fromAge, int toAge) const;
    int GetDepChildrenNumberBetweenAges(int fromAge, int toAge) const;
    int GetDepChildrenNumberBetweenAges_Infirm(int fromAge, int toAge, bool infirm) const;
    // Infirm dependants aged minAge or more; -1 counts every infirm dependant.
    int GetInfirmDependantsNumberNotUnderAge(int minAge) const;
    // Infirm children under 18.
    int GetInfirmDependentNumberUnderAge18() const;
    // Children aged 0 to 18 (the qualified dependants of the benefit credits).
    int GetDepChildrenNumberForLine305() const;
    // Other dependants claimed as eligible dependants.
    int GetDepOtherThanChildrenNumberForLine305() const;

private:
    template <typename Pred>
    int countIf(Pred pred) const;
};
