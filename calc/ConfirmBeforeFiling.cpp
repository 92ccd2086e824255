// The questions asked before a return is filed (and when the user asks to see
// the warnings after a clean validation). Each goes through the prompter; the
// first negative answer stops the series.
#include "CMultiProvsTaxMgr.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "SlipTotalsStruct.h"

#include <Amounts.h>
#include <TaxConstants2025.h>
#include <federal/FederalTax.h>
#include <CPrompter.h>
#include <CStringField.h>
#include <CYesNoContinueDlg.h>
#include <DependantInfoStruct.h>
#include <FormTypes.h>
#include <TaxData_CPT20_New.h>
#include <TaxData_Sch15.h>
#include <TaxData_Sch5.h>
#include <TaxData_Sch7.h>
#include <TaxData_T1New.h>
#include <TaxData_T936New.h>

#include <QMessageBox>
#include <QSet>

namespace {

// Title used by the yes/no questions and the information dialogs in this file; the first DCN
// question uses its own title.
const char* const WarningTitle = "Quillora Warning Message";

// The two web pages the information dialogs link to.
const char* const DirectDepositLinkText = "Direct Deposit Request - Individuals (T1-DD(1))";
const char* const DirectDepositAddress =
    "https://www.canada.ca/en/revenue-agency/services/forms-publications/forms/t1-dd-1.html";
const char* const SignInLinkText = "CRA sign-in services";
const char* const SignInAddress = "https://www.canada.ca/en/revenue-agency/services/e-services/cra-login-services.html";

using Amounts::IsPresent;

// Every message is turned into a QString by reading its literal as Latin-1 bytes.
QString text(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

bool ask(const QString& question)
{
    // Returns the user's answer. A false from here is what ends each series of checks below, so no
    // later question is asked.
    return CYesNoContinueDlg::warnYesNoMsg(nullptr, text(WarningTitle), question);
}

// An information dialog with its rows at positions 1 to 4 (the link, when
// given, takes the last position); false when it is not confirmed.
struct InfoRow {
    int position;
    QString text;
};

// Each row goes to its own given position, whatever its place in the list. The link is added at
// position 4 only when its text is not empty. The dialog counts as confirmed only when exec
// returns 1, and any other result makes the caller stop.
bool inform(std::initializer_list<InfoRow> rows, const QString& linkText = QString(), const QString& address = QString())
{
    CYesNoContinueDlg dlg(text(WarningTitle), nullptr);
    for (const InfoRow& r : rows)
        dlg.setMsg(r.position, r.text, false);
    if (!linkText.isEmpty())
        dlg.setLinkMsg(4, linkText, address);
    return dlg.exec() == 1;
}

bool askEach(const QStringList& questions)
{
    // Stops at the first question answered no; an empty list returns true without asking anything.
    for (const QString& q : questions)
        if (!ask(q))
            return false;
    return true;
}

// The warnings that the objects of a list raise themselves, asked in order.
bool askObjectWarnings(const QList<TaxFormEntry*>& entries)
{
    // Entries with a null object are skipped. Each object fills its own list of warnings, and the
    // first refused warning ends the whole walk, so the later entries are never asked.
    for (const TaxFormEntry* e : entries) {
        if (!e->object)
            continue;
        QStringList warnings;
        e->object->GetPrefilingWarnings(warnings);
        if (!askEach(warnings))
            return false;
    }
    return true;
}

double amountOf(const CTaxData_Form* form, int id)
{
    // A missing form reads as 0, so a person without a T1 looks the same as one with nothing on
    // the line.
    return form ? form->GetAmount(id) : 0.0;
}

} // namespace

bool FamilyTaxData::ConfirmBeforeFiling(int modeFlags, bool refile)
{
    // A refile skips only this DCN question. Every other household check and the current person's
    // own series still run.
    if (!refile
        && !CYesNoContinueDlg::warnYesNoMsg(nullptr, QStringLiteral("Quillora 2025"),
                                            text("Each return must be efiled with a unique DCN? Please confirm this "
                                                 "return has a unique DCN in form T183 and proceed.")))
        return false;

    const bool isCoupled = IsCoupled();
    // Only a single return, not a coupled one, gets the reminder about shared slips and forms.
    if (!isCoupled && self->HasSharedSlip()
        && !ask(text("This single return file has shared tax slips or tax forms. Make sure other returns claim the "
                     "rest of the shared part.")))
        return false;

    const double self30500 = amountOf(self->GetT1(), TaxData_T1New::L_30500);
    const double spouse30500 = amountOf(spouse->GetT1(), TaxData_T1New::L_30500);
    const bool childClaimedTwice = isCoupled ? Amounts::IsPositive(self30500) && Amounts::IsPositive(spouse30500)
                                             : unsigned(self->GetMaritalStatus()) < 2u && Amounts::IsPositive(self30500);
    if (childClaimedTwice) {
        if (!ask(text("As married or common-law, each child eligible for field 30500 can only be claimed by one "
                      "person.")))
            return false;
    } else if (!isCoupled && !Amounts::IsPositive(self30500) && dependants
               && dependants->GetDepChildrenNumberBetweenAges_Infirm(0, 17, true) > 0) {
        if (!ask(text("You may be eligible to claim Canada caregiver amount for infirm children under age 18 at field "
                      "30500.")))
            return false;
    }

    if (MayClaimCWB()
        && !ask(text("You may want to include Schedule 6 to calculate Canada Workers Benefit. Press 'OK' button to "
                     "skip Schedule 6.")))
        return false;

    // Without a current person the household check fails, so filing cannot go ahead.
    IndividualTaxData* person = GetCurrentPerson();
    return person && person->ConfirmBeforeFiling(modeFlags, refile);
}

bool IndividualTaxData::ConfirmBeforeFiling(int modeFlags, bool)
{
    // Bit 0 selects the preparer wording and the direct deposit notice, and bit 1 selects the
    // online-filing wording. The refile flag is ignored in this overload.
    const bool preparer = modeFlags & 1;
    const bool netfileWording = modeFlags & 2;

    SlipTotalsStruct totals;
    QSet<int> required;
    // The slip totals are worked out first, and only the closing medical-expense and T1204
    // questions read them.
    CalculateSlipTotals(totals, required);

    // Slip warnings come before any T1 check, so a refused slip warning ends filing even when the
    // return has no T1.
    if (!askObjectWarnings(slips))
        return false;

    auto* t1 = dynamic_cast<TaxData_T1New*>(GetT1());
    // Without a TaxData_T1New the series reports failure instead of asking anything more.
    if (!t1)
        return false;
    using T1 = TaxData_T1New;

    // The residency notice always appears; its third row switches on the online-filing wording
    // flag.
    if (!inform({{2, text("Please confirm tax residency of the tax payer. You can use this online filing if you were, "
                          "in the tax year, a resident, immigrant, or some type of emigrant of Canada. If you were a "
                          "factual resident, please specify it in form T1248 Schedule D and do the online filing.")},
                 {3, netfileWording ? text("Non-resident, deemed resident return should be prepared by another "
                                           "software, Quillora Special Version.")
                                    : text("For EFile purpose, emigrant of Canda in the tax year would be allowed for "
                                           "online filing.")}}))
        return false;

    if (t1->IsEmmigrant()) {
        const QString q = text("Does the tax payer's tax situation require submission of any of the following forms: "
                               "T1243, T1244, and/or T1161? Please select Yes or No. ")
                          + QStringLiteral("\n\n") + text("If 'Yes' is selected, a paper return must be filed.");
        // Here the default button is No and a Yes stops filing, the reverse of the other
        // questions, because Yes means a paper return must be filed.
        if (gPrompter()->question(QStringLiteral("Emigrant Return Note"), q, QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No)
            == QMessageBox::Yes)
            return false;
    }

    // The notice appears only when the name-changed answer is non-zero, and its second row depends
    // on the online-filing wording.
    if (t1->GetInt(T1::NAME_CHANGED)
        && !inform({{2, text("According to the answer to question 4 on page 1 of T1, tax payer's name, address, phone "
                             "number or direct deposit information have changed.")},
                    {3, netfileWording
                            ? text("You cannot change your name or direct deposit information using NETFILE. Your "
                                   "name or direct deposit information will not be transmitted with your return. "
                                   "Please visit the CRA Web site or contact CRA by phone at 1-800-959-8281 prior to "
                                   "using NETFILE.\n\nYou cannot change your address or phone number using NETFILE. "
                                   "Your address will not be transmitted with your return. To change your address "
                                   "and phone number, please visit the CRA Web site or contact CRA by phone at "
                                   "1-800-714-7257 prior to using NETFILE.")
                            : text("Please make sure that tax payer's new address, and/or direct deposit information "
                                   "are updated in form T183 and T1DD.")}}))
        return false;

    // Preparers get the direct deposit notice with its link. Other users get the access-code
    // notice instead, and only when the access code field counts as empty under
    // IsEmptyIfRemoveBlank.
    if (preparer) {
        if (!inform({{1, text(WarningTitle)},
                     {2, text("Taxpayers will be able to register for Direct Deposit through the following methods:")},
                     {3, text("My Account online, through a Canadian bank or credit union, or by completing and "
                              "mailing a Direct Deposit enrolment form(paper) available at the following link. If the "
                              "Direct Deposit enrolment form is printed from the link provided, the form must be "
                              "signed, and a void cheque must be attached.")}},
                    text(DirectDepositLinkText), text(DirectDepositAddress)))
            return false;
    } else if (CStringField(t1->GetText(T1::NETFILE_ACCESS_CODE)).IsEmptyIfRemoveBlank()) {
        if (!inform({{1, text("NetFile Access Code")},
                     {2, text("Your unique Access code can be found on your Notice of Assessment (NOA) for a previous "
                              "tax year. This eight-character Access code is made up of numbers and letters.")},
                     {3, text("Are you sure you want to file your tax return without entering your Access code? If "
                              "you do not enter your Access code, you will not be able to use information from your "
                              "2025 tax return when confirming your identity with the CRA.")},
                     {4, text("You can enter NetFile Access Code on page 1 of T1, under tax payer's name.")}}))
            return false;
    }

    // Line 26600: 1 is Yes.
    if (t1->GetInt(T1::L_26600) == 1
        && !inform({{1, text(WarningTitle)},
                    {2, text("You answered 'Yes' to the question 'Did you own or hold specified foreign property where "
                             "the total cost amount of all such property, at any time in the year, was more than "
                             "CAN$100,000?' Therefore, you are required to file form T1135, Foreign Income "
                             "Verification Statement, if you have not already done so.")},
                    {3, text("There are substantial penalties for not completing and filing Form T1135 by the due "
                             "date. If you have provided incomplete information, omitted information, or have not "
                             "filed form T1135 in prior years, the Canada Revenue Agency (CRA) encourages you to come "
                             "forward and correct your tax affairs through the Voluntary Disclosures Program (VDP).")},
                    {4, text("For more information, see Form T1135.")}}))
        return false;

    // Shown when the email text is longer than one character. The wording follows the preparer
    // flag, and the sign-in link goes at position 4.
    if (t1->GetText(T1::EMAIL).length() > 1
        && !inform({{1, text(WarningTitle)},
                    {2, preparer ? text("By providing your client's email address, they will stop receiving paper "
                                        "mail from the CRA and will instead receive an email notification when mail "
                                        "is available in My Account. You will need to advise your client to register "
                                        "for a CRA account to access My Account to view their Notice of Assessment or "
                                        "Reassessment, and any other CRA mail that is available online.")
                                 : text("By providing your email address, you will stop receiving paper mail from the "
                                        "CRA and will instead receive an email notification when mail is available "
                                        "in My Account. You will need to register for My Account to access your "
                                        "Notice of Assessment or Reassessment, and any other CRA mail that is "
                                        "available online.")}},
                   text(SignInLinkText), text(SignInAddress)))
        return false;

    // Shorthand for reading T1 amounts. The checks below test them with IsPresent, so any amount
    // IsPresent rejects counts as not entered.
    const auto a = [t1](int id) { return t1->GetAmount(id); };
    // Dependants aged 0 to 6 drive the two UCCB questions. With no dependant data the count is 0
    // and both questions are skipped.
    const int youngDependants = dependants ? dependants->GetDepNumberBetweenAges(0, 6) : 0;
    const bool hasSpouse = t1->HasSpouse();

    if (HasForm(207)
        && !ask(text("Please make sure to select the correct Residency Type for the tax payer in form T1248 Schedule "
                     "D.")))
        return false;
    if (t1->IsAgeNotUnder65() && !IsPresent(a(T1::L_11300))
        && !ask(text("Please confirm that you did not receive the old age security (OAS) pension.")))
        return false;
    if (!IsPresent(a(T1::L_11700)) && !IsPresent(a(T1::SPOUSE_UCCB)) && !IsPresent(a(T1::L_11701))
        && youngDependants > 0
        && !ask(text("Press 'OK' button to confirm you and your spouse (if applicable), didn't receive Universal Child "
                     "Care Benefit (UCCB) in the tax year.")))
        return false;
    if (!IsPresent(a(T1::SPOUSE_UCCB_REPAY)) && !IsPresent(a(T1::L_21300)) && youngDependants > 0
        && !ask(text("Press 'OK' button to confirm you and your spouse(if applicable), didn't have any repayment for "
                     "Universal Child Care Benefit (UCCB) in the tax year.")))
        return false;
    if ((Amounts::IsPositive(-a(T1::L_12200)) || Amounts::IsPositive(-a(T1::L_12600))) && !IsPresent(a(T1::SUPPORT_5354))
        && !ask(text("You reported an amount at field 12200/12600 in T1. If you have any limited partnership loss "
                     "carry forward amount as supporting field 5354, please enter it in box 31 of T5013 slip; or "
                     "supporting fields in form T776 or form T5013.")))
        return false;
    const double farmLoss = a(T1::NET_FARMING_INCOME);
    // Net farming income is checked against the negated kFarmLossFloor through Exceeds. The
    // question is asked only when no restricted farm loss claim is set.
    if (Amounts::Exceeds(-Tax2025::kFarmLossFloor, farmLoss) && !t1->GetInt(T1::FARM_LOSS_CLAIM)
        && !ask(text("Please confirm you don't want to claim restricted farm loss (section 31) on page 2 of form T1.")))
        return false;
    if (t1->GetInt(T1::FARM_LOSS_CLAIM) && !IsPresent(a(T1::L_14100) - farmLoss)
        && !ask(text("You made a claim of restricted farm loss (section 31) on page 2 of form T1. However it doesn't "
                     "make difference if you don't claim it.")))
        return false;
    if (!IsPresent(a(T1::L_15000)) && !ask(text("Please confirm that you reported no income in tax return.")))
        return false;
    // Nested so that at most one spouse-income question appears; the taxable-income one is asked
    // only when spouse net income is present.
    if (HasSpouseInfo()) {
        if (!IsPresent(a(T1::SPOUSE_NET_INCOME))) {
            if (!ask(text("Please confirm that there is no income reported from your spouse or common-law partner. "
                          "Spouse net-income should be entered on page 1 of form T1.")))
                return false;
        } else if (!IsPresent(a(T1::SPOUSE_TAXABLE_INCOME))
                   && !ask(text("Please confirm spouse's taxable income is zero. Click spouse's income field on page "
                                "1 of T1, there are both spouse's net income and taxable income fields."))) {
            return false;
        }
    }
    const CTaxData_Form* sch5 = FindForm(FORM_SCH5);
    // No Schedule 5 at all counts the same as one that neither marks the spouse claim nor has an
    // amount at 30300.
    if (hasSpouse
        && (!sch5 || (!sch5->GetInt(TaxData_Sch5::SPOUSE_CLAIM) && !IsPresent(sch5->GetAmount(TaxData_Sch5::L_30300))))
        && !ask(text("You have a spouse, however not claiming spouse amount at field 30300, maybe you choose to claim "
                     "the \nequivalent-to-spouse amount at field 30400, or your spouse already claimed this amount "
                     "for you.")))
        return false;
    if (IsPresent(a(T1::L_20700)) && !IsPresent(a(T1::L_20600))
        && !ask(text("Please confirm you have claimed RPP deduction at field 20700 of T1, however there is no pension "
                     "adjustment amount at field 206. It comes from box 52 of T4 slip.")))
        return false;
    if (IsPresent(a(T1::L_21000)) && (CountSlipsOfType(3) > 0 || CountSlipsOfType(6) > 0)
        && !ask(text("Please confirm Old Age Security Pension from T4A(OAS) slip and CPP/QPP benefits from T4A(P) slip "
                     "are not included for pension split purpose, e.g. in field 11500, 12900 of T1 and Field 68020 "
                     "of T1032.")))
        return false;
    // The T936's accumulated loss: its cumulative net investment loss.
    const CTaxData_Form* t936 = FindForm(32);
    if (t936 && IsPresent(t936->GetAmount(TaxData_T936New::CNIL)) && !IsPresent(a(T1::L_25300))
        && !ask(text("You might be able to claim capital loss at line 25300 on page 3 of T1, since you have "
                     "accumulated capital loss in form T936, and you have capital gain in this year.")))
        return false;
    // This RC210 reminder has no condition and appears on every filing that gets this far.
    if (!ask(text("If you or your spouse receive an RC210 slip with an amount in Box 10, the person, who is claiming "
                  "the basic CWB, must report the spouse's Box 10 amount in Schedule 6. if neither spouse is claiming "
                  "the basic CWB, they can choose who reports the amounts of Box 10 of RC210 slip.")))
        return false;
    if (!HasForm(FORM_SCH2) && hasSpouse
        && !ask(text("You don't have Schedule 2 Amounts Transferred From Your Spouse in tax return. You might want to "
                     "include it to optimize your tax return result.")))
        return false;
    // All four conditions must hold: form 133 is in the return, the T1 age is under 18, there is a
    // spouse, and the spouse is not marked 65 or over.
    if (HasForm(133) && t1->GetAge() < 18 && hasSpouse && !t1->IsSpouseAgeNotUnder65()
        && !ask(text("Please confirm that spouse is eligible for disability amount, so that Schedule 12 "
                     "multigenerational home renovation tax credit can be claimed.")))
        return false;
    const CTaxData_Form* sch15 = FindForm(FORM_SCH15);
    // A missing Schedule 15 counts the same as an unticked 68930. The age side uses this person's
    // own RRSP age-limit test.
    if ((!sch15 || !sch15->GetInt(TaxData_Sch15::L_68930)) && IsUnderRRSPAgeLimit()) {
        QString q = text("If the taxpayer opened their first FHSA in %1; or became a successor holder in the %1 tax "
                         "year and did not open another FHSA of their own in %1 or a prior year, please tick the box "
                         "at field 68930 of Schedule 15.");
        // QString::replace puts the year in at every %1, so all three places in the message get
        // it.
        if (!ask(q.replace(QStringLiteral("%1"), QStringLiteral("2025"))))
            return false;
    }
    // The forms' own warnings are asked at this point, between the Schedule 15 and Schedule 6
    // questions, so moving this call changes the order the user sees.
    if (!askObjectWarnings(forms))
        return false;
    // Needs both no Schedule 6 and IsLikelyCWBEligible. The household-level MayClaimCWB question
    // is separate, so both hints can appear in one filing.
    if (!HasForm(FORM_SCH6) && IsLikelyCWBEligible()
        && !ask(text("According to your work income, you may qualify CWB (Canada Workers Benefit) by adding schedule 6 "
                     "into return; otherwise confirm schedule 6 is not needed.")))
        return false;
    const CTaxData_Form* sch7 = FindForm(FORM_SCH7);
    // Asked only when Schedule 7 exists and all four repayment amounts are absent.
    if (sch7 && !IsPresent(sch7->GetAmount(TaxData_Sch7::L_24600)) && !IsPresent(sch7->GetAmount(TaxData_Sch7::L_24620))
        && !IsPresent(a(T1::HBP_REPAYMENT)) && !IsPresent(a(T1::LLP_REPAYMENT))
        && !ask(text("Please confirm that there is no requirement for HBP or LLP repayment. If you withdrew RRSP for "
                     "HBP or LLP in prior year, you need to check and verify.")))
        return false;
    // Asked when form 31 is absent and any one of the four supporting fields has an amount.
    if (!HasForm(31)
        && (IsPresent(a(T1::SUPPORT_67820)) || IsPresent(a(T1::SUPPORT_67830)) || IsPresent(a(T1::SUPPORT_67840))
            || IsPresent(a(T1::SUPPORT_67860)))
        && !ask(text("Alternative minimum tax may apply since supporting field 67820, 67830, 67840 and 67860 are being "
                     "claimed in the tax return. Please add form T691 to calculate minimum tax.")))
        return false;
    // The provincial manager asks its own questions with the T1 and Schedule 11. With no manager
    // this step passes.
    if (provMgr && !provMgr->ConfirmProvWarnings(t1, FindForm(FORM_SCH11)))
        return false;
    // dynamic_cast gives null when form 57 is missing or is not a TaxData_CPT20_New, and the
    // question is then skipped.
    auto* cpt20 = dynamic_cast<const TaxData_CPT20_New*>(FindForm(57));
    if (cpt20 && !cpt20->hadElectedIncomeToPayCPP()
        && !ask(text("Please remove form CPT20 if you don't elect any income to make CPP contribution at line 16 or 17 "
                     "of the form.")))
        return false;

    // The last three questions are gathered and then asked in order. When none is gathered,
    // askEach returns true and filing is confirmed.
    QStringList slipQuestions;
    if (IsPresent(totals.t4Box85))
        slipQuestions << text("Please confirm that medical expense is claimed for box 85 of T4 slip.");
    if (IsPresent(totals.t4aBox135))
        slipQuestions << text("Please confirm that medical expense is claimed for box 135 of T4A slip.");
    if (totals.t1204SlipCount > 0)
        slipQuestions << text("Can you confirm that T2125 is completed properly to report government contract income "
                              "from T1204 tax slip?");
    return askEach(slipQuestions);
}
