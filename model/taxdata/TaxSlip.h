#pragma once

#include <QByteArray>
#include <QString>
#include <map>

#include <CString.h>

class CTaxData_Form;

// One downloaded information slip: the common items (tax year, version,
// issuer), every numbered box as text keyed by its box number, and the
// kind's own items (TaxSlipKinds.h). The slip type code follows the
// numbering of the return's slip types (1 T4 ... 26 T4FHSA; 19 T5008 and 20
// the RRSP contribution receipt, which have no slip form of their own).
//
// Box numbers are texts compared as written: "16A" is not "16a", "016" is not
// "16". A box the slip does not hold reads as 0 or as empty text.
class TaxSlip
{
public:
    explicit TaxSlip(int slipType);
    virtual ~TaxSlip();

    TaxSlip(const TaxSlip&) = delete;
    TaxSlip& operator=(const TaxSlip&) = delete;

    int GetSlipType() const { return slipTypeCode; }
    // The caption of the slip kind in the control library's slip table.
    virtual QString GetSlipName() const;
    // Base: an element whose name ends with "IssuerName" sets the issuer.
    virtual int ReadIssuerItem(const char* name, const char* text);
    // Copies the slip's amounts into a slip form of the return of the kind's
    // form class; a null form or one of another class is left alone. Returns 0.
    virtual int FillSlipForm(CTaxData_Form* form) = 0;

    // Stores a box as the reader finds it (a later value replaces an earlier one).
    void SetBoxValue(const QByteArray& boxNumber, const QString& text);
    // The box text as a number (not trimmed first); 0 when absent.
    double GetBoxValue(const char* boxNumber) const;
    // The box text without surrounding white space; empty when absent.
    CString GetBoxText(const char* boxNumber) const;
    QByteArray GetBoxTextUtf8(const char* boxNumber) const;
    int GetBoxCount() const { return int(boxValues.size()); }

    QByteArray taxYear;
    QByteArray version;
    QByteArray issuer;

protected:
    // Writes each listed box of the slip into the form's amount of the same
    // number (0 for a box the slip lacks).
    void CopyBoxes(CTaxData_Form* form, const int* boxes, int count) const;
    template <int N> void CopyBoxes(CTaxData_Form* form, const int (&boxes)[N]) const { CopyBoxes(form, boxes, N); }
    // The fill of most kinds (defined with the kinds): a form of class Form
    // gets the name (when given) and the listed boxes, then, with recalc, its
    // own slip calculation.
    template <typename Form, int N>
    int FillBoxesInto(CTaxData_Form* form, const QByteArray* name, const int (&boxes)[N], bool recalc) const;

private:
    const int slipTypeCode;
    std::map<QByteArray, CString> boxValues;
};
