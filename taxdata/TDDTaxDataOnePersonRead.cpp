// Reading one taxpayer item of the agency's tax-data reply into the record.
#include <taxdata/TDDTaxDataOnePerson.h>

#include "RefundSetOffPrograms.h"

#include <MyTiXmlHandle.h>

#include <initializer_list>

namespace {

using TextRow = TDDTaxDataOnePerson::TextRow;
using TextPair = TDDTaxDataOnePerson::TextPair;

// Callers pass parents that may be null, such as item and inProgress, and test the result for
// null.
TiXmlElement* child(TiXmlElement* parent, const char* name)
{
    return MyTiXmlHandle(parent).FirstChildElement(name).ToElement();
}

QByteArray text(TiXmlElement* parent, const QByteArray& name)
{
    return getElementSubEleStringText(parent, name.constData()).toUtf8();
}

// Gives an empty array, not a null one, for a missing element or one without text.
QByteArray ownText(const TiXmlElement* e)
{
    const char* t = e ? e->GetText() : nullptr;
    return QByteArray(t ? t : "");
}

bool flag(TiXmlElement* parent, const char* name)
{
    return getElementSubEleStringAsBool(parent, name, false);
}

// Appends one row per element, from first through its following siblings of
// any name, while the list holds fewer than capacity rows.
template <typename List, typename Read> void readList(List& list, TiXmlElement* first, int capacity, Read read)
{
    // Rows already in the list count toward capacity. Example: with capacity 10 and 4 rows left
    // from an earlier read, at most 6 more are added.
    for (TiXmlElement* e = first; e && list.size() < capacity; e = e->NextSiblingElement())
        list.append(read(e));
}

// Cells follow the order of names, so each call's list fixes the column positions.
TextRow row(TiXmlElement* e, std::initializer_list<const char*> names)
{
    TextRow r;
    for (const char* n : names)
        r << text(e, n);
    return r;
}

// Repayments by year: "year" attribute and the element's text.
TextPair yearAmount(TiXmlElement* e)
{
    // A missing year attribute gives an empty year.
    const char* year = e->Attribute("year");
    return {QByteArray(year ? year : ""), ownText(e)};
}

TiXmlElement* firstIn(TiXmlElement* parent, const QByteArray& container, const char* name)
{
    // Finds the first name child inside the container; readList then continues over every later
    // sibling, whatever its name.
    return MyTiXmlHandle(parent).FirstChildElement(container.constData()).FirstChildElement(name).ToElement();
}

// A carry-over list: every child element of the container, whatever its name.
void readCarryList(QList<TextRow>& list, TiXmlElement* carryOver, const char* container, int capacity,
                   std::initializer_list<const char*> names)
{
    // A missing container gives a null start, so nothing is appended.
    TiXmlElement* c = child(carryOver, container);
    readList(list, c ? c->FirstChildElement() : nullptr, capacity, [&](TiXmlElement* e) { return row(e, names); });
}

} // namespace

