/*
 * Collects field ids of the T1032, T183, RC71, T1013, T1135, T185 and T1M forms as constants
 * copied from each form's class. The model can then read and write these fields by id through the
 * form base class. Because each value is taken from the class's own constant, renumbering there
 * carries over here.
 */
#pragma once

#include <CTaxData_RC71.h>
#include <TaxData_T1013New.h>
#include <TaxData_T1032_New.h>
#include <TaxData_T1135New.h>
#include <TaxData_T183New.h>
#include <TaxData_T185.h>
#include <TaxData_T1MNew.h>

class CTaxData_Form;

// Field ids of forms other than the T1 that the return model reads or writes.
class OtherFormFields
{
public:
    // The T1032 flag and split amount are read as a pair.
    static constexpr int T1032Flag = TaxData_T1032_New::FLAG;
    static constexpr int T1032Amount = TaxData_T1032_New::SPLIT_AMOUNT;
    static constexpr int T183SignatureRequest = TaxData_T183New::SIGNATURE_ID;
    static constexpr int T183SignDate = TaxData_T183New::SIGN_DATE;
    static constexpr int RC71SignatureRequest = CTaxData_RC71::SIGNATURE_ID;
    // The T1013 and T1135 each keep their own status, filing time and confirmation ids, and they
    // are not interchangeable.
    static constexpr int T1013Status = TaxData_T1013New::STATUS;
    static constexpr int T1013Time = TaxData_T1013New::FILING_TIME;
    static constexpr int T1013Confirmation = TaxData_T1013New::CONFIRMATION;
    static constexpr int T1013Error = TaxData_T1013New::ERROR_TEXT;
    static constexpr int T1013SignDate = TaxData_T1013New::SIGN_DATE;
    static constexpr int T1135Status = TaxData_T1135New::STATUS;
    static constexpr int T1135Time = TaxData_T1135New::FILING_TIME;
    static constexpr int T1135Confirmation = TaxData_T1135New::CONFIRMATION;
    static constexpr int T1135Refile = TaxData_T1135New::REFILE;
    static constexpr int T185Confirmation = TaxData_T185::CONFIRMATION;
    static constexpr int T185Date = TaxData_T185::DATE;
    static constexpr int T185Note = TaxData_T185::NOTE;
    static constexpr int T1MCarry = TaxData_T1MNew::CARRY_AMOUNT;

    // The T183 or T1013 carries a signature date (the form's own test).
    static bool hasSignDate(const CTaxData_Form* form);
};
