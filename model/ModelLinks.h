#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class CTaxData_Form;
class CMultiProvsTaxMgr;
class CReservedArea;
struct DependantInfoStruct;
class MyDataStream;
class IndividualTaxData;

// The return model's calls into the libraries below it (form and slip
// factories, the control library's type tables, the provincial managers),
// gathered in one place. Every provincial call accepts a null manager holder
// and then answers as "no manager loaded".
class ModelLinks
{
public:
    // factories
    static CTaxData_Form* createForm(int type);
    static CTaxData_Form* createSlip(int slipType);
    static CTaxData_Form* createNote();
    static CTaxData_Form* createWizardRecord(int type);

    // type tables
    static bool isMultipleForm(int type);
    static bool isSFDForm(int type);
    static bool isFormExpired(int type);
    static bool formUsesDependants(int type);
    static bool isFormSharable(int type);
    static bool isSlipSharable(int slipType);
    static QString formDisplayName(int type);

    // dependants record
    static DependantInfoStruct* newDependants();
    static void deleteDependants(DependantInfoStruct* deps);
    static void freeDependants(DependantInfoStruct* deps);
    static void copyDependants(DependantInfoStruct* to, const DependantInfoStruct* from);
    static bool sameDependants(const DependantInfoStruct* a, const DependantInfoStruct* b);
    static int dependantsBetweenAges(const DependantInfoStruct* deps, int from, int to);

    // province of a form type (0 federal), the provincial libraries' own forms
    // included; rows of a province's form table
    // (only the flagged ones when flaggedOnly)
    static int formProvince(int type);
    static QList<int> provinceForms(int province, bool flaggedOnly);

    // forms the user may add, in table order
    static void addableForms(const QList<int>& provinces, QList<int>& formTypes);

    // table rows
    static bool isFormMandatory(int kind, int province, int type);
    static QList<int> federalForms();
    // (wizard type, create flag) of rows 1 to 6
    static QList<QPair<int, bool>> wizardTable();

    // form operations the model runs without knowing the classes
    static void writeNetfileCodes(CTaxData_Form* form, void* param);
    static void countT2209(void* param);

    // helpers
    // The one-line prompt of the control library; false when not accepted.
    static bool askGeneralInput(const QString& title, const QStringList& rows, QString& answer);
    static QString makeValidFilename(const QString& name);
    static QString curTimeStr();

    // reserved area
    static CReservedArea* newReservedArea();
    static void deleteReservedArea(CReservedArea* area);
    // Slot 1 the password, slot 2 the record marker.
    static void writeReservedArea(CReservedArea* area, MyDataStream& ar, const QString& password, const QString& marker);
    static bool readReservedArea(CReservedArea* area, MyDataStream& ar, QString& password, QString& marker);
    // The dependants block (with the taxpayer record's version).
    // False when the block read is damaged.
    static bool serializeDependants(DependantInfoStruct* deps, int version, MyDataStream& ar);
    static int dependantCount(const DependantInfoStruct* deps);
    static void allocDependants(DependantInfoStruct* deps, int count);

    // provincial managers
    static CMultiProvsTaxMgr* newProvManager(DependantInfoStruct* deps);
    static void deleteProvManager(CMultiProvsTaxMgr* mgr);
    static void unloadAll(CMultiProvsTaxMgr* mgr);
    static void setProvince(CMultiProvsTaxMgr* mgr, int province);
    static bool loadProvince(CMultiProvsTaxMgr* mgr, int province, bool reset);
    static bool isOwnedByProv(CMultiProvsTaxMgr* mgr, CTaxData_Form* form, bool removing);
    static CTaxData_Form* newProvForm(CMultiProvsTaxMgr* mgr, int type, bool append);
    static CTaxData_Form* provWizardRecord(CMultiProvsTaxMgr* mgr);
    static bool releaseProvWizardRecords(CMultiProvsTaxMgr* mgr);
    static int counterpartFormType(const CMultiProvsTaxMgr* mgr, int type);
    static void notifyDependants(CMultiProvsTaxMgr* mgr, DependantInfoStruct* deps);
    static void loadedProvinces(const CMultiProvsTaxMgr* mgr, QList<int>& out);
    static bool areProvNonRefundableCreditsUsed(const CMultiProvsTaxMgr* mgr);
    static bool getProvAmount(const CMultiProvsTaxMgr* mgr, int code, double& amount);
    static void setProvAmount(CMultiProvsTaxMgr* mgr, int code, double amount);
    static void applyProvWizardData(CMultiProvsTaxMgr* mgr, CTaxData_Form* t1);
    static void updateProvWizardData(CMultiProvsTaxMgr* mgr, CTaxData_Form* t1);
};
