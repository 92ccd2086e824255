#pragma once

#include <QMap>
#include <QWizardPage>

#include "ActionOnEvent.h"

class CField;
class CTaxData_Form;
class CWSBaseData;

// Base of the wizard pages. A page binds the widgets of its form to the
// fields of its page data record by name: the widget whose object name is a
// field's name ("fld_...") shows and edits that field. Every edit lands in
// the record at once through the page's slots; GetDataFromDoc shows the
// record, PutDataToDoc stores every bound widget.
//
// Widget kinds, by widget class and field class:
//   QLineEdit + CFloatField   amount entry (a read-only field: shown amount,
//                             its edit disabled and never connected)
//   QLineEdit + CStringField  text
//   QCheckBox + CBoolField    switch
//   QButtonGroup + CIntField  choice group (the id of the clicked button; the
//                             button named key + "_k" gets id k)
//   QComboBox + CIntField     list choice (the current item's data, or its
//                             index when it has none)
//   QDateEdit + CDateField    date
// Amount text follows the input rule of DoubleLineEdit; refused text leaves the field.
class PpgWizardPage : public QWizardPage
{
    Q_OBJECT
public:
    enum WidgetKind {
        KindAmount,
        KindShownAmount,
        KindSwitch,
        KindChoiceGroup,
        KindListChoice,
        KindDate,
        Kind7,
        Kind8,
        KindText,
        Kind10,
        Kind11,
        KindCount
    };

    PpgWizardPage(CWSBaseData* record, CTaxData_Form* form, QWidget* parent = nullptr);
    ~PpgWizardPage() override;

    bool validatePage() override;

    // Binds the page's widgets; the base binds every named field of the
    // record to the child object of the same name. Returns the number bound.
    virtual int BindDataFields();
    // Shows every bound field's value in its widget.
    virtual void GetDataFromDoc();
    // Stores every bound widget's value in its field.
    virtual void PutDataToDoc();

    // Binds one widget (or button group) to a field; false when the pair
    // fits none of the kinds.
    bool bindObject(QObject* object, CField* field);
    CWSBaseData* record() const { return m_pData; }
    ActionOnEvent* actionOnEvent() { return &m_action; }
    bool isBound() const { return m_bound; }
    void setBound(bool bound) { m_bound = bound; }
    // The field bound to the object, or null.
    CField* boundField(QObject* object) const;

public slots:
    void onStringEditFinished();
    void onFloatEditFinished();
    void onDateChanged(const QDate& date);
    void onCmbCurIndexChanged(int index);
    void onRadioIdClicked(int id);
    void onBoolChanged(int state);

protected:
    CWSBaseData* m_pData;
    CTaxData_Form* m_pForm;
    QString m_text;
    ActionOnEvent m_action;
    QMap<QString, QObject*> m_objectsByName[KindCount];
    QMap<QObject*, CField*> m_fieldsByObject[KindCount];

private:
    void store(QObject* object);
    // Stores a widget the user changed, then runs the record's CheckData and
    // shows again every bound field whose value it changed.
    void storeEdit(QObject* object);
    void show(QObject* object, int kind, const CField* field);
    int kindOf(QObject* object) const;
    bool m_bound = false;
};
