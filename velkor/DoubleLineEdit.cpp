/*
 * Formats amounts into the line edit and parses typed text back. It tracks whether the user
 * changed the text, so editDone fires only for real edits.
 */
#include "DoubleLineEdit.h"

#include "AmountLimits.h"
#include "VelkorUtils.h"

DoubleLineEdit::DoubleLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // textEdited fires for typing but not for setText, so setValue never marks the entry edited.
    connect(this, &QLineEdit::textEdited, this, [this] { m_edited = true; });
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (m_edited)
            emit editDone();
    });
}

void DoubleLineEdit::setValue(double value)
{
    // Values within 1e-7 of zero count as zero, so a rounding remainder still shows blank.
    const bool zero = value > -0.0000001 && value < 0.0000001;
    setText(zero && m_blankWhenZero ? QString() : getAmountString(value, m_decimals));
    m_edited = false;
}

bool DoubleLineEdit::value(double& out) const
{
    return parseAmount(text(), out, m_decimals == 0);
}

bool DoubleLineEdit::parseAmount(const QString& text, double& out, bool wholeNumber)
{
    QString t;
    t.reserve(text.size());
    for (const QChar c : text)
        if (c != QLatin1Char(',') && c != QLatin1Char('$') && !c.isSpace())
            t.append(c);
    // Example: "$1,234.50" is reduced to "1234.50"; text made only of blanks, commas or "$" gives
    // 0.
    if (t.isEmpty()) {
        out = 0.0;
        return true;
    }
    int digits = 0, points = 0;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
        else if (c == QLatin1Char('.') && !wholeNumber)
            ++points;
        else if (!(c == QLatin1Char('-') && i == 0))
            return false;
    }
    if (digits == 0 || points > 1)
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || std::fabs(v) > AmountLimits::MaxEntered)
        return false;
    out = v;
    return true;
}
