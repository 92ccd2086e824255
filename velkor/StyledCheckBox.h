#pragma once

#include <QCheckBox>

// The yes / no box of form and wizard pages. A click by the user marks it
// edited and emits editDone; setValue shows a value and clears the mark.
class StyledCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit StyledCheckBox(QWidget* parent = nullptr);
    explicit StyledCheckBox(const QString& text, QWidget* parent = nullptr);

    void setValue(bool checked);
    bool isEdited() const { return m_edited; }
    void setEdited(bool edited) { m_edited = edited; }

signals:
    void editDone();

private:
    bool m_edited = false;
};
