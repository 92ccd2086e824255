#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QtContainerFwd>

#include <CString.h>
#include <TemplateFiller.h>

#include <list>

#include "TaxFormEntry.h"
#include "TaxNoteEntry.h"
#include "TaxWizardEntry.h"

class CTaxData_Form;
class TaxData_T1New;
class CMultiProvsTaxMgr;
class CReservedArea;
struct DependantInfoStruct;
class MyDataStream;
class CEnumTaxFormObj;
class CEnumTaxSlipObj;
class CEnumTaxNoteObj;
class CEnumTaxWizardObj;
class QTextStream;
class TDDTaxDataOnePerson;
class DataAFR;
struct PriorYearImportOptions;

// The return of one person: main province, forms, slips, notes and wizard
// records, the ids that tie entries to the spouse's return, the return
// password and the person's provincial tax managers.
//
// The person owns its entries and their objects, except form objects that a
// provincial manager claims and type-6 wizard records (handed back to the
// managers). Entry ids are unique within the person and nextEntryId is above
// every id in the lists.
class IndividualTaxData
{
public:
    // Record version of the return file written by this program.
    static constexpr int CurrentFileVersion = 66098;
    static constexpr int CurrentTaxYear = 2025;
    static constexpr int FirstEntryId = 100;
    static constexpr int NormalTestPrintMarker = -100;
    // Slot 2 of the reserved area: marks a record of this program.
    static const char* const RecordMarker; // "3917lum58260471"
    // The message of a return file that cannot be read as a whole, and the
    // title of the return file's messages.
    static const char* const DamagedFileText;
    static const char* const FileMessageTitle;

    // Codes of a person-record read besides the version.
    enum ReadCode {
        ReadDamaged = 111,
        ReadNotThisVersion = 119,
        ReadBadForm = -3,
        ReadBadSlip = -4,
        ReadBadNote = -5,
        // The record is damaged inside (truncated, impossible count, a
        // provincial library missing): the household read reports damage.
        ReadCorrupt = -6,
    };

    explicit IndividualTaxData(DependantInfoStruct* dependants = nullptr, int mode = 0);
    // The same with the mode first, as the workspace builds a person alone.
    IndividualTaxData(int mode, DependantInfoStruct* dependants);
    virtual ~IndividualTaxData();

    IndividualTaxData(const IndividualTaxData&) = delete;
    // Full copy: every entry is made again and its object's data copied.
    IndividualTaxData& operator=(const IndividualTaxData& other);

    // ---- life cycle, copy, compare (person return) ----
    void Clear();
    bool CopyDataFrom(const IndividualTaxData& other);
    bool IsSameAs(const IndividualTaxData& other) const;
    bool IsDifferentFrom(const IndividualTaxData& other) const { return !IsSameAs(other); }

    void RemoveForm(CTaxData_Form* form, bool fromList = true, bool withCounterpart = false);
    void RemoveSlip(CTaxData_Form* slip);
    void RemoveNote(CTaxData_Form* note);
    bool HasForm(int type) const;
    int CountFormsOfType(int type) const;
    int CountForms(int type = 0) const;
    int CountSlipsOfType(int slipType) const;
    int GetNextId();

    // ---- factories and lookups ----
    static CTaxData_Form* CreateForm(int type);
    static CTaxData_Form* CreateSlip(int slipType);
    static CTaxData_Form* CreateNote();

    TaxFormEntry* AddForm(int type, int id = 0, bool append = true, int shareLink = 0, bool prefill = true);
    TaxFormEntry* AddSlip(int slipType, int id = 0, int shareLink = 0);
    TaxNoteEntry* AddNote(int key = 0);
    TaxWizardEntry* AddWizardData(int type);

