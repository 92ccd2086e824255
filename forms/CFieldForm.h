#pragma once

#include "CTaxData_Form.h"
#include "FieldValues.h"

struct NetfileGenObjParamStru;
class QDateTime;

// Base of every form, slip, note and wizard-record class of the forms
// library. A class declares its fields once in a FieldTable; values by id,
// serialisation, copy, compare, roll-forward and page building all come from
// that table.
class CFieldForm : public CTaxData_Form
{
    Q_OBJECT
public:
    // When an object continues into next year's return.
    enum CarryMode {
        CarryByTable, // when the table has a carried field
        CarryAlways,
        CarryNever,
    };

    CFieldForm(int kind, quint16 type, const FieldTable& table, const char* title);
    ~CFieldForm() override;

    const FieldTable& fieldTable() const { return *m_values.table(); }
    FieldValues& values() { return m_values; }
    const FieldValues& values() const { return m_values; }
    // The form's name as pages and lists show it.
    QString title() const;

    bool GetFlag(int id) const { return m_values.flag(id); }
    bool SetFlag(int id, bool value) { return m_values.setFlag(id, value); }
    int GetRowCount(int id) const { return m_values.rowCount(id); }
    int AddRow(int id) { return m_values.addRow(id); }
    bool RemoveRow(int id, int index) { return m_values.removeRow(id, index); }
    FieldValues* GetRow(int id, int index) { return m_values.row(id, index); }
    const FieldValues* GetRow(int id, int index) const { return m_values.row(id, index); }
    // Clears every value (amounts 0, texts empty, dates null, no rows).
    void ClearAll() { m_values.reset(); }
    // Clears the computed fields only.
    void ClearComputed();

    // Steps over one object's data in a stream without knowing its class;
    // false when the data is damaged.
    static bool SkipObjectData(MyDataStream& ar);

    // One page of the object: its title and which field ids it shows.
    struct PageSection
    {
        QString title;
        bool (*contains)(int id); // null: every field
    };

    // ---- CTaxData_Form ----
    // One page per section (pageSections), each with the fields of the table
    // that the section holds, in table order; sections without a field make
    // no page.
    int BuildPages(QList<BaseTaxPage*>& pages, QWidget* parent) override;
    void CopyFrom(const CTaxData_Form* other) override;
    bool IsDifferent(const CTaxData_Form* other) const override;
    bool CanCarryForward(int edition, int mainProvince) const override;
    void RollForward(bool keepData) override;
    void CopyFromShared(const CTaxData_Form* counterpart) override;
    bool Serialize(int fileVersion, const CString& marker, MyDataStream& ar) override;
    CString GetCaption() const override;
    // The print engine's files, written from the field table: the blank
    // form (every saved field with its id, kind and caption and no value),
    // the template (the same with a "$$(" id ")" placeholder for each value)
    // and a Java class with a constant per field id.
    int writeBlankFormXml(const QString& folder, const QString& constName, const QString& fileName,
                          int fileVersion) const override;
    int writeJavaPrintSource(const QString& javaFolder, const QString& constName, int mode) const override;
    int writePrintXmlTemplate(const QString& folder, const QString& constName, const QString& fileName,
                              int fileVersion) const override;
    // The form's field codes of a barcode page: by default every amount of a
    // line (a five-digit id) that is present, under its line number; a
    // financial statement writes its statement codes (SfdRecordWriter).
    virtual void WriteFreeData(quint8 edition, NetfileGenObjParamStru& block) const;
    // The form's field codes for filing: every present amount of a line (a
    // five-digit id) under its line number; a selected-financial-data
    // statement writes its record (SfdRecordWriter).
    void WriteNetfileCodes(NetfileGenObjParamStru& block) const override;

    bool HasField(int id) const override;
    double GetAmount(int id) const override;
    bool SetAmount(int id, double value) override;
    int GetInt(int id) const override;
    bool SetInt(int id, int value) override;
    QString GetText(int id) const override;
    bool SetText(int id, const QString& value) override;
    QDate GetDate(int id) const override;
    bool SetDate(int id, const QDate& value) override;

protected:
    // A signature's date with its time text ("hh:mm:ss" or "hh:mm"; none is
    // midnight); invalid without a valid date or with a time that does not read.
    static QDateTime signatureMoment(const QDate& date, const QString& time);
    // Whether the amount field of a five-digit id goes out under its number
    // in the field codes (every one by default).
    virtual bool sendsLineCode(int id) const { Q_UNUSED(id); return true; }
    // The pages of the object; the default is one page of every field, titled
    // with the form's name.
    virtual QList<PageSection> pageSections() const;
    // GetCaption returns this text field's value (tells repeated forms apart).
    void setCaptionField(int id) { m_captionField = id; }
    void setCarryMode(CarryMode mode) { m_carryMode = mode; }

private:
    FieldValues m_values;
    const char* m_title;
    int m_captionField = -1;
    CarryMode m_carryMode = CarryByTable;
};
