/*
 * Holds the residency status of T1248 Schedule D and answers questions about it. RESIDENCY_TYPE
 * stores an index into its option list (0 factual resident, 4 immigrant, 5 emigrant), and both the
 * query methods and the cross-check against the T1 read that index.
 */
#include "TaxData_T1248SchD.h"

const FieldTable& TaxData_T1248SchD::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        FieldDef{RESIDENCY_TYPE, FieldKind::Int, quint8(FieldEntered), "Residency status", "Factual resident|Deemed resident|Non-resident|Deemed non-resident|Immigrant|Emigrant", nullptr, 0.0},
        QF_TEXT(COUNTRY, "Country of residence"),
        QF_DATE(ENTRY_DATE, "Date of entry"),
        QF_DATE(DEPARTURE_DATE, "Date of departure"),
    };
    return table;
}

TaxData_T1248SchD::TaxData_T1248SchD() : CFieldForm(KindForm, FORM_T1248_SCHD, Fields(), "T1248 Schedule D - Information About Your Residency Status")
{
}

bool TaxData_T1248SchD::isFactualResident() const
{
    return GetInt(RESIDENCY_TYPE) == 0;
}

// Statuses 0, 4 and 5 (factual resident, immigrant, emigrant) qualify; deemed residents and both
// non-resident statuses do not.
bool TaxData_T1248SchD::isEligibleForNetFile() const
{
    const int t = GetInt(RESIDENCY_TYPE);
    return t == 0 || t == 4 || t == 5;
}

// Fails only when the schedule says immigrant or emigrant but the matching T1 flag is false. For
// example, status 4 with immigrant false gives 1 and the message; any other status gives 0 and
// leaves text empty.
int TaxData_T1248SchD::ValidateWithT1(int edition, QString& text, bool foreignAddress, bool factualResident, bool immigrant, bool emigrant) const
{
    text.clear();
    const int t = GetInt(RESIDENCY_TYPE);
    if ((t == 4 && !immigrant) || (t == 5 && !emigrant)) {
        text = QStringLiteral("The residency status of form T1248 Schedule D does not agree with the dates of entry or departure of the T1.");
        return 1;
    }
    return 0;
}
