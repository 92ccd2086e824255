#pragma once

#include <QByteArray>
#include <QString>
#include <map>

#include <CString.h>

class CTaxData_Form;
class TiXmlElement;

// One downloaded information slip: the common items (tax year, version,
// issuer), every numbered box as text keyed by its box number, and the
// kind's own items (TaxSlipKinds.h). The slip type code follows the
// numbering of the return's slip types (1 T4 ... 26 T4FHSA; 19 T5008 and 20
// the RRSP contribution receipt, which have no slip form of their own).
//
// Box numbers are texts compared as written: "16A" is not "16a", "016" is not
// "16". Both maps order their keys byte-wise ("104" before "16", "2" after
// "199"). A box the slip does not hold reads as 0 or as empty text.
class TaxSlip
{
public:
    // A kind's captions of the boxes it shows in the report, by box number.
    using BoxLabels = std::map<QByteArray, const char*>;

    explicit TaxSlip(int slipType, const BoxLabels* labels = nullptr);
    virtual ~TaxSlip();

    TaxSlip(const TaxSlip&) = delete;
    TaxSlip& operator=(const TaxSlip&) = delete;

    int GetSlipType() const { return slipTypeCode; }
    // The caption of the slip kind in the control library's slip table.
    virtual QString GetSlipName() const;
    // Base: an element whose name ends with "IssuerName" sets the issuer.
    virtual int ReadIssuerItem(const char* name, const char* text);
    // Reads the kind's own items from the slip element; the base reads none.
    virtual int ReadSlipItems(TiXmlElement* slip);
    // Appends the kind's own report lines. index is the slip's place in the report.
    virtual int SlipItemsToHtml(CString& html, int index) = 0;
    // Copies the slip's amounts into a slip form of the return of the kind's
    // form class; a null form or one of another class is left alone. Returns 0.
    virtual int FillSlipForm(CTaxData_Form* form) = 0;

    // Reads the tax year, the boxes, the issuer and the version from the
    // slip element's direct children (children without text are skipped).
    int ReadCommonItems(TiXmlElement* slip);

    // Stores a box as the reader finds it (a later value replaces an earlier one).
    void SetBoxValue(const QByteArray& boxNumber, const QString& text);
    // The box text as a number (not trimmed first); 0 when absent.
    double GetBoxValue(const char* boxNumber) const;
    // The box text without surrounding white space; empty when absent.
    CString GetBoxText(const char* boxNumber) const;
    QByteArray GetBoxTextUtf8(const char* boxNumber) const;
    int GetBoxCount() const { return int(boxValues.size()); }
    // The kind's caption of a box, null when it has none.
    const char* GetBoxLabel(const char* boxNumber) const;

    // The report: the header with the tax year and version lines; one line
    // per labelled box the slip holds (returns the number of boxes held,
    // labelled or not); one box line unless the value is empty or equals
    // defaultText ignoring case (true when a line was written).
    int HeaderToHtml(CString& html, int index) const;
    int BoxesToHtml(CString& html) const;
    bool BoxLineToHtml(CString& html, const char* boxNumber, const char* label, const char* defaultText) const;

    QByteArray taxYear;
    QByteArray version;
    QByteArray issuer;

    // True when an item element's name ends with the item name (any letter
    // case; the namespace prefix is part of the name).
    static bool IsItem(const char* elementName, const char* itemName);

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
    const BoxLabels* boxLabels;
    std::map<QByteArray, CString> boxValues;
};
