#pragma once

class CTaxData_Form;

// What the return model asks of the self-employment forms (T2125, T2042,
// T2121, T1163, T5013) without knowing their classes.
class SelfEmploymentFields
{
public:
    enum Kind { Rental, Business, Professional, Commission, Fishing, Farming };

    // A T5013 form reports income of the kind.
    static bool t5013Reports(const CTaxData_Form* t5013, Kind kind);
    // Selected-financial-data parts of a T5013 (pages when forPages is set).
    static int t5013SFDCount(const CTaxData_Form* t5013, bool forPages);
    static double t5013NonLossNetIncome(const CTaxData_Form* t5013);
    // A T2125's business-or-professional choice: 0 business, 1 professional;
    // -1 for an object that is no T2125.
    static int t2125Choice(const CTaxData_Form* t2125);
    // The net income amount that applies to a self-employment form.
    static double netIncome(const CTaxData_Form* form);
};
