#include "IndividualTaxData.h"

#include "CalcFieldIds.h"
#include "CalcForms.h"
#include "CalcProvLinks.h"
#include "CalcPassContext.h"

#include <CTaxData_Form.h>
#include <FormTypes.h>

#include <QDate>
#include <QSet>

namespace {
namespace T1 = FormIds::T1;
const int kSinLength = 9;

QString sinDigits(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits.append(c);
    return digits.left(kSinLength);
}

int daysInYear(int year)
{
    return QDate(year, 1, 1).daysInYear();
}

// Days of the tax year spent in Canada between the date of entry and the date
// of departure (either may be null).
int daysInCanada(int year, const QDate& entry, const QDate& departure)
{
    const QDate first(year, 1, 1), last(year, 12, 31);
    const QDate from = entry.isValid() && entry > first ? entry : first;
    const QDate to = departure.isValid() && departure < last ? departure : last;
    return from > to ? 0 : int(from.daysTo(to)) + 1;
}
}

int IndividualTaxData::CalculatePass(bool changedWizard, int changedType, int pass, bool isSpouse)
{
    CTaxData_Form* t1 = GetT1();
    if (!t1)
        return 0;

    t1->SetText(T1::Sin, sinDigits(t1->GetText(T1::Sin)));
    if (!t1->GetText(T1::SpouseSin).trimmed().isEmpty())
        t1->SetText(T1::SpouseSin, sinDigits(t1->GetText(T1::SpouseSin)));

    CalcPassContext ctx;
    ctx.changedWizard = changedWizard;
    ctx.changedType = changedType;
    ctx.pass = pass;
    ctx.isSpouse = isSpouse;
    ctx.daysInYear = daysInYear(taxYear);
    ctx.bankruptDays = CalcForms::T1BankruptDaysInTaxYear(t1);
    ctx.residentDays = CalcForms::T1ShouldProrateAsImmigrant(t1)
        ? daysInCanada(taxYear, t1->GetDate(T1::DateOfEntry), t1->GetDate(T1::DateOfDeparture))
        : ctx.daysInYear;

    switch (pass) {
    case 0: return CalcPass0(ctx);
    case 1: return CalcPass1(ctx);
    case 2: return CalcPass2(ctx);
    case 3: return CalcPass3(ctx);
    case 4: return CalcPass4(ctx);
    case 5: return CalcPass5(ctx);
    case 6: return CalcPass6(ctx);
    default: return 0;
    }
}

int IndividualTaxData::SyncProvincialCounterpart(int type)
{
    const int counterpart = GetProvCounterpartFormType(type);
    if (counterpart == 0)
        return 0;
    const bool hasForm = HasForm(type);
    if (hasForm == HasForm(counterpart))
        return 0;
    GetFormEntry(hasForm ? counterpart : type, 0, true);
    return 1;
}

int IndividualTaxData::SyncProvincialCounterparts()
{
    int added = SyncProvincialCounterpart(FORM_SCH2) + SyncProvincialCounterpart(FORM_SCH11);
    if (HasForm(FORM_T778)) {
        const int counterpart = GetProvCounterpartFormType(FORM_T778);
        if (counterpart != 0 && !HasForm(counterpart)) {
            GetFormEntry(counterpart, 0, true);
            ++added;
        }
    }
    return added;
}

void IndividualTaxData::CopySch5MaritalChangeDate(bool changedWizard, int changedType)
{
    if (changedWizard || changedType != FORM_SCH5)
        return;
    CTaxData_Form* t1 = GetT1();
    const CTaxData_Form* sch5 = FindForm(FORM_SCH5);
    if (t1 && sch5)
        t1->SetDate(T1::MaritalChangeDate, sch5->GetDate(FormIds::Sch5::MaritalChangeDate));
}

int IndividualTaxData::EnsureCppForm(int electionKind)
{
    const int type = electionKind == 2 ? FORM_RC381 : electionKind == 1 ? FORM_SCH8 : 0;
    if (type == 0 || HasForm(type))
        return 0;
    GetFormEntry(type, 0, true);
    return 1;
}

int IndividualTaxData::RemoveUnneededCppForm()
{
    const CTaxData_Form* t1 = GetT1();
    if (!t1)
        return 0;
    const int kind = t1->GetInt(T1::PensionElectionKind);
    const int type = kind == 2 ? FORM_SCH8 : kind == 1 ? FORM_RC381 : 0;
    if (type == 0)
        return 0;
    CTaxData_Form* form = FindForm(type);
    if (!form)
        return 0;
    RemoveForm(form, true, true);
    return 1;
}

void IndividualTaxData::GetIncomeThresholds(QList<double>& thresholds)
{
    const CTaxData_Form* t1 = GetT1();
    if (t1)
        CalcForms::T1GetIncomeThresholds(t1, thresholds);
    CalcProvLinks::GetProvIncomeThresholds(provMgr, thresholds);
}

CTaxData_Form* IndividualTaxData::GetReturnInfoForm() const
{
    return FindForm(FORM_T1KS);
}