    TaxFormEntry* GetFormEntry(int type, int id = 0, bool create = false);
    CTaxData_Form* GetForm(int type, int id = 0, bool create = false);
    // Lookups that never create (usable on a const person).
    const TaxFormEntry* FindFormEntry(int type, int id = 0) const;
    CTaxData_Form* FindForm(int type, int id = 0) const;
    CTaxData_Form* GetSlip(int slipType, int id = 0, bool create = false);
    CTaxData_Form* GetNote(int key, bool create = false);
    CTaxData_Form* GetWizardData(int type, bool create = false);
    // Exact-id lookups (share links): the entry of that type and id, none else.
    TaxFormEntry* GetFormEntryById(int type, int id) const;
    TaxFormEntry* GetSlipEntryById(int slipType, int id) const;
    TaxFormEntry* FindFormEntryOf(const CTaxData_Form* form) const;
    TaxFormEntry* FindSlipEntryOf(const CTaxData_Form* slip) const;

    bool SetFormShareLink(const CTaxData_Form* form, int link);
    int GetFormId(const CTaxData_Form* form) const;
    int GetFormShareLink(const CTaxData_Form* form) const;
    bool SetSlipShareLink(const CTaxData_Form* slip, int link);
    int GetSlipId(const CTaxData_Form* slip) const;
    int GetSlipShareLink(const CTaxData_Form* slip) const;
    bool HasSharedSlip() const;

    static void GetFormDisplayName(bool sharedLabel, const TaxFormEntry* entry, CString& text);
    void PrefillNewForm(CTaxData_Form* form);

    // ---- provincial managers ----
    int GetProvCounterpartFormType(int type) const;
    CTaxData_Form* GetProvCounterpartForm(const CTaxData_Form* form);
    void NotifyProvDependants(int formType);
    void GetLoadedProvinces(QList<int>& provinces) const;

    // ---- visitors and queries ----
    void EnumForms(CEnumTaxFormObj& visitor, void* param = nullptr);
    void EnumSlips(CEnumTaxSlipObj& visitor, void* param = nullptr);
    void EnumNotes(CEnumTaxNoteObj& visitor, void* param = nullptr);
    void EnumWizardData(CEnumTaxWizardObj& visitor, void* param = nullptr);

    bool HasRentalIncome() const;
    bool HasBusinessIncome() const;
    bool HasProfessionalIncome() const;
    bool HasCommissionIncome() const;
    bool HasFishingIncome() const;
    bool HasFarmingIncome() const;
    bool HasSelfEmploymentForms() const;
    int CountSFDPages() const;
    double GetNonLossSelfEmploymentIncome() const;
    // The net income (a partner: the partner's share) of a T2125, T2042, T2121
    // or T1163; 0 for any other form.
    static double SelfEmploymentNetIncome(const CTaxData_Form* form);
    void GetFormEntriesOfType(int type, QList<TaxFormEntry*>& out) const;
    void GetSlipEntriesOfType(int slipType, QList<TaxFormEntry*>& out) const;
    void GetT2209Forms(QList<CTaxData_Form*>& out) const;
    bool HasYoungDependant() const;
    // True when the set (a QSet of codes or a field-code map) holds one of the values.
    template <class Set>
    static bool SetContainsAny(const Set& set, const int* values, int count)
    {
        for (int i = 0; i < count; ++i)
            if (set.contains(values[i]))
                return true;
        return false;
    }
    // New entries, owned by the caller.
    void GetMissingProvinceForms(int province, QList<TaxFormEntry*>& out);
    void GetFormsOfProvince(int province, QList<TaxFormEntry*>& out) const;
    bool HasInvalidProvince() const { return province > 13; }

    // ---- values by numeric id ----
    bool GetStringById(int id, QString& text) const;
    bool GetAmountById(int id, double& amount) const;
    bool GetFlagById(int id, int& value) const;
    bool GetIntById(int id, int& value) const;
    int SetValueById(int id, int flag, double amount = 0.0);
    int SetStringById(int id, const QString& text);

    CTaxData_Form* GetT1() const; // the T1 object, none without one
    TaxData_T1New* GetT1Form() const; // the same as its own class
    CString GetLastName() const;
    int GetMaritalStatus() const;
    void SetMaritalStatus(int status);
    bool HasSpouseOrWidowed() const;
    bool AreNonRefundableCreditsUsed() const;
    bool GetT1Option() const;
    static void AssignIfNotEmpty(QString& target, const QString& source);

