#pragma once

// Estimates shown on the return-information form; the constants are fixed in
// the program (see TaxConstants2025.h).

// Estimated annual GST/HST credit; never negative.
double EstimateGSTHSTCredit(double ownIncome, bool couple, double spouseIncome, bool singleParent, int children);

// Estimated annual Canada child benefit plus child disability benefit; never
// negative. The province is accepted and not used.
double EstimateChildBenefit(int province, int childrenUnder6, int children6To17, int disabledChildren,
                            double familyIncome);
