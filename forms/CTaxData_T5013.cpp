/*
 * Holds a partnership's income sections as table rows, each typed by a kind chosen from Empty,
 * Business, Professional, Commission, Farming, Fishing and Rental, with its income, financial data
 * flag and barcode identification. The constructor and RollForward keep at least four rows; the
 * queries scan rows for a kind, count rows with selected financial data, sum net income and map a
 * row's kind to the numbering of the barcode pages.
 */
#include "CTaxData_T5013.h"

const FieldTable& CTaxData_T5013::Fields()
{
    // A marker's value is its position in the choice list, so Business is 1 and Rental 6; the
    // Have...Income methods test for these numbers.
    static const FieldTable sectionRows{
        FieldDef{SEC_MARKER, FieldKind::Int, quint8(FieldEntered), "Section kind", "Empty|Business|Professional|Commission|Farming|Fishing|Rental", nullptr, 0.0},
        QF_TEXT(SEC_NAME, "Partnership name"),
        QF_AMT(SEC_GROSS, "Gross income"),
        QF_AMT(SEC_NET, "Net income"),
        QF_FLAG(SEC_SFD, "Selected financial data filed"),
        QF_TEXT(SEC_CODE, "Industry code (six characters)"),
        QF_TEXT(SEC_ADDRESS, "Address"),
        QF_TEXT(SEC_POSTCODE, "Postal code"),
        QF_DATE(SEC_START, "Fiscal period start"),
        QF_DATE(SEC_END, "Fiscal period end"),
        QF_TEXT(SEC_NUMBER, "Business number (nine characters)"),
        QF_AMT(SEC_PERCENT, "Your percentage of the partnership"),
        QF_TEXT(SEC_SHELTER, "Tax shelter identification number (eight characters)"),
        QF_FLAG(SEC_YES_NO, "This is the last year of the business"),
        QF_TEXT(SEC_PARTNERSHIP_ID, "Partnership business number (fifteen characters)"),
        QF_FLAG(SEC_FIRST_FLAG, "Income reported on the accrual method"),
    };
    static const FieldTable table{
        QF_FIELD(SIN, Text, FieldOwn | FieldComputed, "Social insurance number"),
        FieldDef{PROVINCE, FieldKind::Int, quint8(FieldComputed), "Province or territory", "None|Alberta|British Columbia|Manitoba|New Brunswick|Newfoundland and Labrador|Nova Scotia|Northwest Territories|Nunavut|Ontario|Prince Edward Island|Quebec|Saskatchewan|Yukon", nullptr, 0.0},
        FieldDef{SECTIONS, FieldKind::Table, quint8(FieldEntered), "Partnership sections", nullptr, &sectionRows, 0.0},
    };
    return table;
}

CTaxData_T5013::CTaxData_T5013() : CFieldForm(KindForm, FORM_T5013, Fields(), "T5013 - Partnership Income (Statement of Partnership Income)")
{
    // A new form starts with four sections, the rows GetCountOfSFDForms looks at.
    while (GetRowCount(SECTIONS) < 4)
        AddRow(SECTIONS);
}

int CTaxData_T5013::HaveRentalIncome() const
{
    return HasSectionKind(6);
}

int CTaxData_T5013::HaveBusinessIncome() const
{
    return HasSectionKind(1);
}

int CTaxData_T5013::HaveProfessionalIncome() const
{
    return HasSectionKind(2);
}

int CTaxData_T5013::HaveCommissionIncome() const
{
    return HasSectionKind(3);
}

int CTaxData_T5013::HaveFarmIncome() const
{
    return HasSectionKind(4);
}

int CTaxData_T5013::HaveFishIncome() const
{
    return HasSectionKind(5);
}

bool CTaxData_T5013::IsThisSFD(int index) const
{
    const FieldValues* row = GetRow(SECTIONS, index);
    // A section counts only when its kind is not Empty; a missing row gives false.
    return row && row->intValue(SEC_MARKER) != 0 && row->flag(SEC_SFD);
}

int CTaxData_T5013::GetCountOfSFDForms(bool forPages) const
{
    int n = 0;
    // Only the first four rows are counted, so a fifth section with its flag set adds nothing.
    for (int i = 0; i < GetRowCount(SECTIONS) && i < 4; ++i)
        n += IsThisSFD(i) ? 1 : 0;
    return n;
}

int CTaxData_T5013::GetCountOfBarcodeSFDForms() const
{
    return GetCountOfSFDForms(true);
}

double CTaxData_T5013::GetTotalNonLossNetIncome() const
{
    double sum = 0.0;
    for (int i = 0; i < GetRowCount(SECTIONS); ++i) {
        const FieldValues* row = GetRow(SECTIONS, i);
        // Every row whose kind is not Empty adds its net income as entered, sign included.
        if (row && row->intValue(SEC_MARKER) != 0)
            sum += row->amount(SEC_NET);
    }
    return sum;
}

int CTaxData_T5013::HasSectionKind(int kind) const
{
    for (int i = 0; i < GetRowCount(SECTIONS); ++i)
        if (GetRow(SECTIONS, i)->intValue(SEC_MARKER) == kind)
            return 1;
    return 0;
}

void CTaxData_T5013::RollForward(bool keepData)
{
    CFieldForm::RollForward(keepData);
    // With keepData set no rows are added; otherwise the rows are padded back to four, as in the
    // constructor.
    if (keepData)
        return;
    while (GetRowCount(SECTIONS) < 4)
        AddRow(SECTIONS);
}

int CTaxData_T5013::GetBarcodeKind(int group) const
{
    // Section kinds: Empty, Business, Professional, Commission, Farming, Fishing, Rental.
    static const int kinds[] = {-1, 2, 1, 3, 4, 6, 0};
    // Groups count from 1, so group 2 reads row 1, and a missing row reads as Empty. Example: a
    // Fishing row (marker 5) gives kinds[5] = 6; a marker outside 0 to 6 gives -1.
    const FieldValues* row = GetRow(SECTIONS, group - 1);
    const int marker = row ? row->intValue(SEC_MARKER) : 0;
    return marker >= 0 && marker <= 6 ? kinds[marker] : -1;
}
