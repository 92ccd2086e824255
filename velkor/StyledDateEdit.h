#pragma once

#include <QDateEdit>

// The date entry of a form page. It can hold no date: the earliest date of
// the edit stands for "none" and shows blank. A date changed by the user
// marks it edited; leaving it emits editDone.
class StyledDateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit StyledDateEdit(QWidget* parent = nullptr);

    // Shows the date (a null date shows blank) and clears the edited flag.
    void setValue(const QDate& date);
    // The date shown; null when blank.
    QDate value() const;
    bool isEdited() const { return m_edited; }
    void setEdited(bool edited) { m_edited = edited; }

signals:
    void editDone();

private:
    bool m_edited = false;
};
