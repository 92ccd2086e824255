/*
 * Builds a page as a two-column grid of captions and entry widgets, and ties each entry to a field
 * id of the page's form object through an owned CPageBinding. FieldBinding pairs a widget class
 * with a Value policy that says how the field is shown and written back, while LongTextBinding
 * keeps its own edited mark. Each entry helper names the widget "fld_<id>", adds the caption row,
 * registers the binding and connects editDone to onEditDone. onEditDone stores the edited values
 * and emits signalCalc, and it is ignored while reload is filling the widgets. Event buttons post
 * requests to the widget the page was built for.
 */
#include "BaseTaxPage.h"

#include "CT1ComboBox.h"
#include "CTaxData_Form.h"
#include "DoubleLineEdit.h"
#include "EventForwardEdit.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

CPageBinding::~CPageBinding() = default;

namespace {

// An entry widget of the control library bound to one field id. The widget
// classes share setValue / isEdited / editDone; Value says how the field is
// read and written.
template <typename Widget, typename Value>
class FieldBinding final : public CPageBinding
{
public:
    FieldBinding(int id, Widget* widget) : m_id(id), m_widget(widget) {}
    void load(const CTaxData_Form& form) override
    {
        // Blocks the widget's signals so that showing a value cannot raise editDone and trigger a
        // store and recalculation in the middle of a load.
        const QSignalBlocker block(m_widget);
        Value::show(m_widget, form, m_id);
    }
    void store(CTaxData_Form& form) override
    {
        // Unedited widgets write nothing, so values the return computed stay as the form holds
        // them.
        if (isEdited())
            Value::put(m_widget, form, m_id);
    }
    bool isEdited() const override { return m_widget->isEdited(); }

private:
    int m_id;
    Widget* m_widget;
};

struct AmountValue
{
    static void show(DoubleLineEdit* w, const CTaxData_Form& f, int id) { w->setValue(f.GetAmount(id)); }
    static void put(DoubleLineEdit* w, CTaxData_Form& f, int id)
    {
        double v = 0.0;
        // When the entry cannot report a number, the field keeps its old amount.
        if (w->value(v))
            f.SetAmount(id, v);
    }
};

struct IntegerValue
{
    static void show(DoubleLineEdit* w, const CTaxData_Form& f, int id) { w->setValue(f.GetInt(id)); }
    static void put(DoubleLineEdit* w, CTaxData_Form& f, int id)
    {
        double v = 0.0;
        // int() truncates toward zero, so 3.9 would be stored as 3; addInteger sets zero decimals
        // on the widget.
        if (w->value(v))
            f.SetInt(id, int(v));
    }
};

struct TextValue
{
    static void show(StringLineEdit* w, const CTaxData_Form& f, int id) { w->setValue(f.GetText(id)); }
    static void put(StringLineEdit* w, CTaxData_Form& f, int id) { f.SetText(id, w->text()); }
};

struct FlagValue
{
    // Any nonzero value shows as checked; an edited box writes back only 1 or 0.
    static void show(StyledCheckBox* w, const CTaxData_Form& f, int id) { w->setValue(f.GetInt(id) != 0); }
    static void put(StyledCheckBox* w, CTaxData_Form& f, int id) { f.SetInt(id, w->isChecked() ? 1 : 0); }
};

struct DateValue
{
    static void show(StyledDateEdit* w, const CTaxData_Form& f, int id) { w->setValue(f.GetDate(id)); }
    static void put(StyledDateEdit* w, CTaxData_Form& f, int id) { f.SetDate(id, w->value()); }
};

struct ChoiceValue
{
    static void show(CT1ComboBox* w, const CTaxData_Form& f, int id) { w->SetCurSelData(f.GetInt(id)); }
    static void put(CT1ComboBox* w, CTaxData_Form& f, int id)
    {
        // A negative value, meaning no choice, leaves the field unchanged.
        if (w->value() >= 0)
            f.SetInt(id, w->value());
    }
};

// A several-line text: QPlainTextEdit has no edited flag of its own, so the
// binding keeps one.
class LongTextBinding final : public CPageBinding
{
public:
    LongTextBinding(int id, QPlainTextEdit* edit) : m_id(id), m_edit(edit)
    {
        // The edit widget is the connection's context, so the connection ends when the widget is
        // destroyed.
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] { m_edited = true; });
    }
    void load(const CTaxData_Form& form) override
    {
        const QSignalBlocker block(m_edit);
        m_edit->setPlainText(form.GetText(m_id));
        // setPlainText ran with signals blocked, so the mark is cleared here rather than by
        // textChanged.
        m_edited = false;
    }
    void store(CTaxData_Form& form) override
    {
        if (m_edited)
            form.SetText(m_id, m_edit->toPlainText());
    }
    bool isEdited() const override { return m_edited; }

private:
    int m_id;
    QPlainTextEdit* m_edit;
    bool m_edited = false;
};

} // namespace

// The parent at construction becomes the event target, held as a QPointer so it reads null once
// that widget is deleted.
BaseTaxPage::BaseTaxPage(CTaxData_Form* form, const QString& title, QWidget* parent)
    : QWidget(parent), m_form(form), m_title(title), m_eventTarget(parent)
{
    // The workspace may queue signalCalc; its arguments must be known types.
    qRegisterMetaType<CTaxData_Form*>("CTaxData_Form*");
    qRegisterMetaType<CField*>("CField*");
    auto* outer = new QVBoxLayout(this);
    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("lblPageTitle"));
    QFont f = heading->font();
    f.setBold(true);
    heading->setFont(f);
    outer->addWidget(heading);
    m_grid = new QGridLayout;
    // Captions get three times the spare width that entries get.
    m_grid->setColumnStretch(0, 3);
    m_grid->setColumnStretch(1, 1);
    outer->addLayout(m_grid);
    outer->addStretch(1);
}