    // ---- identity, names, filing results ----
    QString GetSIN() const;
    QString GetFirstName() const;
    QDate GetBirthDate() const;
    QString GetSpouseSIN() const;
    QString GetSpouseFirstName() const;
    QString GetSpouseLastName() const;
    QDate GetSpouseBirthDate() const;
    void SplitFirstName(QString& first, CString& rest) const;
    CString GetNameForFile() const;
    CString GetFileNameTag() const { return GetNameForFile(); }
    CString GetSummaryText(int option = 0) const;
    void GetTaxpayerIdentity(QString& sin, QString& firstName, QString& secondName, QString& lastName,
                             QString& further, QDate& birthDate, double& balance) const;
    void UpdatePreparerInfo();
    void SetFilingResult(int formType, int result, const QString& text);
    void SetCoupledFlag(bool coupled);
    void MakeTestPrintReturn();
    void ChangeProvince(int oldProvince, int newProvince);

    // ---- wizard data and dependants sync ----
    CTaxData_Form* ApplyWizardData(int type);
    void UpdateWizardData();

    // ---- mandatory forms and completion ----
    bool IsFormMandatory(int type);
    void EnsureMandatoryForms(int flags, int province);
    void CompleteAfterLoad(int edition);

    // ---- whole-return operations ----
    // A new person return: identity on the T1, main province and its
    // manager, the mandatory forms, the wizard records and the spouse claim.
    void SetUpNewReturn(int province, const QString& firstName, const QString& lastName, const QString& sin,
                        const QDate& birthDate, int maritalStatus, const QString& spouseFirstName,
                        const QString& spouseLastName, const QString& spouseSin, const QDate& spouseBirthDate,
                        bool coupled);
    // Schedule 11 (or 2) and the main province's counterpart, each made when missing.
    void AddProvSch11Pair();
    void AddProvSch2Pair();
    void UpdateSpouseClaim();
    // Turns last year's return into this year's starting point (the options
    // of the prior-year import); edition decides which forms carry forward.
    void RollForward(const PriorYearImportOptions& options, int edition);
    // Puts the chosen downloaded data into this return; returns 0.
    int ApplyDownloadedTaxData(TDDTaxDataOnePerson& data, const DataAFR& choices);

    // ---- report and pre-filing questions (calc library) ----
    // The HTML slip summary; returns 0.
    int WriteSlipSummary(QTextStream* out);
    // The person's pre-filing questions; false at the first negative answer.
    bool ConfirmBeforeFiling(int modeFlags, bool refile);

    // ---- return file ----
    // Writes (66098) or reads the person record; a read returns the version
    // or one of ReadCode.
    int Serialize(int edition, MyDataStream& ar);
    void MoveReturnInfoFormFirst();
    bool IsFormDroppedOnLoad(int type) const;
    void WriteBarcodeArchive(MyDataStream& ar);
    void SkipBarcodeArchive(MyDataStream& ar);
    // The person's main provincial library loaded on the last load request.
    bool ProvinceLoaded() const { return m_provinceLoaded; }
    // Loads the main province's manager with the reset flag; true when one came back.
    bool LoadMainProvince();

