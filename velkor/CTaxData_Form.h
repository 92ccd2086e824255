#pragma once

#include <QObject>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class BaseTaxPage;
class MyDataStream;
class CString;
class QWidget;
struct DependantInfoStruct;
struct NetfileGenObjParamStru;

// Base of every form, slip, note and wizard record of a return.
//
// The program sees a form object through this class only: its kind and
// 16-bit type, the coupled flag and main province, uniform access to values
// by numeric field id, and the virtual operations below (kept in this order,
// which is the order the provincial libraries and the forms library rely on).
class CTaxData_Form : public QObject
{
    Q_OBJECT
public:
    enum Kind { KindForm = 0, KindSlip = 1, KindWizard = 2, KindNote = 3 };

    explicit CTaxData_Form(int kind = KindForm, quint16 type = 0);
    ~CTaxData_Form() override;

    int getKind() const { return m_kind; }
    quint16 getFormType() const { return m_type; }
    void setFormType(quint16 type) { m_type = type; }

    void setCoupledReturn(bool coupled) { m_coupled = coupled; }
    bool isCoupledReturn() const { return m_coupled; }
    void setMainTaxProvince(int prov) { m_mainProvince = prov; }
    int getMainTaxProvince() const { return m_mainProvince; }

    // The flags word, written with the object. Bit 0: the object was filled
    // from downloaded tax data; other bits free.
    enum Flag : quint32 { FlagDownloaded = 0x01 };
    quint32 getFlags() const { return m_flags; }
    void setFlags(quint32 flags) { m_flags = flags; }

    // A form the user may not remove (needed by other forms or slips); kept
    // in memory only, set by the program.
    bool isNoRemoval() const { return m_noRemoval; }
    void setNoRemoval(bool noRemoval) { m_noRemoval = noRemoval; }

    // ---- virtual operations, in slot order ----
    // Appends newly made pages of this object (children of parent) to pages;
    // returns the number of pages made.
    virtual int BuildPages(QList<BaseTaxPage*>& pages, QWidget* parent);
    // Copies every value from an object of the same class.
    virtual void CopyFrom(const CTaxData_Form* other);
    // True when any value differs from the other object's.
    virtual bool IsDifferent(const CTaxData_Form* other) const;
    // Whether this object is carried into next year's return.
    virtual bool CanCarryForward(int edition, int mainProvince) const;
    // Prepares the object for next year: clears this year's values, keeps
    // the carried ones (or every value when keepData is set).
    virtual void RollForward(bool keepData);
    // Copies the shared part from the spouse's counterpart.
    virtual void CopyFromShared(const CTaxData_Form* counterpart);
    // A slip that reports a part shared with the spouse.
    virtual bool HasSharedPart() const;
    // Writes or reads the object's data; reads exactly what it wrote.
    // Returns false when the data read is damaged.
    virtual bool Serialize(int fileVersion, const CString& marker, MyDataStream& ar);
    virtual void NotCalled1();
    virtual void NotCalled2();
    virtual void NotCalled3();
    virtual void NotCalled4();
    virtual void NotCalled5();
    // A caption that tells repeated forms apart (empty when none).
    virtual CString GetCaption() const;
    virtual void Update();
    // Slips, notes and wizard records: recompute the calculated boxes.
    virtual void RecalcOwnAmounts();
    virtual void NotCalled6();
    // Warnings shown before filing; appended to texts.
    virtual void GetPrefilingWarnings(QStringList& texts) const;
    // Appends the object's own problems; non-zero when it reported one.
    virtual int Validate(int edition, QStringList& messages) const;
    virtual void PreCalculate();
    virtual void WriteNetfileCodes(NetfileGenObjParamStru& param) const;
    // Forms that read the dependants table get the person's record.
    virtual void SetDependantInfo(DependantInfoStruct* info);
    // The print engine's files of the object's class: the blank-form XML and
    // the print XML template (both as folder/fileName), and the Java print
    // source in the Java project folder. Each returns 0 when it wrote the
    // file, non-zero when it could not.
    virtual int writeBlankFormXml(const QString& folder, const QString& constName, const QString& fileName,
                                  int fileVersion) const;
    virtual int writeJavaPrintSource(const QString& javaFolder, const QString& constName, int mode) const;
    virtual int writePrintXmlTemplate(const QString& folder, const QString& constName, const QString& fileName,
                                      int fileVersion) const;
    virtual void PrepareTestPrint();

    // ---- values by numeric field id ----
    // Unknown ids read as 0 / empty / null and writes to them return false.
    virtual bool HasField(int id) const;
    virtual double GetAmount(int id) const;
    virtual bool SetAmount(int id, double value);
    virtual int GetInt(int id) const;
    virtual bool SetInt(int id, int value);
    virtual QString GetText(int id) const;
    virtual bool SetText(int id, const QString& value);
    virtual QDate GetDate(int id) const;
    virtual bool SetDate(int id, const QDate& value);

private:
    int m_kind;
    quint16 m_type;
    bool m_coupled = false;
    int m_mainProvince = 0;
    quint32 m_flags = 0;
    bool m_noRemoval = false;
};
