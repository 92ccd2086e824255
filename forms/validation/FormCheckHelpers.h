#pragma once

#include <QString>
#include <QStringList>

class CTaxData_Form;

// Small tests the forms' own checks share. Each appends its message to the
// list and returns whether it did.
namespace FormChecks {

// The text field holds nothing but blanks.
bool RequireText(const CTaxData_Form& form, int id, const QString& message, QStringList& messages);
// "Box <label> of the <slip> slip cannot be negative." for each box below
// -0.009; labels[i] names ids[i].
void NoNegativeBoxes(const CTaxData_Form& form, const QString& slip, const int* ids,
                     const char* const* labels, int count, QStringList& messages);
// A percentage share above 0 (0 itself is reported elsewhere) and at most 100.
bool ShareInRange(const CTaxData_Form& form, int id, const QString& message, QStringList& messages);
// The fiscal period of a statement: it ends in the tax year and does not
// start after it ends. what names the form ("form T2125").
void FiscalPeriod(const CTaxData_Form& form, int startId, int endId, const QString& what,
                  QStringList& messages);

} // namespace FormChecks