    // ---- calculation and validation (calc library) ----
    // Members implemented in calc/ are declared here by the calculation helpers.
    // One pass (0 to 6) of this person's calculation; the number of forms the
    // pass added or removed.
    int CalculatePass(bool changedWizard, int changedType, int pass, bool isSpouse);
    int CalcPass0(const struct CalcPassContext& ctx);
    int CalcPass1(const struct CalcPassContext& ctx);
    int CalcPass2(const struct CalcPassContext& ctx);
    int CalcPass3(const struct CalcPassContext& ctx);
    int CalcPass4(const struct CalcPassContext& ctx);
    int CalcPass5(const struct CalcPassContext& ctx);
    int CalcPass6(const struct CalcPassContext& ctx);
    // The closing fill of the return-information form (other: the spouse of a couple).
    void FillReturnInfoForm(bool copyPassword, IndividualTaxData* other);
    // Lets the provincial managers add their estimates to the return-information form.
    void UpdateProvReturnInfo(bool gstEstimated, IndividualTaxData* other);
    int SyncProvincialCounterpart(int type);
    int SyncProvincialCounterparts();
    void CopySch5MaritalChangeDate(bool changedWizard, int changedType);
    int EnsureCppForm(int electionKind);
    int RemoveUnneededCppForm();
    void GetIncomeThresholds(QList<double>& thresholds);
    CTaxData_Form* GetReturnInfoForm() const;

    // Slip totals and the form types the slips require (created when missing).
    void CalculateSlipTotals(struct SlipTotalsStruct& totals, QSet<int>& formTypes);

    // Validation: the groups of the person's slips, forms and return-wide
    // rules appended to results (the caller owns them); returns the number of
    // records in results. The couple cross-checks against the other spouse's
    // return append texts; returns the number of texts.
    int ValidateReturn(unsigned char edition, QList<struct ValidationMsgStruct*>& results);
    int CrossCheckSpouse(unsigned char edition, QStringList& texts, IndividualTaxData* other);

    // Pension plan contribution inputs.
    double SumQuebecT4CppEarnings(double cap) const;
    double SumT4CppPensionableEarnings(double unused = 0.0) const;
    int GetCPPContributoryMonths(int unused, int excludedMonths) const;
    int GetQPPContributoryMonths(int unused, int excludedMonths) const;

    // Eligibility and age tests.
    bool MayClaimCWB() const;
    bool IsLikelyCWBEligible() const;
    bool HasSpouseInfo() const;
    bool IsGSTCreditEligible(const IndividualTaxData* other = nullptr) const;
    bool IsUnderRRSPAgeLimit() const;

    // Income sums, splits and form fillers.
    void AdjustT2209Forms();
    void TotalT2209Forms();
    void CopyT2209MinTaxColumns();
    double GetAmountNetOfSelfEmployment(double amount) const;
    double GetEarnedIncome() const;
    double GetT778IncomeAdjustment() const;
    void FillT1032Parties();
    void ApplyT1032Split();
    void FlagMinimumTaxForms();

    // ---- electronic filing (efile library) ----
    // The t1:T1Return document of this person (edition 1 EFILE, 2 NETFILE),
    // appended to output.
    void GenerateT1ReturnXML(QString& output, unsigned char edition);
    void WriteT1ReturnPart1(QString& output, unsigned char edition, int& count);
    void WriteDeceasedPart(QString& output, unsigned char edition, int& count);
    void WriteBankruptcyPart(QString& output, unsigned char edition, int& count);
    void WriteMailingAddressXML(QString& output);
    void WriteSpouseXML(QString& output);
    static void WriteT1ReturnEndPart(QString& output, unsigned char edition, int& count);
    // The field codes of the return into the block (its output, map and counts).
    void GenerateT1NetfileData(unsigned char edition, struct NetfileGenObjParamStru& block);
    // The selected-financial-data and T2091 records; each returns the number written.
    int WriteSelectedFinancialData(unsigned char edition, struct NetfileGenObjParamStru& block);
    int WriteT2091FinancialData(unsigned char edition, struct NetfileGenObjParamStru& block);
    // The keys of the EFILE envelope (mode 1 the return filing, else the
    // single form's type) and of the NETFILE envelope, as plain text.
    void FillEfileWSParams(CStringKeyMap& keys, int mode);
    void FillNetfileWSParams(CStringKeyMap& keys, int agreement, QString& email, double& balance, int testCase);
    // Filing rules: each appends its messages and returns the list's size.
    int CheckEfileEligibility(unsigned char edition, std::list<CString>& messages);
    int CheckRefileBankruptcy(std::list<CString>& messages);
    int CheckRefileChanges(std::list<CString>& messages);
    // Re-file preparation: the re-file copy (159, made when missing) takes the
    // return information (93), the T1's re-file flag becomes 1 and its filing
    // status 2. 0 when prepared, -1 when either form cannot be had.
    int PrepareForRefile();
    // The T1's re-file flag only, back to 0; always 0.
    int ClearRefileFlag();
    // The single forms' own checks: a record (kind 2, the form's type) is
    // appended only when the form reported texts; the form's result, 0 without it.
    int ValidateT1013(unsigned char edition, QList<struct ValidationMsgStruct*>& results);
    int ValidatePad(unsigned char edition, QList<struct ValidationMsgStruct*>& results);
    int ValidateT1135(unsigned char edition, QList<struct ValidationMsgStruct*>& results);
    // The single forms' filing documents: 0, -100 without the form, else the
    // template filler's or the form writer's code. The T1135 document is
    // appended to output; the T1013 and debit documents are the form's.
    int GetT1135XML(QString& output);
    int GetT1013XML(CString& output);
    int GetPadXML(CString& xml, CString& label);

