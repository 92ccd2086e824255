#pragma once

#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "CField.h"
#include "CTaxData_Form.h"

class CT1ComboBox;
class DoubleLineEdit;
class QEvent;
class QPushButton;
class QGridLayout;
class QLabel;
class QPlainTextEdit;
class StringLineEdit;
class StyledCheckBox;
class StyledDateEdit;

// One value of a form object shown by a widget of a page: load shows the
// object's value, store writes the widget's value back (only when the user
// edited it), edited tells whether the user changed it since the last load.
class CPageBinding
{
public:
    virtual ~CPageBinding();
    virtual void load(const CTaxData_Form& form) = 0;
    virtual void store(CTaxData_Form& form) = 0;
    virtual bool isEdited() const = 0;
};

// A page of a form, slip, note or wizard record: a titled grid of captions
// and entry widgets, each bound to a value of the object by its field id.
//
// The page never writes by itself what the user did not change: reload shows
// the object's values (with the widgets' signals blocked) and clears every
// edited mark, store writes back the edited values only, so that a store
// without edits leaves the object as it was. When the user finishes an edit
// the page stores it and emits signalCalc, on which the workspace
// recalculates the return and reloads its pages.
class BaseTaxPage : public QWidget
{
    Q_OBJECT
public:
    BaseTaxPage(CTaxData_Form* form, const QString& title, QWidget* parent = nullptr);
    ~BaseTaxPage() override;

    QString getTitle() const { return m_title; }
    CTaxData_Form* getForm() const { return m_form; }
    // Shows the object's values the first time (the same as reload).
    void syncData();

    // Re-reads every bound value from the object.
    virtual void reload();
    // Writes the edited values into the object.
    virtual void store();

    // ---- building ----
    // A caption and an entry bound to a field; a read-only entry shows a
    // computed value. Each returns its widget.
    DoubleLineEdit* addAmount(int id, const QString& caption, bool readOnly = false);
    DoubleLineEdit* addInteger(int id, const QString& caption, bool readOnly = false);
    StringLineEdit* addText(int id, const QString& caption, bool readOnly = false);
    QPlainTextEdit* addLongText(int id, const QString& caption, bool readOnly = false);
    StyledCheckBox* addFlag(int id, const QString& caption, bool readOnly = false);
    StyledDateEdit* addDate(int id, const QString& caption, bool readOnly = false);
    // A list choice; choices "a|b|c" stand for the values 0, 1, 2.
    CT1ComboBox* addChoice(int id, const QString& caption, const QString& choices, bool readOnly = false);
    // A row of the grid with a caption and any widget (the page takes both).
    void addRow(const QString& caption, QWidget* widget);
    // A binding the page owns; its widgets call onEditDone when an edit ends.
    void addBinding(CPageBinding* binding);
    int bindingCount() const { return m_bindings.size(); }

    // ---- asking the workspace ----
    // The widget the page was built for (its parent at construction), which
    // receives the page's requests even after the page was placed elsewhere.
    QObject* eventTarget() const { return m_eventTarget; }
    // Posts the event to the event target (never sends it: the target may
    // rebuild the pages while handling it); the event is freed when there
    // is no target.
    void postToTarget(QEvent* event) const;
    // A button in a row of its own that posts an event of the type, or an
    // EventForwardEdit for the form type when formType is not 0.
    QPushButton* addEventButton(const QString& text, int eventType, int formType = 0);

signals:
    // An edit changed the object; the return needs recalculating. The field
    // is not named (null).
    void signalCalc(CTaxData_Form* form, CField* field);

public slots:
    // Stores the edit and asks for the recalculation.
    void onEditDone();

private:
    CTaxData_Form* m_form;
    QString m_title;
    QGridLayout* m_grid;
    QList<CPageBinding*> m_bindings;
    bool m_loading = false;
    QPointer<QObject> m_eventTarget;
};

Q_DECLARE_METATYPE(CField*)
