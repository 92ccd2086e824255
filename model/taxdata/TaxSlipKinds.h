#pragma once

#include "TaxSlip.h"

// The kinds of downloaded slips, one class per slip type code, with the few
// items each reads besides its numbered boxes. Own items are byte texts as
// the agency sends them (UTF-8), empty until read.
//
// The kinds are kept together here: each is a handful of lines (its code,
// its element name, its own items, its report lines and how it fills its
// slip form of the return).

// The downloaded slip of an element of a taxpayer's slips: the element's name
// after its first ":" is compared with each kind's element name ignoring
// case. Null for a name of no kind; the caller owns the slip.
TaxSlip* CreateTaxSlip(const char* elementName);

class TaxSlipT4 : public TaxSlip
{
public:
    static constexpr const char* ElementName = "T4Slip";
    TaxSlipT4();
    int ReadSlipItems(TiXmlElement* slip) override;
    int SlipItemsToHtml(CString& html, int index) override;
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
    static constexpr const char* ElementName = "T4ASlip";
    TaxSlipT4A();
    int ReadSlipItems(TiXmlElement* slip) override;
    int SlipItemsToHtml(CString& html, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;
    QByteArray payerName;
};

class TaxSlipT4AP : public TaxSlip
{
public:
    static constexpr const char* ElementName = "T4APSlip";
    TaxSlipT4AP() : TaxSlip(3) {}
    int ReadSlipItems(TiXmlElement* slip) override;
    int SlipItemsToHtml(CString& html, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;
    // Boxes 13 to 23, in order.
    QByteArray boxes[11];
};

class TaxSlipT4RSP : public TaxSlip
{
public:
    static constexpr const char* ElementName = "T4RSPSlip";
    TaxSlipT4RSP();
    int ReadSlipItems(TiXmlElement* slip) override;
    int SlipItemsToHtml(CString& html, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;
    QByteArray payerName;
};

class TaxSlipT4E : public TaxSlip
{
public:
    static constexpr const char* ElementName = "T4ESlip";
    TaxSlipT4E();
    int SlipItemsToHtml(CString&, int) override { return 0; }
    int FillSlipForm(CTaxData_Form* form) override;
};

class TaxSlipT4AOAS : public TaxSlip
{
public:
    static constexpr const char* ElementName = "T4AOASSlip";
    TaxSlipT4AOAS();
    int SlipItemsToHtml(CString&, int) override { return 0; }
    int FillSlipForm(CTaxData_Form* form) override;
};

class TaxSlipT4RIF : public TaxSlip
{
public:
    static constexpr const char* ElementName = "T4RIFSlip";
    TaxSlipT4RIF();
    int ReadSlipItems(TiXmlElement* slip) override;
    int SlipItemsToHtml(CString& html, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;
    QByteArray payerName;
};

class TaxSlipT5 : public TaxSlip
{
public:
    static constexpr const char* ElementName = "T5Slip";
    TaxSlipT5();
    int ReadSlipItems(TiXmlElement* slip) override;
    int SlipItemsToHtml(CString& html, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;
    QByteArray payerName;
};

class TaxSlipT3 : public TaxSlip
{
public:
    static constexpr const char* ElementName = "T3Slip";
    TaxSlipT3();
    int ReadSlipItems(TiXmlElement* slip) override;
    int SlipItemsToHtml(CString& html, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;
    QByteArray trustName;
};

class TaxSlipT5007 : public TaxSlip
{
public:
    static constexpr const char* ElementName = "T5007Slip";
    TaxSlipT5007() : TaxSlip(11) {}
    int ReadSlipItems(TiXmlElement* slip) override;
    int SlipItemsToHtml(CString& html, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;
    QByteArray payerName;
    QByteArray box10;
    QByteArray box11;
};

class TaxSlipT5013 : public TaxSlip
{
public:
    static constexpr const char* ElementName = "T5013Slip";
    TaxSlipT5013();
    // The payer's name, not the issuer's: a name ending with "PayerName".
    int ReadIssuerItem(const char* name, const char* text) override;
    int SlipItemsToHtml(CString& html, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;
    QByteArray payerName;
};

class TaxSlipRC62 : public TaxSlip
{
public:
    static constexpr const char* ElementName = "RC62Slip";
    TaxSlipRC62();
    int SlipItemsToHtml(CString&, int) override { return 0; }
    int FillSlipForm(CTaxData_Form* form) override;
};

class TaxSlipRC210 : public TaxSlip
{
public:
    static constexpr const char* ElementName = "RC210Slip";
    TaxSlipRC210();
    int SlipItemsToHtml(CString&, int) override { return 0; }
    int FillSlipForm(CTaxData_Form* form) override;
};

// Becomes Schedule 3 lines through the import, not a slip form.
class TaxSlipT5008 : public TaxSlip
{
public:
    static constexpr const char* ElementName = "T5008Slip";
    enum Box { Box11, Box13, Box15, Box16, Box17, Box18, Box19, Box20, Box21, Box22, Box23, BoxCount };
    TaxSlipT5008() : TaxSlip(19) {}
    int ReadSlipItems(TiXmlElement* slip) override;
    int SlipItemsToHtml(CString& html, int index) override;
    int FillSlipForm(CTaxData_Form*) override { return 0; }
    QByteArray boxes[BoxCount];
};

// Summed into Schedule 7 by the import, not a slip form.
class TaxSlipRRSPReceipt : public TaxSlip
{
public:
    static constexpr const char* ElementName = "RRSPContributionReceiptSlip";
    TaxSlipRRSPReceipt() : TaxSlip(20) {}
    int ReadSlipItems(TiXmlElement* slip) override;
    int SlipItemsToHtml(CString& html, int index) override;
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
    static constexpr const char* ElementName = "ManitobaRentAssistSlip";
    TaxSlipMBRentalAssistSlip() : TaxSlip(21) {}
    int ReadSlipItems(TiXmlElement* slip) override;
    int SlipItemsToHtml(CString& html, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;
    QByteArray payerName;
    QByteArray shelterBenefitAmount;
};

class TaxSlipPRPP : public TaxSlip
{
public:
    static constexpr const char* ElementName = "PRPPSlip";
    TaxSlipPRPP() : TaxSlip(22) {}
    int ReadSlipItems(TiXmlElement* slip) override;
    int SlipItemsToHtml(CString& html, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;
    QByteArray contractNumber;
    QByteArray employeeCurrent;
    QByteArray employeeCurrentExempt;
    QByteArray employer;
    QByteArray employeePrior;
    QByteArray employeePriorExempt;
    QByteArray versionDescription;
};

class TaxSlipT1204 : public TaxSlip
{
public:
    static constexpr const char* ElementName = "T1204Slip";
    TaxSlipT1204() : TaxSlip(23) {}
    int ReadSlipItems(TiXmlElement* slip) override;
    int SlipItemsToHtml(CString& html, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;
    QByteArray payerName;
    QByteArray box82; // contract service payment
    QByteArray box84; // service and goods payment
};

class TaxSlipT2202 : public TaxSlip
{
public:
    static constexpr const char* ElementName = "T2202Slip";
    enum { MaxSessions = 4 };
    TaxSlipT2202() : TaxSlip(25) {}
    // At most MaxSessions tuition sessions; later ones are not read.
    int ReadSlipItems(TiXmlElement* slip) override;
    int SlipItemsToHtml(CString& html, int index) override;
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
    static constexpr const char* ElementName = "T4FHSASlip";
    TaxSlipT4FHSA();
    int ReadSlipItems(TiXmlElement* slip) override;
    int SlipItemsToHtml(CString& html, int index) override;
    int FillSlipForm(CTaxData_Form* form) override;
    QByteArray payerName;
};
