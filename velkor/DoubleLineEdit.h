#pragma once

#include <QLineEdit>

// The amount entry of a form page. It shows a value with thousands
// separators ("1,234.50"); a zero entered amount shows blank.
//
// Input: blanks, "," and "$" are ignored; what is left must be an optional
// leading minus, digits and at most one decimal point, and the amount may not
// exceed AmountLimits::MaxEntered in magnitude. Empty text is 0. Any other
// text is refused: the value stays what it was.
//
// The edit keeps an edited flag: set when the user types, cleared when the
// page shows the form's value again (setValue). editDone is emitted when the
// user leaves or confirms an edited entry.
class DoubleLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit DoubleLineEdit(QWidget* parent = nullptr);

    // Decimals shown (0 makes it a whole-number entry, which also refuses a
    // decimal point).
    void setDecimals(int decimals) { m_decimals = decimals; }
    int decimals() const { return m_decimals; }
    void setBlankWhenZero(bool blank) { m_blankWhenZero = blank; }

    // Shows the value and clears the edited flag.
    void setValue(double value);
    // The value of the text; false (value untouched) when the text is refused.
    bool value(double& out) const;

    bool isEdited() const { return m_edited; }
    void setEdited(bool edited) { m_edited = edited; }

    // The input rule above, for any text.
    static bool parseAmount(const QString& text, double& out, bool wholeNumber = false);

signals:
    void editDone();

private:
    int m_decimals = 2;
    bool m_blankWhenZero = true;
    bool m_edited = false;
};