// Returns -1, changing nothing, when the node is not an element with an identifier, and 0
// otherwise. Sections missing from the item leave their fields as they were.
int TDDTaxDataOnePerson::ReadFromXml(TiXmlNode* node)
{
    TiXmlElement* item = node ? node->ToElement() : nullptr;
    TiXmlElement* id = child(item, "IndividualTaxpayerIdentifier");
    if (!id)
        return -1;
    identifier = ownText(id);

    if (TiXmlElement* summary = child(item, "Summary")) {
        // disabilityCode changes only when DisabilityEligibilities exists.
        if (TiXmlElement* d = child(summary, "DisabilityEligibilities"))
            disabilityCode = text(d, "DisabilityAmountEligibilityCode");
        postalCodeOnFile = text(summary, "PostalCodeOnFile");
        instalmentAmount = text(summary, "InstalmentAmount");
        accessCode = text(summary, "AccessCode");
        canadaTrainingCreditLimitAmount = text(summary, "CanadaTrainingCreditLimitAmount");
        eiElectionIndicator = text(summary, "EmploymentInsuranceElectionForSelfEmploymentIndicator");

        // These lists are cleared first, so each read replaces them instead of adding to them.
        unfiledYears.clear();
        readList(unfiledYears, firstIn(summary, "UnfiledReturn", "TaxYear"), MaxUnfiledYears, ownText);
        rrspHistory.clear();
        readList(rrspHistory, firstIn(summary, "RRSPContributionHistory", "RRSPContribution"), MaxRrspRows,
                 [](TiXmlElement* e) {
                     return row(e, {"TaxYear", "UndeductedContributionsAmount", "CurrentYearContributionsAmount",
                                    "TotalAvailableContributionsAmount", "RepaymentToHBPorLLPAmount",
                                    "ContributionsDeductedAmount", "TotalUnclaimedRRSPContributionsAmount"});
                 });

        // fhsaPresent is reset on every read, but fhsaTexts keep their earlier values when the
        // plan is absent.
        fhsaPresent = false;
        if (TiXmlElement* fhsa = child(summary, "FHSAPlan")) {
            fhsaPresent = true;
            // Each names[i] fills fhsaTexts[i], so the positions in fhsaTexts follow this list's
            // order.
            static const char* const names[FhsaCount] = {
                "FHSAVariableBAmountPriorYearAmount",
                "FHSATotalTransfersFromRRSPPriorYearAmount",
                "FHSATotalDesignatedTransfersToRRSPOrRRIFPriorYearAmount",
                "FHSAAnnualLimitPriorYearAmount",
                "FHSADeductionPriorYearAmount",
                "FHSAUnusedContributionsAmount",
                "FHSACarryforwardAmountCurrentYear",
                "FHSACarryforwardAmountPriorYear",
                "FHSAVariableFAmountPriorYearAmount",
                "FHSAVariableHAmountPriorYearAmount",
                "FHSAContributionAmount",
                "FHSAPriorWithdrawalContributionCalcAmount"};
            for (int i = 0; i < FhsaCount; ++i)
                fhsaTexts[i] = text(fhsa, names[i]);
        }

        uncashedCheque = flag(summary, "UncashedChequeIndicator");
        gstHstReturnOutstanding = flag(summary, "GSTHSTReturnIndicator");
        manageOnlineMail = flag(summary, "ManageOnlineMailIndicator");
        returnedMail = flag(summary, "ReturnedMailIndicator");
        foreignPropertyDeclared = flag(summary, "ForeignPropertyDeclaredIndicator");
        // This indicator is kept as its text, not turned into a flag like the ones above.
        electronicCorrespondence = text(summary, "ElectronicCorrespondenceIndicator");

        // The two plans share their layout; their element names begin with the plan's name.
        const auto readPlan = [summary](const QByteArray& plan, QList<TextPair>& repayments, QByteArray& balance,
                                        QByteArray& remaining, QByteArray& toDate, QByteArray& updated) {
            TiXmlElement* e = child(summary, plan.constData());
            // The repayments are cleared even when the plan element is absent.
            repayments.clear();
            readList(repayments, firstIn(e, plan + "RequiredRepaymentAmount", "RequiredRepayment"), MaxRepayments,
                     yearAmount);
            // Example: "HomeBuyerPlan" + "RepayableBalanceAmount" reads
            // HomeBuyerPlanRepayableBalanceAmount.
            balance = text(e, plan + "RepayableBalanceAmount");
            remaining = text(e, plan + "RequiredRepaymentRemainingAmount");
            toDate = text(e, plan + "RepaymentToDateAmount");
            // updateDate is a child of the plan element and takes no plan prefix.
            updated = text(e, "updateDate");
        };
        readPlan("HomeBuyerPlan", hbpRepayments, hbpRepayableBalance, hbpRemainingRepayment, hbpRepaymentToDate,
                 hbpUpdateDate);
        readPlan("LifeLongLearningPlan", llpRepayments, llpRepayableBalance, llpRemainingRepayment, llpRepaymentToDate,
                 llpUpdateDate);

        if (TiXmlElement* rrsp = child(summary, "RegisteredRetirementSavingsPlan")) {
            // Here the update date is an attribute of the plan element, unlike the updateDate
            // child read for the two repayment plans.
            rrspUpdateDate = getElementSubEleStringAttribute(summary, "RegisteredRetirementSavingsPlan", "updateDate").toUtf8();
            rrspDeductionLimitAmount = text(rrsp, "DeductionLimitAmount");
            rrspUnusedContributionAmount = text(rrsp, "UnusedContributionAmount");
        }
    }

    if (TiXmlElement* client = child(item, "Client")) {
        nonResidentAccount = flag(client, "NonResidentSourceDeductionIndicator");
        bankrupt = flag(client, "BankruptIndicator");
        canadaWorkersBenefit = flag(client, "CanadaWorkersBenefitIndicator");
        refundExamination = flag(client, "RefundExaminationIndicator");
        onlineServiceRegistration = flag(client, "CRAOnlineServiceRegistrationIndicator");
        currentYearReturnFiled = flag(client, "CurrentYearReturnIndicator");
        cebDebtOwing = flag(client, "CEBDebtOwingIndicator");
        registrationCode = text(client, "CRAOnlineServiceRegistrationCode");
        emigrationDate = text(client, "EmigrationDate");
        immigrationDate = text(client, "ImmigrationDate");
        if (TiXmlElement* d = child(client, "DisabilityEligibilities"))
            clientDisabilityCode = text(d, "DisabilityAmountEligibilityCode");
        TiXmlElement* reassessed = child(client, "Reassessments");
        // reassessments and the Client lists after it are not cleared, so a second read adds to
        // the first, up to each capacity. Every child of Reassessments, whatever its name, gives a
        // (TaxYear, ReassessmentDate) pair.
        readList(reassessments, reassessed ? reassessed->FirstChildElement() : nullptr, MaxReassessments,
                 [](TiXmlElement* e) { return TextPair(text(e, "TaxYear"), text(e, "ReassessmentDate")); });
        refundSetOffCode = text(client, "RefundSetoffCode");
        readList(refundSetOffs, firstIn(client, "RefundSetOffs", "RefundSetoff"), MaxSetOffs, [](TiXmlElement* e) {
            SetOff s;
            s.code = text(e, "RefundSetoffProgramCode");
            s.id = text(e, "RefundSetoffProgramID");
            s.amount = text(e, "RefundSetoffProgramAmount");
            // Each telephone text comes from the embedded program table, and the first lookup
            // loads that table. An unknown code leaves phone empty.
            s.phone = FindRefundSetOffProgram(s.code);
            return s;
        });
        TiXmlElement* inProgress = child(client, "ReassessmentInProgress");
        reassessmentInProgress = flag(inProgress, "ReassessmentInProgressIndicator");
        // The years start at the first ReassessmentTaxYear and run on through every later sibling,
        // whatever its name.
        readList(reassessmentYears, child(inProgress, "ReassessmentTaxYear"), MaxReassessmentYears, ownText);
        // These are the Client's unfiled years, kept apart from the Summary's unfiledYears.
        readList(clientUnfiledYears, firstIn(client, "UnfiledReturn", "TaxYear"), MaxClientUnfiledYears, ownText);
    }

    if (TiXmlElement* carry = child(item, "CarryOver")) {
        // Each carry-over list takes every child of its container as one row. The names give the
        // row's columns in order.
        readCarryList(nonCapitalLosses, carry, "NonCapitalLosses", MaxCarryRows,
                      {"TaxYear", "CurrentYearNonCapitalLossAmount", "PriorYearNonCapitalLossAmount",
                       "SubsequentYearNonCapitalLossAmount"});
        readCarryList(capitalGainLosses, carry, "CapitalGainLosses", MaxCarryRows,
                      {"TaxYear", "InclusionRate", "TaxableCapitalGainAmount", "UnappliedNetLossAmount",
                       "PriorYearNetLossAmount", "SubsequentYearNetLossAmount"});
        readCarryList(capitalGainDeductions, carry, "CapitalGainDeductions", MaxCarryRows,
                      {"TaxYear", "CapitalGainDeductionAmount", "NetCapitalGainLossAmount",
                       "NetFarmPropertyDispositionAmount", "NetSmallBusinessShareDispositionAmount"});
        const auto tuitionRow = [](TiXmlElement* e) {
            return TextPair(text(e, "TaxYear"), text(e, "CarryForwardAvailableAmount"));
        };
        TiXmlElement* federal = child(carry, "FederalTuitionEducationTextBookAmounts");
        // Federal and provincial amounts share the (TaxYear, CarryForwardAvailableAmount) row,
        // each from every child of its own container.
        readList(federalTuition, federal ? federal->FirstChildElement() : nullptr, MaxTuitionRows, tuitionRow);
        TiXmlElement* provincial = child(carry, "ProvincialTuitionEducationTextBookAmounts");
        readList(provincialTuition, provincial ? provincial->FirstChildElement() : nullptr, MaxTuitionRows, tuitionRow);
        // Business investment losses are read like repayments: the year attribute plus the
        // element's own text.
        readList(businessInvestmentLosses, firstIn(carry, "BusinessInvestmentLossAmounts", "BusinessInvestmentLossAmount"),
                 MaxBusinessLossRows, yearAmount);
    }

    // Slips are read last, and only when a Slips child exists.
    if (TiXmlElement* slipsElement = child(item, "Slips"))
        ReadSlips(slipsElement);
    return 0;
}
