#include "TaxSlipKinds.h"

#include <CSlipData_T4AOAS.h>
#include <CSlipData_T5007.h>
#include <TaxData_Slip_MBShelterAssist.h>
#include <TaxData_Slip_PRPP.h>
#include <TaxData_Slip_RC210.h>
#include <TaxData_Slip_RC62.h>
#include <TaxData_Slip_T1204.h>
#include <TaxData_Slip_T2202.h>
#include <TaxData_Slip_T3.h>
#include <TaxData_Slip_T4.h>
#include <TaxData_Slip_T4A.h>
#include <TaxData_Slip_T4AP.h>
#include <TaxData_Slip_T4E.h>
#include <TaxData_Slip_T4FHSA.h>
#include <TaxData_Slip_T4RIF.h>
#include <TaxData_Slip_T4RSP.h>
#include <TaxData_Slip_T5.h>
#include <TaxData_Slip_T5013.h>
#include <TypeTables.h>
#include <VelkorUtils.h>

namespace {

// Slip forms keep the payer's, employer's or trust's name in one text field.
constexpr int NameField = 900;

double number(const QByteArray& text)
{
    return myStringToDouble(text.constData());
}

QString utf8(const QByteArray& text)
{
    return QString::fromUtf8(text);
}

// 1 when the exempt code's number is above 0.9.
int exemptFlag(const QByteArray& code)
{
    return number(code) > 0.9 ? 1 : 0;
}

template <typename Form> Form* formOf(CTaxData_Form* form)
{
    return dynamic_cast<Form*>(form);
}

} // namespace

// The common fill: the form must be of the kind's class; then the name (when
// the kind has one), the listed boxes, and the form's own slip calculation
// for the kinds that need it.
template <typename Form, int N>
int TaxSlip::FillBoxesInto(CTaxData_Form* f, const QByteArray* name, const int (&boxes)[N], bool recalc) const
{
    auto* form = formOf<Form>(f);
    if (!form)
        return 0;
    if (name)
        form->SetText(NameField, utf8(*name));
    CopyBoxes(form, boxes, N);
    if (recalc)
        form->RecalcOwnAmounts();
    return 0;
}

int TaxSlipT4::FillSlipForm(CTaxData_Form* f)
{
    auto* form = formOf<TaxData_Slip_T4>(f);
    if (!form)
        return 0;
    using T4 = TaxData_Slip_T4;
    form->SetText(NameField, utf8(employerName));
    form->SetInt(T4::BOX_10, getProvince(utf8(province)));
    const struct {
        int field;
        const char* box;
    } first[] = {{T4::BOX_14, "14"}, {T4::BOX_16, "16"}, {T4::BOX_16A, "16A"}, {T4::BOX_17, "17"},
                 {T4::BOX_17A, "17A"}, {T4::BOX_18, "18"}, {T4::BOX_20, "20"}, {T4::BOX_22, "22"}};
    for (const auto& b : first)
        form->SetAmount(b.field, GetBoxValue(b.box));
    // Insurable and pensionable earnings only when the slip reports them.
    for (int box : {24, 26}) {
        const double v = GetBoxValue(QByteArray::number(box).constData());
        if (v >= 0.009)
            form->SetAmount(box, v);
    }
    form->SetInt(T4::FLAG_CPP_EXEMPT, exemptFlag(cppExemptCode));
    form->SetInt(T4::FLAG_EI_EXEMPT, exemptFlag(eiExemptCode));
    static const int rest[] = {30, 42, 44, 46, 52, 55, 66, 67, 71, 87, 90, 91, 92};
    CopyBoxes(form, rest);
    return 0;
}

int TaxSlipT4A::FillSlipForm(CTaxData_Form* f)
{
    static const int boxes[] = {16,  18,  20,  22,  24,  28,  30,  32,  34,  37,  40,  42,  46,
                                48,  104, 105, 106, 107, 109, 118, 119, 124, 125, 127, 128, 131,
                                135, 196, 197, 198, 199, 200, 201, 202, 203, 204, 210, 211};
    return FillBoxesInto<TaxData_Slip_T4A>(f, &payerName, boxes, false);
}

int TaxSlipT4AP::FillSlipForm(CTaxData_Form* f)
{
    auto* form = formOf<TaxData_Slip_T4AP>(f);
    if (!form)
        return 0;
    // boxes[0] is box 13 (the effective date), which is not copied.
    for (int box = 14; box <= 23; ++box)
        form->SetAmount(box, number(boxes[box - 13]));
    return 0;
}

int TaxSlipT4RSP::FillSlipForm(CTaxData_Form* f)
{
    static const int boxes[] = {16, 18, 20, 22, 25, 26, 27, 28, 30, 34, 37};
    return FillBoxesInto<TaxData_Slip_T4RSP>(f, &payerName, boxes, true);
}

int TaxSlipT4E::FillSlipForm(CTaxData_Form* f)
{
    static const int boxes[] = {7, 14, 15, 17, 18, 20, 21, 22, 23, 30, 33, 37};
    return FillBoxesInto<TaxData_Slip_T4E>(f, nullptr, boxes, false);
}

int TaxSlipT4AOAS::FillSlipForm(CTaxData_Form* f)
{
    static const int boxes[] = {18, 19, 20, 21, 22, 23};
    return FillBoxesInto<CSlipData_T4AOAS>(f, nullptr, boxes, false);
}

