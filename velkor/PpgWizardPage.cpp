/*
 * Ties widgets to record fields. BindDataFields finds each field's same-named child, and
 * bindObject classifies the pair into a widget kind, records it in two per-kind maps and connects
 * the widget's change signal. show copies a field into its widget with signals blocked, and store
 * copies a widget back into its field and notifies the page's ActionOnEvent. Every user change
 * goes through storeEdit, which stores the value, runs the record's CheckData and refreshes the
 * widgets whose field text changed. validatePage stores every widget and always lets the wizard
 * move on.
 */
#include "PpgWizardPage.h"

#include "DoubleLineEdit.h"

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CWSBaseData.h"
#include "VelkorUtils.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QLineEdit>
#include <QSignalBlocker>

PpgWizardPage::PpgWizardPage(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : QWizardPage(parent), m_pData(record), m_pForm(form)
{
}

PpgWizardPage::~PpgWizardPage() = default;

bool PpgWizardPage::validatePage()
{
    PutDataToDoc();
    return true;
}

int PpgWizardPage::BindDataFields()
{
    // The flag is set before the null check, so a page without a record still reports isBound().
    m_bound = true;
    if (!m_pData)
        return 0;
    int n = 0;
    for (CField* f : m_pData->fields()) {
        // Unnamed fields are skipped because findChild with an empty name would match any child.
        if (f->getName().isEmpty())
            continue;
        QObject* object = findChild<QObject*>(f->getName());
        // A child whose class does not fit the field's kind is left unbound and is not counted.
        if (object && bindObject(object, f))
            ++n;
    }
    return n;
}

bool PpgWizardPage::bindObject(QObject* object, CField* field)
{
    if (!object || !field)
        return false;
    // kind stays -1 when no branch accepts the pair, for example a QCheckBox found for a text
    // field.
    int kind = -1;
    const int fk = field->fieldKind();
    if (auto* edit = qobject_cast<QLineEdit*>(object)) {
        if (fk == CField::KindFloat) {
            // A shown amount is never entered: its edit is disabled and has
            // no change connection, so its field never changes from the page.
            kind = (field->getAttr() & FIELD_ATTR_READONLY) ? KindShownAmount : KindAmount;
            if (kind == KindShownAmount)
                edit->setEnabled(false);
            else
                connect(edit, &QLineEdit::editingFinished, this, &PpgWizardPage::onFloatEditFinished);
        } else if (fk == CField::KindText) {
            kind = KindText;
            connect(edit, &QLineEdit::editingFinished, this, &PpgWizardPage::onStringEditFinished);
        }
    } else if (auto* box = qobject_cast<QCheckBox*>(object)) {
        if (fk == CField::KindBool) {
            kind = KindSwitch;
            box->setFocusPolicy(Qt::StrongFocus);
            connect(box, &QCheckBox::stateChanged, this, &PpgWizardPage::onBoolChanged);
        }
    } else if (auto* group = qobject_cast<QButtonGroup*>(object)) {
        if (fk == CField::KindInt) {
            kind = KindChoiceGroup;
            connect(group, &QButtonGroup::idClicked, this, &PpgWizardPage::onRadioIdClicked);
            // The button named key + "_k" answers k (Designer numbers the
            // buttons of a group with negative ids of its own).
            const QString prefix = (field->getName().isEmpty() ? object->objectName() : field->getName())
                                   + QLatin1Char('_');
            // For the field fld_x, a button named fld_x_3 gets id 3; a name without the prefix, or
            // with a non-numeric or negative suffix, keeps the id Designer gave it.
            for (QAbstractButton* b : group->buttons()) {
                const QString name = b->objectName();
                bool ok = false;
                const int k = name.startsWith(prefix) ? name.mid(prefix.size()).toInt(&ok) : -1;
                if (ok && k >= 0)
                    group->setId(b, k);
            }
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(object)) {
        if (fk == CField::KindInt) {
            kind = KindListChoice;
            combo->setFocusPolicy(Qt::StrongFocus);
            connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    &PpgWizardPage::onCmbCurIndexChanged);
        }
    } else if (auto* date = qobject_cast<QDateEdit*>(object)) {
        if (fk == CField::KindDate) {
            kind = KindDate;
            date->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
            date->setCalendarPopup(true);
            connect(date, &QDateEdit::dateChanged, this, &PpgWizardPage::onDateChanged);
        }
    }
    if (kind < 0)
        return false;
    // The object is keyed by the field's name, or by its own object name when the field has none.
    m_objectsByName[kind].insert(field->getName().isEmpty() ? object->objectName() : field->getName(), object);
    m_fieldsByObject[kind].insert(object, field);
    return true;
}

int PpgWizardPage::kindOf(QObject* object) const
{
    // The first kind whose map holds the object wins; -1 means the object was never bound.
    for (int k = 0; k < KindCount; ++k)
        if (m_fieldsByObject[k].contains(object))
            return k;
    return -1;
}

CField* PpgWizardPage::boundField(QObject* object) const
{
    const int k = kindOf(object);
    return k < 0 ? nullptr : m_fieldsByObject[k].value(object);
}

void PpgWizardPage::show(QObject* object, int kind, const CField* field)
{
    // Signals are blocked so that filling the widget does not fire the change slots and store the
    // value straight back.
    const QSignalBlocker block(object);
    switch (kind) {
    case KindAmount:
    case KindShownAmount: {
        const auto* f = static_cast<const CFloatField*>(field);
        // A field flagged blank-when-zero shows an empty edit for zero; otherwise the value is
        // printed with the field's decimals, so 1234.5 with 2 decimals shows as "1234.50".
        const bool blank = f->IsBlankWhenZero() && f->IsZero();
        static_cast<QLineEdit*>(object)->setText(blank ? QString()
                                                       : QString::number(f->GetValue(), 'f', f->GetDecimals()));
        break;
    }
    case KindText:
        static_cast<QLineEdit*>(object)->setText(static_cast<const CStringField*>(field)->GetString());
        break;
    case KindSwitch:
        static_cast<QCheckBox*>(object)->setChecked(static_cast<const CBoolField*>(field)->GetValue());
        break;
    case KindChoiceGroup: {
        auto* group = static_cast<QButtonGroup*>(object);
        const int id = static_cast<const CIntField*>(field)->GetValue();
        if (QAbstractButton* b = group->button(id)) {
            b->setChecked(true);
        } else if (QAbstractButton* checked = group->checkedButton()) {
            const bool exclusive = group->exclusive();
            group->setExclusive(false);
            checked->setChecked(false);
            group->setExclusive(exclusive);
        }
        break;
    }
    case KindListChoice: {
        auto* combo = static_cast<QComboBox*>(object);
        const int v = static_cast<const CIntField*>(field)->GetValue();
        int index = combo->findData(v);
        // Items without data are taken to be indexed by value, so the value 2 selects the third
        // item; when items have data, an unmatched value gives -1 and an empty selection.
        if (index < 0 && combo->count() > 0 && !combo->itemData(0).isValid())
            index = v;
        combo->setCurrentIndex(index < combo->count() ? index : -1);
        break;
    }
    case KindDate: {
        const QDate d = static_cast<const CDateField*>(field)->GetDate();
        auto* edit = static_cast<QDateEdit*>(object);
        // An invalid date is shown as the edit's minimum date.
        edit->setDate(d.isValid() ? d : edit->minimumDate());
        break;
    }
    default:
        break;
    }
}

void PpgWizardPage::store(QObject* object)
{
    const int kind = kindOf(object);
    if (kind < 0)
        return;
    CField* field = m_fieldsByObject[kind].value(object);
    switch (kind) {
    case KindAmount: {
        double v = 0.0;
        if (DoubleLineEdit::parseAmount(static_cast<QLineEdit*>(object)->text(), v))
            static_cast<CFloatField*>(field)->SetValue(v);
        break;
    }
    case KindText:
        static_cast<CStringField*>(field)->SetString(static_cast<QLineEdit*>(object)->text());
        break;
    case KindSwitch:
        static_cast<CBoolField*>(field)->SetValue(static_cast<QCheckBox*>(object)->isChecked());
        break;
    case KindChoiceGroup:
        // checkedId gives -1 when no button is checked, and that -1 is stored.
        static_cast<CIntField*>(field)->SetValue(static_cast<QButtonGroup*>(object)->checkedId());
        break;
    case KindListChoice: {
        auto* combo = static_cast<QComboBox*>(object);
        if (combo->currentIndex() < 0)
            return; // nothing chosen yet: the field keeps its value (0 = none)
        const QVariant data = combo->currentData();
        // Item data wins when present; otherwise the index itself is the value, which matches how
        // show picks the item.
        static_cast<CIntField*>(field)->SetValue(data.isValid() ? data.toInt() : combo->currentIndex());
        break;
    }
    case KindDate:
        static_cast<CDateField*>(field)->SetDate(static_cast<QDateEdit*>(object)->date());
        break;
    default:
        return; // shown amounts are never stored
    }
    m_action.notify(field);
}

void PpgWizardPage::GetDataFromDoc()
{
    for (int k = 0; k < KindCount; ++k)
        for (auto it = m_fieldsByObject[k].constBegin(); it != m_fieldsByObject[k].constEnd(); ++it)
            show(it.key(), k, it.value());
}

void PpgWizardPage::PutDataToDoc()
{
    for (int k = 0; k < KindCount; ++k)
        for (QObject* object : m_fieldsByObject[k].keys())
            store(object);
}

void PpgWizardPage::storeEdit(QObject* object)
{
    if (kindOf(object) < 0)
        return;
    // The record's own checks run after every edit; every bound field whose
    // value they changed is shown again.
    QHash<const CField*, QString> before;
    // Each bound field's text is saved before the store, so that changes made by CheckData can be
    // told apart afterwards.
    for (int k = 0; k < KindCount; ++k)
        for (CField* f : m_fieldsByObject[k])
            before.insert(f, f->toText());
    const int kind = kindOf(object);
    CField* edited = m_fieldsByObject[kind].value(object);
    store(object);
    // The edited field's text is taken after the store, so the widget just edited is shown again
    // only if CheckData alters its value.
    const QString entered = edited->toText();
    // With no record the edit is stored, but no check runs and nothing is refreshed.
    if (!m_pData)
        return;
    m_pData->CheckData();
    for (int k = 0; k < KindCount; ++k)
        for (auto it = m_fieldsByObject[k].constBegin(); it != m_fieldsByObject[k].constEnd(); ++it) {
            const QString now = it.value()->toText();
            const QString was = it.value() == edited ? entered : before.value(it.value());
            if (now != was)
                show(it.key(), k, it.value());
        }
}

// Each slot forwards its sender; when a slot is called directly, sender() is null, kindOf finds no
// kind and nothing happens.
void PpgWizardPage::onStringEditFinished() { storeEdit(sender()); }
void PpgWizardPage::onFloatEditFinished() { storeEdit(sender()); }
void PpgWizardPage::onDateChanged(const QDate&) { storeEdit(sender()); }
void PpgWizardPage::onCmbCurIndexChanged(int) { storeEdit(sender()); }
void PpgWizardPage::onRadioIdClicked(int) { storeEdit(sender()); }
void PpgWizardPage::onBoolChanged(int) { storeEdit(sender()); }
