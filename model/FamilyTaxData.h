#pragma once

#include <QList>
#include <QString>

#include <CString.h>
#include <TemplateFiller.h>

#include <list>

#include "CPersonalSettings.h"
#include "TaxFormEntry.h"
#include "TaxNoteEntry.h"

class IndividualTaxData;
struct DependantInfoStruct;
class CTaxData_Form;
class MyDataStream;
class QComboBox;
class QIODevice;
class QTextStream;
class DataNewReturnBasic;
class TDDTaxDataOnePerson;
class DataAFR;
struct PriorYearImportOptions;

// The household return: the taxpayer (self), the spouse or common-law partner
// (always present, also for a single return), the dependants record both
// share, and the view state saved with the file. Almost every operation acts
// on the current person: -2 self, -1 spouse.
class DataShareAmtDlg;

class FamilyTaxData
{
public:
    static constexpr int SelfIndex = -2;
    static constexpr int SpouseIndex = -1;

    // Result codes of reading and opening a return.
    enum ReturnCode {
        ReturnOk = 0,
        ReturnNotThisVersion = 119,
        ReturnPasswordRefused = 112,
        ReturnDamaged = -1,
        ReturnCannotOpen = 107,
        // Saving only: the file could not be written; the old file is kept.
        ReturnCannotSave = 108,
    };

    explicit FamilyTaxData(int mode = 0);
    ~FamilyTaxData();

    FamilyTaxData(const FamilyTaxData&) = delete;
    // Both persons, the current person and the dependants; not the view state.
    FamilyTaxData& operator=(const FamilyTaxData& other);

    void Clear();
    bool UpdateFrom(const FamilyTaxData& other);
    bool IsSameAs(const FamilyTaxData& other) const;
    bool IsDifferentFrom(const FamilyTaxData& other) const;

    // ---- persons ----
    IndividualTaxData* GetPerson(int index) const;
    // The current person is SelfIndex or SpouseIndex, and changes only
    // here: any other index leaves it as it was. Returns it.
    int SetCurrentPerson(int index);
    int GetCurrentPersonIndex() const { return currentPerson; }
    IndividualTaxData* GetCurrentPerson() const { return GetPerson(currentPerson); }
    IndividualTaxData* GetOtherPerson() const { return currentPerson == SpouseIndex ? self : spouse; }
    IndividualTaxData* GetSelf() const { return self; }
    IndividualTaxData* GetSpouse() const { return spouse; }
    bool IsCoupled() const;
    bool CoupleWith(const FamilyTaxData& other);
    // Moves the current person's return, or with bothPersons both returns of
    // a coupled household, to newProvince; each person changes from its own
    // main province, and a person already in newProvince is left as it is.
    void ChangeProvince(int oldProvince, int newProvince, bool bothPersons);
    // The persons ChangeProvince would change; empty when none.
    QList<IndividualTaxData*> PersonsToChangeProvince(int newProvince, bool bothPersons) const;

    // ---- electronic filing (efile library): the current person's ----
    void GenerateT1ReturnXML(QString& output, int edition);
    void FillEfileKeys(CStringKeyMap& keys, int mode);
    void FillNetfileKeys(CStringKeyMap& keys, int agreement, QString& email, double& balance, int testCase);
    int CheckEfileEligibility(int edition, std::list<CString>& messages);
    int CheckRefileBankruptcy(unsigned char unused, std::list<CString>& messages);
    int CheckRefileChanges(std::list<CString>& messages);
    // Marks the current person's return for re-file: 0 when prepared, -1 otherwise.
    int PrepareForRefile();
    // The current person's re-file flag back to 0; always 0.
    int ClearRefileFlag();
    int ValidateT1013(unsigned char edition, QList<struct ValidationMsgStruct*>& results);
    int ValidatePad(unsigned char edition, QList<struct ValidationMsgStruct*>& results);
    int ValidateT1135(unsigned char edition, QList<struct ValidationMsgStruct*>& results);
    int GetT1135XML(QString& output);
    int GetT1013XML(CString& output);
    int GetPadXML(CString& xml, CString& label);

    // ---- texts ----
    void GetPersonNames(QString& selfName, QString& spouseName) const;
    static void FormatBalanceText(const QString& name, double balance, QString& text);
    void GetBalanceTexts(QString& selfText, QString& spouseText, QString& familyText) const;
    void GetRefundTotals(double& selfBalance, double& spouseBalance, double& total) const;
    void GetNotFiledText(QString& text) const;
    void GetNotFiledText(int, QString& text) const { GetNotFiledText(text); }
    CString GetSummaryText() const;
    CString GetFileNameTag() const;
    int FillPersonCombo(QComboBox* combo, bool showSpouse);

    // ---- password ----
    bool HasPassword() const;
    bool CheckPassword(const QString& text) const;

    // ---- forms the user may add ----
    void GetLoadedProvinces(QList<int>& provinces) const;
    static void GetAddableForms(const QList<int>& provinces, QList<int>& formTypes);

    // ---- other household operations ----
    void MakeTestPrintReturn();
    bool SyncSpouseMailingAddress();
    bool SyncSpouseT778();
    // Both persons, the current one first; returns 0.
    int UpdatePreparerInfo();

    // ---- whole-return operations ----
    // Rolls a prior-year household forward in place; the caller recalculates.
    void RollForwardFromPriorYear(const PriorYearImportOptions& options);