    // ---- barcode pages (efile library) ----
    bool IsT1BarcodeAllowed() const;
    void WriteT1BarcodePage(class CMemoryBlock& block);
    void FillT1BarcodeRecord(class T1ReturnBarcodeFixedData& record);
    // The SFD pages the archive carries after the T1 page (0 for a bankrupt person).
    int CountBarcodeSFDPages() const;
    void WriteT776BarcodePage(const class TaxData_T776New& form, CMemoryBlock& block, int page);
    void WriteT2125BarcodePage(int formType, const class TaxData_T2125_New& form, CMemoryBlock& block, int page);
    void WriteT2121BarcodePage(const class TaxData_T2121New& form, CMemoryBlock& block, int page);
    void WriteT2042BarcodePage(const class TaxData_T2042New& form, CMemoryBlock& block, int page);
    void WriteT777BarcodePage(const class TaxData_T777New& form, CMemoryBlock& block, int page);
    void WriteTL2BarcodePage(const class TaxData_TL2_New& form, CMemoryBlock& block, int page);
    void WriteT2091BarcodePage(const class TaxData_T2091& form, CMemoryBlock& block, int page);
    // One page per group of the T5013 whose kind gets one, each raising the
    // page counter; appended to pages.
    void WriteT5013BarcodePages(const class CTaxData_T5013& form, QList<QByteArray>& pages, int& counter);
    void FillSFDCommonItems(class SFDBarcodeFixedData& record);

    // ---- fields ----
    double t1mCarryAmount = 0.0;
    CMultiProvsTaxMgr* provMgr = nullptr; // owned, made with the person
    int province = 0;
    int fileVersion = CurrentFileVersion;
    int taxYear = CurrentTaxYear;
    int testPrintMarker = NormalTestPrintMarker;
    int nextEntryId = FirstEntryId;
    QList<TaxFormEntry*> forms;
    QList<TaxFormEntry*> slips;
    QList<TaxNoteEntry*> notes;
    QList<TaxWizardEntry*> wizardData;
    CReservedArea* reservedArea = nullptr; // owned
    CString password;
    DependantInfoStruct* dependants = nullptr; // the household's, not owned
    bool coupled = false;
    int mode = 0;

private:
    // IsFormMandatory with the forms the slips require already worked out
    // (the slip totals are the costly part; one set serves a whole pass over
    // the form types).
    bool isFormMandatory(int type, const QSet<int>& requiredBySlips);
    void formsRequiredBySlips(QSet<int>& required);

    void deleteFormObject(CTaxData_Form* form, bool removing);
    void releaseWizardRecord(TaxWizardEntry* entry);
    void raiseNextIdAboveEntries();
    int readRecord(int edition, MyDataStream& ar);
    int writeRecord(MyDataStream& ar);

    bool m_provinceLoaded = false;
};
