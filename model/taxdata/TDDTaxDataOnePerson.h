#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

class CString;
class QSqlDatabase;
class QString;
class QTextStream;
class TaxSlip;
class TiXmlElement;
class TiXmlNode;

// One taxpayer's downloaded tax data: one taxpayer item of the agency's
// tax-data reply read into texts, flags, bounded lists and the downloaded
// slips (owned, at most MaxSlips, in download order). Amounts stay texts as
// the agency sends them until a lookup converts them with the control
// library's myStringToDouble. Every list has a fixed capacity; elements
// beyond it are ignored.
//
// Reading (ReadFromXml) and storing (SaveToDb) live in the taxdata library:
// they need the refund set-off table and the database.
class TDDTaxDataOnePerson
{
public:
    enum {
        MaxSlips = 2048,
        MaxUnfiledYears = 100,
        MaxRrspRows = 100,
        MaxRepayments = 10,
        MaxSetOffs = 40,
        MaxReassessments = 20,
        MaxReassessmentYears = 20,
        MaxClientUnfiledYears = 20,
        MaxCarryRows = 100,
        MaxTuitionRows = 20,
        MaxBusinessLossRows = 20,
        FhsaCount = 12,
        RrspRowTexts = 7,
    };

    // The FHSA plan's amount texts, in the order ReadFhsaAmounts stores them.
    enum Fhsa {
        FhsaVariableBPriorYear,
        FhsaTransfersFromRRSPPriorYear,
        FhsaDesignatedTransfersToRRSPPriorYear,
        FhsaAnnualLimitPriorYear,
        FhsaDeductionPriorYear,
        FhsaUnusedContributions,
        FhsaCarryforwardCurrentYear,
        FhsaCarryforwardPriorYear,
        FhsaVariableFPriorYear,
        FhsaVariableHPriorYear,
        FhsaContribution,
        FhsaPriorWithdrawalContributionCalc,
    };

    explicit TDDTaxDataOnePerson(int taxYear);
    virtual ~TDDTaxDataOnePerson();

    TDDTaxDataOnePerson(const TDDTaxDataOnePerson&) = delete;
    TDDTaxDataOnePerson& operator=(const TDDTaxDataOnePerson&) = delete;

    // Reads the taxpayer item: 0, or -1 when it has no IndividualTaxpayerIdentifier
    // (then nothing else is read). Called once on a fresh record.
    int ReadFromXml(TiXmlNode* item);
    // Reads the slips element's remark and slips; returns the slip count.
    int ReadSlips(TiXmlElement* slipsElement);
    // The HTML report of the record (replaces html); 0.
    int ToHtml(CString& html, const QString& sin, const QString& time) const;
    // Stores the record (taxpayer row and tax-data row) in the open database;
    // log may be null. Returns 0 in every case.
    int SaveToDb(QSqlDatabase& db, QTextStream* log, const QString& sin, const QByteArray& xml) const;

    // True when each of the RRSP history row's six amounts is exactly 0 (an
    // empty text counts as 0).
    static bool IsZeroRrspRow(const QList<QByteArray>& row);

    // Takes the slip over; false (and the slip deleted) when MaxSlips are held.
    bool AddSlip(TaxSlip* slip);
    int GetSlipCount() const { return slipCount; }
    TaxSlip* GetSlip(int index) const { return index >= 0 && index < slipCount ? slips[index] : nullptr; }

    // The required repayment under the tax-year key (exact text); 0 when none.
    double GetHbpAmountForYear(const QByteArray& year) const;
    double GetLlpAmountForYear(const QByteArray& year) const;
    // The federal / provincial tuition carry-forward available under the key; 0 when none.
    double GetLastYearAmountForKey(const QByteArray& year) const;
    double GetLastYearAmountForKey2(const QByteArray& year) const;
    // Converts the twelve FHSA texts into fhsaNumbers; true when any is at least 0.009.
    bool ReadFhsaAmounts();

