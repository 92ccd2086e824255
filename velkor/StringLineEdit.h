#pragma once

#include <QLineEdit>

// The text entry of a form page, with the edited flag and editDone signal of
// DoubleLineEdit.
class StringLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit StringLineEdit(QWidget* parent = nullptr);

    // Shows the text and clears the edited flag.
    void setValue(const QString& text);
    bool isEdited() const { return m_edited; }
    void setEdited(bool edited) { m_edited = edited; }

signals:
    void editDone();

private:
    bool m_edited = false;
};
