#pragma once

#include "TaxSlip.h"

// The kinds of downloaded slips, one class per slip type code, with the few
// items each reads besides its numbered boxes. Own items are byte texts as
// the agency sends them (UTF-8), empty until read.
//
// The kinds are kept together here: each is a handful of lines (its code,
// its own items and how it fills its slip form of the return).

class TaxSlipT4 : public TaxSlip
{
public:
    TaxSlipT4() : TaxSlip(1) {}
    int FillSlipForm(CTaxData_Form* form) override;
    QByteArray employerName;
    QByteArray province; // box 10
    QByteArray cppExemptCode;
    QByteArray eiExemptCode;
    QByteArray ppipExemptCode;
};

// The kinds that carry a payer name besides their boxes.
class TaxSlipT4A : public TaxSlip
{
public:
    TaxSlipT4A() : TaxSlip(2) {}
    int FillSlipForm(CTaxData_Form* form) override;
    QByteArray payerName;
};

class TaxSlipT4AP : public TaxSlip
{
public:
    TaxSlipT4AP() : TaxSlip(3) {}
    int FillSlipForm(CTaxData_Form* form) override;
    // Boxes 13 to 23, in order.
    QByteArray boxes[11];
};

class TaxSlipT4RSP : public TaxSlip
{
public:
    TaxSlipT4RSP() : TaxSlip(4) {}
    int FillSlipForm(CTaxData_Form* form) override;
    QByteArray payerName;
};

class TaxSlipT4E : public TaxSlip
{
public:
    TaxSlipT4E() : TaxSlip(5) {}
    int FillSlipForm(CTaxData_Form* form) override;
};

class TaxSlipT4AOAS : public TaxSlip
{
public:
    TaxSlipT4AOAS() : TaxSlip(6) {}
    int FillSlipForm(CTaxData_Form* form) override;
};

class TaxSlipT4RIF : public TaxSlip
{
public:
    TaxSlipT4RIF() : TaxSlip(7) {}
    int FillSlipForm(CTaxData_Form* form) override;
    QByteArray payerName;
};

class TaxSlipT5 : public TaxSlip
{
public:
    TaxSlipT5() : TaxSlip(8) {}
    int FillSlipForm(CTaxData_Form* form) override;
    QByteArray payerName;
};

class TaxSlipT3 : public TaxSlip
{
public:
    TaxSlipT3() : TaxSlip(9) {}
    int FillSlipForm(CTaxData_Form* form) override;
    QByteArray trustName;
};

class TaxSlipT5007 : public TaxSlip
{
public:
    TaxSlipT5007() : TaxSlip(11) {}
    int FillSlipForm(CTaxData_Form* form) override;
    QByteArray payerName;
    QByteArray box10;
    QByteArray box11;
};

class TaxSlipT5013 : public TaxSlip
{
public:
    TaxSlipT5013() : TaxSlip(13) {}
    // The payer's name, not the issuer's: a name ending with "PayerName".
    int ReadIssuerItem(const char* name, const char* text) override;
    int FillSlipForm(CTaxData_Form* form) override;
    QByteArray payerName;
};

class TaxSlipRC62 : public TaxSlip
{
public:
    TaxSlipRC62() : TaxSlip(17) {}
    int FillSlipForm(CTaxData_Form* form) override;
};

class TaxSlipRC210 : public TaxSlip
{
public:
    TaxSlipRC210() : TaxSlip(18) {}
    int FillSlipForm(CTaxData_Form* form) override;
};

// Becomes Schedule 3 lines through the import, not a slip form.
class TaxSlipT5008 : public TaxSlip
{
public:
    enum Box { Box11, Box13, Box15, Box16, Box17, Box18, Box19, Box20, Box21, Box22, Box23, BoxCount };
    TaxSlipT5008() : TaxSlip(19) {}
    int FillSlipForm(CTaxData_Form*) override { return 0; }
    QByteArray boxes[BoxCount];
};

// Summed into Schedule 7 by the import, not a slip form.
class TaxSlipRRSPReceipt : public TaxSlip
{
public:
    TaxSlipRRSPReceipt() : TaxSlip(20) {}
    int FillSlipForm(CTaxData_Form*) override { return 0; }
    QByteArray issuerName;
    QByteArray rrspNumber;
    QByteArray contractNumber;
    QByteArray spouseContributionIndicator;
    QByteArray priorYearContributionAmount;
    QByteArray currentYearContributionAmount;
};

class TaxSlipMBRentalAssistSlip : public TaxSlip
{
public:
    TaxSlipMBRentalAssistSlip() : TaxSlip(21) {}
    int FillSlipForm(CTaxData_Form* form) override;
    QByteArray payerName;
    QByteArray shelterBenefitAmount;
};

class TaxSlipPRPP : public TaxSlip
{
public:
    TaxSlipPRPP() : TaxSlip(22) {}
    int FillSlipForm(CTaxData_Form* form) override;
    QByteArray employeeCurrent;
    QByteArray employeeCurrentExempt;
    QByteArray employeePrior;
    QByteArray employeePriorExempt;
    QByteArray employer;
    QByteArray contractNumber;
    QByteArray versionDescription;
};

class TaxSlipT1204 : public TaxSlip
{
public:
    TaxSlipT1204() : TaxSlip(23) {}
    int FillSlipForm(CTaxData_Form* form) override;
    QByteArray payerName;
    QByteArray box82; // contract service payment
    QByteArray box84; // service and goods payment
};

class TaxSlipT2202 : public TaxSlip
{
public:
    enum { MaxSessions = 4 };
    TaxSlipT2202() : TaxSlip(25) {}
    int FillSlipForm(CTaxData_Form* form) override;
    int sessionCount = 0;
    QByteArray fromPeriod[MaxSessions];
    QByteArray toPeriod[MaxSessions];
    QByteArray partTimeMonths[MaxSessions];
    QByteArray fullTimeMonths[MaxSessions];
    QByteArray eligibleFees[MaxSessions];
};

class TaxSlipT4FHSA : public TaxSlip
{
public:
    TaxSlipT4FHSA() : TaxSlip(26) {}
    int FillSlipForm(CTaxData_Form* form) override;
    QByteArray payerName;
};
