#pragma once

#include <QComboBox>

// The list choice of form pages and dialogs. Each item carries its value as
// item data (user role). A choice made by the user marks it edited and emits
// editDone; SetCurSelData selects the item of a value and clears the mark.
class CT1ComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CT1ComboBox(QWidget* parent = nullptr);

    // Items "a|b|c" with the values 0, 1, 2.
    void setChoices(const QString& choices);
    // Lists the given form types that match the filter: a part of the form's
    // name (its number, "T2125"), of its constant name or of its title, in
    // any case; an empty filter lists them all. Each item shows the name and
    // the title and carries the form type. Returns the number of items.
    int LoadTaxForms(int edition, const QList<int>& formTypes, const QString& filter);

    // The provinces of the province table in code order, each item carrying
    // its code. Filled with signals blocked and leaving no current item, so a
    // bound field keeps 0 until the user chooses a province.
    void LoadProvs();

    // Selects the item of the value (none when no item has it, 0 included).
    void SetCurSelData(int value);
    // The current item's value; -1 without a current item.
    int value() const;
    bool isEdited() const { return m_edited; }
    void setEdited(bool edited) { m_edited = edited; }

signals:
    void editDone();

private:
    bool m_edited = false;
};