    // ---- forwarders to the current person ----
    bool HasForm(int type) const;
    int CountForms(int type = 0) const;
    CTaxData_Form* GetForm(int type, int id = 0, bool create = false);
    TaxFormEntry* GetFormEntry(int type, int id = 0, bool create = false);
    TaxFormEntry* AddForm(int type, int id = 0, bool append = true, int shareLink = 0, bool prefill = true);
    TaxFormEntry* AddSlip(int slipType, int id = 0, int shareLink = 0);
    TaxNoteEntry* AddNote(int key = 0);
    void RemoveNote(CTaxData_Form* note);
    void RemoveSlip(CTaxData_Form* slip);
    void RemoveForm(CTaxData_Form* form, bool withCounterpart = false);
    // The form with fromList: false leaves the entry to the caller.
    void RemoveForm(CTaxData_Form* form, bool fromList, bool withCounterpart);
    int GetProvCounterpartFormType(int type) const;
    CString GetPersonSummary(int option = 0) const;
    bool GetStringById(int id, QString& text) const;
    bool GetAmountById(int id, double& amount) const;
    bool GetIntById(int id, int& value) const;
    int SetStringById(int id, const QString& text);
    int SetValueById(int id, int flag, double value = 0.0);
    CString GetNameForFile() const;
    void SetFilingResult(int formType, int result, const QString& text);

    // ---- sharing between spouses ----
    bool IsFormShared(const CTaxData_Form* form) const;
    bool IsSlipShared(const CTaxData_Form* slip) const;
    void ShareForm(CTaxData_Form* form, int unused = 0);
    bool UnshareForm(CTaxData_Form* form);
    void ShareSlip(CTaxData_Form* slip, int unused = 0);
    bool UnshareSlip(CTaxData_Form* slip);

    // ---- return file ----
    // Reads or writes the household (direction of the stream): 0, 119, 112 or -1.
    int Serialize(int edition, MyDataStream& ar);
    void SerializeTrailer(int edition, MyDataStream& ar);
    // Opens and reads the file at path; none and 107 when it cannot be opened.
    static FamilyTaxData* OpenReturnFile(const QString& path, int& code);
    // Writes the household to path through a QSaveFile (write, flush, commit);
    // 0 on success, 108 when the file could not be written: the previous file
    // then stays as it was and error (when given) says why.
    int SaveReturnFile(const QString& path, int edition, QString* error = nullptr);
    // Writes the household to an open device; 0 on success, 108 on a write error.
    int WriteTo(QIODevice* device, int edition);

    // ---- calculation and validation (calc library) ----
    // Members implemented in calc/ are declared here by the calculation helpers.
    // Recalculates both returns: seven passes run twice, the shown person first,
    // the spouse data exchange after each pass. kind is the changed object's
    // entry kind (-1 when none); the result counts the forms the passes added
    // or removed.
    int CalculateReturns(int kind = -1, CTaxData_Form* changed = nullptr);

    // ---- couple optimisation (wizards library) ----
    // Run on a working copy only: splits the shareable amounts of the record
    // between the spouses, then searches the best pension and donation
    // splits. Does nothing on a household that is not coupled.
    void OptimizeCoupleAmounts(const DataShareAmtDlg& data);
    // The pension split in [0, maxSplit] with the lowest combined balance;
    // best: the start value in, the best found out.
    void OptimizePensionSplit(double maxSplit, double& best);
    // The self's donation adjustment in [lowest, highest] (the spouse's is
    // unclaimed minus it) with the lowest combined balance.
    void OptimizeDonationSplit(double lowest, double highest, double unclaimed, double& best);
    // Copies values between the two returns of a couple after a pass.
    int ExchangeSpouseData(int pass);
    // The household reminder for the Canada workers benefit.
    bool MayClaimCWB() const;
    // Validates self or (coupled households only) the spouse into results,
    // with the couple group when asked; the records plus the couple messages.
    // fullName receives the validated person's name.
    int ValidatePerson(unsigned char edition, QList<struct ValidationMsgStruct*>& results, CString& fullName,
                       bool validateSpouse, bool withCoupleChecks);
    // The couple cross-checks of the validated person; 0 when not coupled.
    int CrossCheckSpouses(unsigned char edition, QStringList& texts, bool validateSpouse);
    // A new household from the new-return wizard's answers; the result of the
    // recalculation that ends it.
    int CreateFromWizard(const DataNewReturnBasic& data);
    // Applies downloaded tax data to the current person and recalculates; 0.
    int ApplyDownloadedTaxData(TDDTaxDataOnePerson& data, const DataAFR& choices);
    // The slip summary of the current person; 0.
    int WriteSlipSummary(QTextStream* out);
    // The household's pre-filing questions, then the current person's; false
    // at the first negative answer.
    bool ConfirmBeforeFiling(int modeFlags, bool refile);

    // ---- fields ----
    CPersonalSettings viewState;
    IndividualTaxData* self = nullptr;   // owned
    IndividualTaxData* spouse = nullptr; // owned, always present
    DependantInfoStruct* dependants = nullptr; // owned, shared by both persons
    int mode = 0;

private:
    int currentPerson = SelfIndex;

    bool askPassword() const;
    int writeHousehold(int edition, MyDataStream& ar);
    int readHousehold(int edition, MyDataStream& ar);
    // A damaged file: the message, then the household left empty; -1.
    // Shows the damaged-file message (with the reason, when known) and
    // leaves the household empty.
    int failRead(const QString& reason = QString());
    // Sets the coupled flag of both persons and of all their forms.
    void setCoupledFlags();
};