BaseTaxPage::~BaseTaxPage()
{
    // Bindings are not QObjects, so the page deletes them itself; the widgets go with the page as
    // its children.
    qDeleteAll(m_bindings);
}

void BaseTaxPage::syncData()
{
    reload();
}

void BaseTaxPage::reload()
{
    if (!m_form)
        return;
    // While this flag is set, onEditDone does nothing, so loading cannot cause a store.
    m_loading = true;
    for (CPageBinding* b : m_bindings)
        b->load(*m_form);
    m_loading = false;
}

void BaseTaxPage::store()
{
    if (!m_form)
        return;
    for (CPageBinding* b : m_bindings)
        b->store(*m_form);
}

void BaseTaxPage::onEditDone()
{
    // This ignores edits raised during a reload and pages that have no form.
    if (m_loading || !m_form)
        return;
    // The edit is stored before the signal is emitted, so the recalculation sees the new value.
    store();
    emit signalCalc(m_form, nullptr);
}

void BaseTaxPage::addRow(const QString& caption, QWidget* widget)
{
    // rowCount gives the next free row, so each call appends below the rows already added.
    const int row = m_grid->rowCount();
    auto* label = new QLabel(caption, this);
    label->setWordWrap(true);
    // The buddy lets the caption's mnemonic move focus to the entry.
    label->setBuddy(widget);
    m_grid->addWidget(label, row, 0);
    m_grid->addWidget(widget, row, 1);
}

void BaseTaxPage::addBinding(CPageBinding* binding)
{
    m_bindings.append(binding);
}

void BaseTaxPage::postToTarget(QEvent* event) const
{
    // postEvent takes ownership of the event; with no target nothing else would free it.
    if (m_eventTarget)
        QCoreApplication::postEvent(m_eventTarget, event);
    else
        delete event;
}

QPushButton* BaseTaxPage::addEventButton(const QString& text, int eventType, int formType)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QStringLiteral("btnEvent_%1").arg(eventType));
    // Without this, the button could act as a default button and be clicked by Enter when the page
    // sits inside a dialog.
    button->setAutoDefault(false);
    const int row = m_grid->rowCount();
    m_grid->addWidget(button, row, 1);
    connect(button, &QPushButton::clicked, this, [this, eventType, formType] {
        // A new event is made on each click; when formType is not 0, eventType is not used.
        postToTarget(formType != 0 ? new EventForwardEdit(formType) : new MyEvent(eventType));
    });
    return button;
}

namespace {
// Makes the entry of one field: named "fld_<id>", shown in a row with its
// caption, bound to the field and ending its edits through onEditDone.
template <typename Value, typename Widget>
Widget* addEntry(BaseTaxPage* page, int id, const QString& caption, Widget* w)
{
    w->setObjectName(QStringLiteral("fld_%1").arg(id));
    page->addRow(caption, w);
    page->addBinding(new FieldBinding<Widget, Value>(id, w));
    // Each entry's editDone leads to the page's single store-and-recalculate path.
    QObject::connect(w, &Widget::editDone, page, &BaseTaxPage::onEditDone);
    return w;
}
}

DoubleLineEdit* BaseTaxPage::addAmount(int id, const QString& caption, bool readOnly)
{
    auto* w = new DoubleLineEdit(this);
    w->setReadOnly(readOnly);
    // Editable amounts show blank for zero, while computed read-only amounts show 0.
    w->setBlankWhenZero(!readOnly);
    return addEntry<AmountValue>(this, id, caption, w);
}

DoubleLineEdit* BaseTaxPage::addInteger(int id, const QString& caption, bool readOnly)
{
    auto* w = new DoubleLineEdit(this);
    w->setDecimals(0);
    w->setBlankWhenZero(false);
    w->setReadOnly(readOnly);
    return addEntry<IntegerValue>(this, id, caption, w);
}

StringLineEdit* BaseTaxPage::addText(int id, const QString& caption, bool readOnly)
{
    auto* w = new StringLineEdit(this);
    w->setReadOnly(readOnly);
    return addEntry<TextValue>(this, id, caption, w);
}

QPlainTextEdit* BaseTaxPage::addLongText(int id, const QString& caption, bool readOnly)
{
    auto* w = new QPlainTextEdit(this);
    // This entry is not connected to onEditDone: its edits only set the binding's mark, and they
    // reach the form at the next store.
    w->setObjectName(QStringLiteral("fld_%1").arg(id));
    w->setReadOnly(readOnly);
    w->setMinimumHeight(240);
    addRow(caption, w);
    addBinding(new LongTextBinding(id, w));
    return w;
}

StyledCheckBox* BaseTaxPage::addFlag(int id, const QString& caption, bool readOnly)
{
    auto* w = new StyledCheckBox(this);
    // The check box is disabled rather than made read-only.
    w->setEnabled(!readOnly);
    return addEntry<FlagValue>(this, id, caption, w);
}

StyledDateEdit* BaseTaxPage::addDate(int id, const QString& caption, bool readOnly)
{
    auto* w = new StyledDateEdit(this);
    w->setReadOnly(readOnly);
    return addEntry<DateValue>(this, id, caption, w);
}

CT1ComboBox* BaseTaxPage::addChoice(int id, const QString& caption, const QString& choices, bool readOnly)
{
    auto* w = new CT1ComboBox(this);
    // Choice text such as "a|b|c" maps to the values 0, 1 and 2.
    w->setChoices(choices);
    w->setEnabled(!readOnly);
    return addEntry<ChoiceValue>(this, id, caption, w);
}