int TaxSlipT4RIF::FillSlipForm(CTaxData_Form* f)
{
    static const int boxes[] = {16, 18, 20, 22, 24, 28, 37};
    return FillBoxesInto<TaxData_Slip_T4RIF>(f, &payerName, boxes, true);
}

int TaxSlipT5::FillSlipForm(CTaxData_Form* f)
{
    static const int boxes[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 24, 25, 26, 34};
    return FillBoxesInto<TaxData_Slip_T5>(f, &payerName, boxes, true);
}

int TaxSlipT3::FillSlipForm(CTaxData_Form* f)
{
    static const int boxes[] = {21, 23, 25, 26, 30, 32, 34, 38, 39, 49, 50, 51, 55, 57, 59};
    return FillBoxesInto<TaxData_Slip_T3>(f, &trustName, boxes, true);
}

int TaxSlipT5007::FillSlipForm(CTaxData_Form* f)
{
    auto* form = formOf<CSlipData_T5007>(f);
    if (!form)
        return 0;
    form->SetText(NameField, utf8(payerName));
    form->SetAmount(CSlipData_T5007::BOX_10, number(box10));
    form->SetAmount(CSlipData_T5007::BOX_11, number(box11));
    return 0;
}

int TaxSlipT5013::ReadIssuerItem(const char* name, const char* text)
{
    if (name && stringEndwith(QString::fromUtf8(name), QStringLiteral("PayerName"), false))
        payerName = QByteArray(text ? text : "");
    return 0;
}

int TaxSlipT5013::FillSlipForm(CTaxData_Form* f)
{
    static const int boxes[] = {5, 137, 151};
    return FillBoxesInto<TaxData_Slip_T5013>(f, &payerName, boxes, false);
}

int TaxSlipRC62::FillSlipForm(CTaxData_Form* f)
{
    static const int boxes[] = {10, 12};
    return FillBoxesInto<TaxData_Slip_RC62>(f, nullptr, boxes, false);
}

int TaxSlipRC210::FillSlipForm(CTaxData_Form* f)
{
    static const int boxes[] = {10, 11};
    return FillBoxesInto<TaxData_Slip_RC210>(f, nullptr, boxes, false);
}

int TaxSlipMBRentalAssistSlip::FillSlipForm(CTaxData_Form* f)
{
    auto* form = formOf<TaxData_Slip_MBShelterAssist>(f);
    if (!form)
        return 0;
    form->SetText(NameField, utf8(payerName));
    form->SetAmount(TaxData_Slip_MBShelterAssist::AMOUNT, number(shelterBenefitAmount));
    return 0;
}

int TaxSlipPRPP::FillSlipForm(CTaxData_Form* f)
{
    auto* form = formOf<TaxData_Slip_PRPP>(f);
    if (!form)
        return 0;
    using P = TaxData_Slip_PRPP;
    form->SetText(NameField, utf8(contractNumber));
    form->SetAmount(P::EMPLOYEE_CURRENT, number(employeeCurrent));
    form->SetAmount(P::EMPLOYEE_PRIOR, number(employeePrior));
    form->SetAmount(P::EMPLOYER, number(employer));
    form->SetAmount(P::EXEMPT_CURRENT, number(employeeCurrentExempt));
    form->SetAmount(P::EXEMPT_PRIOR, number(employeePriorExempt));
    return 0;
}

int TaxSlipT1204::FillSlipForm(CTaxData_Form* f)
{
    auto* form = formOf<TaxData_Slip_T1204>(f);
    if (!form)
        return 0;
    form->SetAmount(TaxData_Slip_T1204::BOX_82, number(box82));
    form->SetAmount(TaxData_Slip_T1204::BOX_84, number(box84));
    return 0;
}

int TaxSlipT2202::FillSlipForm(CTaxData_Form* f)
{
    auto* form = formOf<TaxData_Slip_T2202>(f);
    if (!form)
        return 0;
    for (int box = 10; box <= 15; ++box)
        form->SetText(box, GetBoxText(QByteArray::number(box).constData()));
    using T = TaxData_Slip_T2202;
    const int count = qBound(0, sessionCount, int(MaxSessions));
    for (int k = 0; k < count; ++k) {
        const int base = T::SessionFirst + k * T::SessionStride;
        form->SetText(base + (T::SESSION1_FROM - T::SessionFirst), utf8(fromPeriod[k]));
        form->SetText(base + (T::SESSION1_TO - T::SessionFirst), utf8(toPeriod[k]));
        form->SetAmount(base + (T::SESSION1_PART_MONTHS - T::SessionFirst), number(partTimeMonths[k]));
        form->SetAmount(base + (T::SESSION1_FULL_MONTHS - T::SessionFirst), number(fullTimeMonths[k]));
        form->SetAmount(base + (T::SESSION1_TUITION - T::SessionFirst), number(eligibleFees[k]));
    }
    return 0;
}

int TaxSlipT4FHSA::FillSlipForm(CTaxData_Form* f)
{
    static const int boxes[] = {18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38};
    return FillBoxesInto<TaxData_Slip_T4FHSA>(f, &payerName, boxes, false);
}