    using TextPair = QPair<QByteArray, QByteArray>;
    using TextRow = QList<QByteArray>;

    // One refund set-off: the program's code, ID and amount, and the
    // program's telephone text from the set-off program table.
    struct SetOff
    {
        QByteArray code;
        QByteArray id;
        QByteArray amount;
        QByteArray phone;
    };

    // ---- identity ----
    int taxYear;
    QByteArray identifier; // hexadecimal SHA-256 of the S.I.N., as sent

    // ---- summary ----
    QByteArray disabilityCode;
    QByteArray postalCodeOnFile;
    QByteArray instalmentAmount;                // "InstalmentAmount"
    QByteArray accessCode;
    QByteArray canadaTrainingCreditLimitAmount; // "CanadaTrainingCreditLimitAmount", may be empty
    QByteArray eiElectionIndicator;
    QList<QByteArray> unfiledYears;             // at most MaxUnfiledYears
    // Tax year, undeducted, current-year, total available, repayment to
    // HBP/LLP, deducted, total unclaimed; at most MaxRrspRows.
    QList<TextRow> rrspHistory;
    bool fhsaPresent = false;
    QByteArray fhsaTexts[FhsaCount];
    double fhsaNumbers[FhsaCount] = {};
    bool uncashedCheque = false;
    bool gstHstReturnOutstanding = false;
    bool manageOnlineMail = false;
    bool returnedMail = false;
    bool foreignPropertyDeclared = false;
    QByteArray electronicCorrespondence;
    // (year, amount) pairs, at most MaxRepayments each.
    QList<TextPair> hbpRepayments;
    QByteArray hbpRepayableBalance;
    QByteArray hbpRemainingRepayment;
    QByteArray hbpRepaymentToDate;
    QByteArray hbpUpdateDate;
    QList<TextPair> llpRepayments;
    QByteArray llpRepayableBalance;
    QByteArray llpRemainingRepayment;
    QByteArray llpRepaymentToDate;
    QByteArray llpUpdateDate;
    QByteArray rrspUpdateDate;
    QByteArray rrspDeductionLimitAmount;        // RRSP plan "DeductionLimitAmount"
    QByteArray rrspUnusedContributionAmount;    // RRSP plan "UnusedContributionAmount"

    // ---- client ----
    bool nonResidentAccount = false;
    bool bankrupt = false;
    bool canadaWorkersBenefit = false;
    bool refundExamination = false;
    bool onlineServiceRegistration = false;
    bool currentYearReturnFiled = false;
    bool cebDebtOwing = false;
    QByteArray registrationCode;
    QByteArray emigrationDate;
    QByteArray immigrationDate;
    QByteArray clientDisabilityCode;
    QByteArray refundSetOffCode;
    QList<SetOff> refundSetOffs;          // at most MaxSetOffs
    QList<TextPair> reassessments;        // (tax year, date), at most MaxReassessments
    bool reassessmentInProgress = false;
    QList<QByteArray> reassessmentYears;  // at most MaxReassessmentYears
    QList<QByteArray> clientUnfiledYears; // at most MaxClientUnfiledYears

    // ---- carry-over ----
    QList<TextRow> nonCapitalLosses;      // 4 texts a row, at most MaxCarryRows
    QList<TextRow> capitalGainLosses;     // 6 texts a row, at most MaxCarryRows
    QList<TextRow> capitalGainDeductions; // 5 texts a row, at most MaxCarryRows
    // (tax year, carry-forward available) rows, at most MaxTuitionRows each.
    QList<TextPair> federalTuition;
    QList<TextPair> provincialTuition;
    QList<TextPair> businessInvestmentLosses; // (year, amount), at most MaxBusinessLossRows

    // ---- slips ----
    QByteArray slipRemark;

private:
    TaxSlip* slips[MaxSlips] = {};
    int slipCount = 0;
};
