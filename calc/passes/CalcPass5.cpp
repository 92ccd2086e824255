/*
 * Runs the fifth calculation pass for one person's return. It works on the T1 from GetT1 and does
 * nothing but return 0 when that isn't a TaxData_T1New. Each step finds an optional form, writes
 * inputs into it from the T1, lets it calculate, and copies its results back onto T1 lines. A
 * missing form zeroes the T1 lines it would feed. The credit and rebate lines are set before the
 * T1 recalculates federal tax and the balance, and the filing forms that read the refund and
 * balance come after that.
 */
#include "IndividualTaxData.h"

#include "CReturnSettings.h"
#include "CalcPassContext.h"
#include "PassForms.h"
#include "CMultiProvsTaxMgr.h"
#include "PassValues.h"

#include <Amounts.h>
#include <CTaxData_GST370.h>
#include <CTaxData_RC71.h>
#include <CTaxData_T1ADJ.h>
#include <CTaxData_T1153.h>
#include <CTaxData_T1DD.h>
#include <TaxData_T1135New.h>
#include <TaxData_T185.h>
#include <FormTypes.h>
#include <TaxData_Sch11.h>
#include <TaxData_Sch12_MultigHomeReno.h>
#include <TaxData_Sch3.h>
#include <TaxData_Sch6.h>
#include <TaxData_T1032_New.h>
#include <TaxData_T183New.h>
#include <TaxData_T1ANew.h>
#include <TaxData_T1New.h>
#include <TaxData_T224.h>
#include <TaxData_T225.h>
#include <TaxData_T5004.h>

namespace {
using T1 = TaxData_T1New;
using Amounts::RoundCents;

// The T1 amounts the loss carry-back form sums: the other income (the income
// lines outside the nine kinds), the deductions from net income not netted
// in those kinds, and the further deductions ending with line 23200.
const int kT1aOtherIncome[] = {T1::L_11300, T1::L_11400, T1::L_11500, T1::L_11600, T1::L_11700, T1::L_11900,
                               T1::L_12500, T1::L_12800, T1::L_12900, T1::L_13000, T1::L_13010};
const int kT1aDeductions[] = {T1::L_20800, T1::L_20805, T1::L_21000, T1::L_21300, T1::L_21400,
                              T1::L_21500, T1::L_21900, T1::L_22000, T1::L_22200};
// Summed into OTHER_DEDUCTIONS only when the T1A's CHOICE is 0; with any other choice, the amount
// already on the form is kept.
const int kT1aOtherDeductions[] = {T1::L_20810, T1::L_22215, T1::L_22300, T1::L_22400, T1::L_24400, T1::L_24900,
                                   T1::L_25395, T1::L_25400, T1::L_25500, T1::L_25600, T1::L_23200};

// An income amount of the T1A: its positive part as income, its negative
// part (negated) as loss.
void incomeOrLoss(TaxData_T1ANew* t1a, int incomeId, int lossId, double value)
{
    // At most one of the pair is non-zero, and a zero value clears both. Example: -1200.50 leaves
    // income 0 and sets the loss to 1200.50 after RoundCents.
    t1a->SetAmount(incomeId, value > 0 ? RoundCents(value) : 0.0);
    t1a->SetAmount(lossId, value < 0 ? RoundCents(-value) : 0.0);
}
}

// Pass 5 of the person calculation: provincial credits, the Canada workers
// benefit, the refundable credits, the balance, the loss carry-back and the
// identity copies into the filing forms.
int IndividualTaxData::CalcPass5(const CalcPassContext& ctx)
{
    // Every step below writes to T1 lines, so a person whose T1 isn't a TaxData_T1New gets no
    // pass-5 work at all.
    auto* t1 = dynamic_cast<T1*>(GetT1());
    if (!t1)
        return 0;

    // 1-2. Foreign tax columns for the minimum tax and the provincial credits.
    CopyT2209MinTaxColumns();
    // The T2209 list is gathered once and passed to both the provincial credits here and the
    // provincial refundable credits in step 5.
    QList<CTaxData_Form*> t2209;
    GetT2209Forms(t2209);
    // provMgr may be null, and every provincial call in this method is guarded, so without it only
    // the federal steps run.
    if (provMgr)
        provMgr->CalcProvCredits(t1, FindForm(FORM_PROV_WORKSHEET), FindForm(FORM_SCH2), FindForm(FORM_SCH3),
                                 FindForm(FORM_SCH9), FindForm(FORM_T1206), t2209, FindForm(FORM_T691),
                                 FindForm(FORM_T1219), FindForm(FORM_T2017));

    // 3. T225 and T224 with the provincial managers around them.
    if (auto* t225 = PassForms::Find<TaxData_T225>(*this, FORM_T225)) {
        // The age is set before Calculate01 so the form calculates with the current T1 age.
        t225->SetInt(TaxData_T225::AGE, t1->GetAge());
        // The Before/After hooks bracket Calculate01 so the provincial manager sees the form both
        // before and after its own calculation; T224 follows the same pattern.
        if (provMgr)
            provMgr->BeforeFormCalculate(FORM_T225, t225);
        t225->Calculate01();
        if (provMgr)
            provMgr->AfterFormCalculate(FORM_T225, t225);
    }
    if (auto* t224 = PassForms::Find<TaxData_T224>(*this, FORM_T224)) {
        if (provMgr)
            provMgr->BeforeFormCalculate(FORM_T224, t224);
        t224->Calculate01();
        if (provMgr)
            provMgr->AfterFormCalculate(FORM_T224, t224);
    }

    // 4. The two provincial amounts that only the Yukon return carries.
    if (province != 13) {
        // On every other province's return both lines are forced to 0, whatever they held before.
        t1->SetAmount(T1::YUKON_AMOUNT_1, 0.0);
        t1->SetAmount(T1::YUKON_AMOUNT_2, 0.0);
    }

    // 5. Provincial refundable credits.
    if (provMgr)
        provMgr->CalcProvRefundableCredits(t1, nullptr, FindForm(FORM_SCH5), t2209);

    // 6. Canada workers benefit (Schedule 6).
    if (auto* sch6 = PassForms::Find<TaxData_Sch6>(*this, FORM_SCH6)) {
        // Province and emigrant status are copied in before the schedule calculates, since it
        // reads them from its own fields.
        sch6->SetInt(TaxData_Sch6::PROVINCE, t1->getMainTaxProvince());
        sch6->SetFlag(TaxData_Sch6::EMIGRANT, t1->IsEmmigrant());
        const auto* sch11 = PassForms::Find<TaxData_Sch11>(*this, FORM_SCH11);
        // When ANSWER_1 is non-zero and Schedule 11 reports more than 3 full-time months, student
        // eligibility is cleared. For example, 5 months with ANSWER_1 set forces STUDENT_ELIGIBLE
        // to 0. Without a Schedule 11 the field is left alone.
        if (sch11 && sch6->GetInt(TaxData_Sch6::ANSWER_1) != 0
            && Amounts::Exceeds(sch11->GetAmount(TaxData_Sch11::FULL_TIME_MONTHS), 3.0))
            sch6->SetInt(TaxData_Sch6::STUDENT_ELIGIBLE, 0);
        sch6->Calculate01();
        t1->SetAmount(T1::CWB_BASIC, sch6->GetAmount(TaxData_Sch6::CWB));
        t1->SetAmount(T1::CWB_DISABILITY, sch6->GetAmount(TaxData_Sch6::CWB_DISABILITY));
        t1->SetAmount(T1::L_45300, sch6->GetAmount(TaxData_Sch6::L_45300));
        t1->SetAmount(T1::L_41500, sch6->GetAmount(TaxData_Sch6::L_41500));
    } else {
        // Without Schedule 6, the same four T1 lines are zeroed so no earlier result stays on the
        // T1.
        for (int id : {int(T1::CWB_BASIC), int(T1::CWB_DISABILITY), int(T1::L_45300), int(T1::L_41500)})
            t1->SetAmount(id, 0.0);
    }

    // 7. Multigenerational home renovation tax credit.
    if (auto* sch12 = PassForms::Find<TaxData_Sch12_MultigHomeReno>(*this, FORM_SCH12_MHRTC)) {
        sch12->Calculate01();
        t1->SetAmount(T1::L_45355, sch12->GetAmount(TaxData_Sch12_MultigHomeReno::L_45355));
    } else {
        t1->SetAmount(T1::L_45355, 0.0);
    }
    // Copied after both branches, so RENOVATION_CREDIT is 0 whenever the schedule is absent.
    t1->SetAmount(T1::RENOVATION_CREDIT, t1->GetAmount(T1::L_45355));

    // 8. Employee and partner GST/HST rebate.
    if (auto* gst370 = PassForms::Find<CTaxData_GST370>(*this, FORM_GST370)) {
        gst370->SetText(CTaxData_GST370::LAST_NAME, t1->GetText(T1::LAST_NAME));
        gst370->SetText(CTaxData_GST370::FIRST_NAME, t1->GetText(T1::FIRST_NAME));
        gst370->SetText(CTaxData_GST370::FULL_NAME, QString(t1->ConstructFullName()));
        gst370->SetText(CTaxData_GST370::SIN, t1->GetText(T1::SIN));
        gst370->SetText(CTaxData_GST370::TAX_YEAR, QStringLiteral("2025"));
        gst370->Calculate01();
        t1->SetAmount(T1::L_45700, gst370->GetAmount(CTaxData_GST370::L_45700));
    } else {
        t1->SetAmount(T1::L_45700, 0.0);
    }

    // 9. The T1 to its refundable credits; the federal tax again after the
    // workers benefit repayment (line 41500).
    t1->CalculateFedTax();
    t1->CalculateBeforeLine437(true);

    // 10. Tax deducted moved with a pension split.
    if (auto* t1032 = PassForms::Find<TaxData_T1032_New>(*this, FORM_T1032)) {
        // Example: 43700 of 3000, 43800 of 200 and pension tax of 500 give 3700. This goes to
        // PENSIONER_TAX when ROLE is 0 and to TRANSFEREE_TAX for any other role.
        const double tax = t1->GetAmount(T1::L_43700) + t1->GetAmount(T1::L_43800) + t1->GetAmount(T1::PENSION_TAX_DEDUCTED);
        t1032->SetAmount(t1032->GetInt(TaxData_T1032_New::ROLE) == 0 ? TaxData_T1032_New::PENSIONER_TAX
                                                                      : TaxData_T1032_New::TRANSFEREE_TAX,
                         tax);
        // The adjustment is recalculated right after the tax amount changes, and before the
        // balance below.
        t1032->CalculateIncomeTaxAfterAdjustment();
    }

    // 11. The balance. (Every input of the balance already holds its value
    // here: the refundable credits above, the tax deducted from the slips,
    // the instalments entered or downloaded.)
    t1->CalculateBalance(true);

    // 12. Loss carry-back (T1A).
    if (auto* t1a = PassForms::Find<TaxData_T1ANew>(*this, FORM_T1A)) {
        using A = TaxData_T1ANew;
        t1a->SetText(A::FULL_NAME, QString(t1->ConstructFullName()));
        // The address uses the argument 10 here, unlike the 0 used for T1DD, T183 and the
        // return-information form. The postcode goes into its own field.
        t1a->SetText(A::ADDRESS, QString(t1->GetFullAddressWithoutPostcode(10)));
        t1a->SetText(A::PROVINCE, T1::ProvinceCode(t1->GetInt(T1::MAIL_PROVINCE)));
        t1a->SetText(A::POSTCODE, t1->GetText(T1::MAIL_POSTCODE));
        t1a->SetText(A::SIN, t1->GetText(T1::SIN));
        t1a->SetText(A::FIRST_NAME, t1->GetText(T1::FIRST_NAME));
        t1a->SetText(A::LAST_NAME, t1->GetText(T1::LAST_NAME));
        t1a->SetText(A::PHONE, t1->GetText(T1::PHONE));
        // Employment nets 10100 and 10400 against 20700, 21200, 22900 and 23100. Example: 50000 +
        // 2000 - 1500 - 800 = 49700, which becomes income. A negative total becomes a loss.
        const double employment = t1->GetAmount(T1::L_10100) + t1->GetAmount(T1::L_10400) - t1->GetAmount(T1::L_20700)
            - t1->GetAmount(T1::L_21200) - t1->GetAmount(T1::L_22900) - t1->GetAmount(T1::L_23100);
        // Example: 300 + 0 - 1000 = -700, so INCOME_INVESTMENT is 0 and LOSS_INVESTMENT is 700.
        const double investment = t1->GetAmount(T1::L_12000) + t1->GetAmount(T1::L_12100) - t1->GetAmount(T1::L_22100);
        incomeOrLoss(t1a, A::INCOME_EMPLOYMENT, A::LOSS_EMPLOYMENT, employment);
        incomeOrLoss(t1a, A::INCOME_INVESTMENT, A::LOSS_INVESTMENT, investment);
        // The other seven kinds take their single T1 line as is, each split into an income part or
        // a loss part.
        incomeOrLoss(t1a, A::INCOME_PARTNERSHIP, A::LOSS_PARTNERSHIP, t1->GetAmount(T1::L_12200));
        incomeOrLoss(t1a, A::INCOME_RENTAL, A::LOSS_RENTAL, t1->GetAmount(T1::L_12600));
        incomeOrLoss(t1a, A::INCOME_BUSINESS, A::LOSS_BUSINESS, t1->GetAmount(T1::L_13500));
        incomeOrLoss(t1a, A::INCOME_PROFESSIONAL, A::LOSS_PROFESSIONAL, t1->GetAmount(T1::L_13700));
        incomeOrLoss(t1a, A::INCOME_COMMISSION, A::LOSS_COMMISSION, t1->GetAmount(T1::L_13900));
        incomeOrLoss(t1a, A::INCOME_FARMING, A::LOSS_FARMING, t1->GetAmount(T1::L_14100));
        incomeOrLoss(t1a, A::INCOME_FISHING, A::LOSS_FISHING, t1->GetAmount(T1::L_14300));
        // Taxable capital gains and ABIL are copied unsplit and unrounded.
        t1a->SetAmount(A::TAXABLE_CAPITAL_GAINS, t1->GetAmount(T1::L_12700));
        t1a->SetAmount(A::ABIL, t1->GetAmount(T1::L_21700));
        t1a->SetAmount(A::OTHER_INCOME, PassValues::Sum(t1, kT1aOtherIncome));
        t1a->SetAmount(A::DEDUCTIONS, PassValues::Sum(t1, kT1aDeductions));
        // A non-zero CHOICE keeps the other deductions the user entered on the T1A.
        if (t1a->GetInt(A::CHOICE) == 0)
            t1a->SetAmount(A::OTHER_DEDUCTIONS, PassValues::Sum(t1, kT1aOtherDeductions));
        const auto* sch3 = PassForms::Find<TaxData_Sch3>(*this, FORM_SCH3);
        // Without a Schedule 3 the gain counts as 0, which leaves CAPITAL_LOSS at 0.
        const double gain = sch3 ? sch3->GetAmount(TaxData_Sch3::L_19200) : 0.0;
        // A non-positive gain becomes the loss. Example: a gain of -2500 gives a capital loss of
        // 2500, and a gain of 0 gives 0.
        t1a->SetAmount(A::CAPITAL_LOSS, !Amounts::IsPositive(gain) ? RoundCents(-gain) : 0.0);
        // The T1A calculates after all its inputs for this pass are in place.
        t1a->Calculate01();
    }

    // 13. Tax shelter (T5004).
    if (auto* t5004 = PassForms::Find<TaxData_T5004>(*this, FORM_T5004)) {
        // Only the SIN and name are filled from the T1 before the form calculates.
        t5004->SetText(TaxData_T5004::SIN, t1->GetText(T1::SIN));
        t5004->SetText(TaxData_T5004::FULL_NAME, QString(t1->ConstructFullName()));
        t5004->Calculate01();
    }

    // 14. Direct deposit (T1DD).
    if (auto* t1dd = PassForms::Find<CTaxData_T1DD>(*this, FORM_T1DD)) {
        t1dd->SetText(CTaxData_T1DD::FULL_NAME, QString(t1->ConstructFullName()));
        t1dd->SetText(CTaxData_T1DD::SIN, t1->GetText(T1::SIN));
        // The address and postcode are copied separately, as on the T1A.
        t1dd->SetText(CTaxData_T1DD::ADDRESS, QString(t1->GetFullAddressWithoutPostcode(0)));
        t1dd->SetText(CTaxData_T1DD::POSTCODE, t1->GetText(T1::MAIL_POSTCODE));
        // With a foreign address the province field isn't written, so it keeps whatever it held.
        if (!t1->GetFlag(T1::FOREIGN_ADDRESS))
            t1dd->SetText(CTaxData_T1DD::PROVINCE, T1::ProvinceCode(t1->GetInt(T1::MAIL_PROVINCE)));
        t1dd->Calculate01();
    }

    // 15. The EFILE authorisation (T183): the results of the return.
    if (auto* t183 = PassForms::Find<TaxData_T183New>(*this, FORM_T183)) {
        t183->SetText(TaxData_T183New::FULL_NAME, QString(t1->ConstructFullName()));
        t183->SetText(TaxData_T183New::SIN, t1->GetText(T1::SIN));
        t183->SetText(TaxData_T183New::ADDRESS, QString(t1->GetFullAddressWithoutPostcode(0)));
        t183->SetText(TaxData_T183New::PHONE, t1->GetText(T1::PHONE));
        // These copies follow the balance calculation, so the refund and balance due reflect steps
        // 9 to 11.
        t183->SetAmount(TaxData_T183New::TOTAL_INCOME, t1->GetAmount(T1::L_15000));
        t183->SetAmount(TaxData_T183New::TAXABLE_INCOME, t1->GetAmount(T1::L_26000));
        t183->SetAmount(TaxData_T183New::NET_FEDERAL_TAX, t1->GetAmount(T1::L_42000));
        t183->SetAmount(TaxData_T183New::REFUND, t1->GetAmount(T1::L_48400));
        t183->SetAmount(TaxData_T183New::BALANCE, t1->GetAmount(T1::L_48500));
        t183->Calculate01();
        // DIRECT_DEPOSIT is set after Calculate01 and only ever to 1. Without a T1DD it is left as
        // it was.
        if (FindForm(FORM_T1DD))
            t183->SetInt(TaxData_T183New::DIRECT_DEPOSIT, 1);
    }

    // 16. Pre-authorised debit (T185): the balance owing unless overridden.
    if (auto* t185 = PassForms::Find<TaxData_T185>(*this, FORM_T185)) {
        t185->SetText(TaxData_T185::FULL_NAME, QString(t1->ConstructFullName()));
        t185->SetText(TaxData_T185::SIN, t1->GetText(T1::SIN));
        if (t185->GetInt(TaxData_T185::OVERRIDE) == 0)
            t185->SetAmount(TaxData_T185::AMOUNT, t1->GetAmount(T1::L_48500));
        // This form is refreshed with Update rather than Calculate01.
        t185->Update();
    }

    // 17. Refund discounting (RC71).
    if (auto* rc71 = PassForms::Find<CTaxData_RC71>(*this, FORM_RC71)) {
        // The setting is written only when non-empty, so an empty setting keeps whatever code the
        // form already has.
        const QString code = CReturnSettings::value(QStringLiteral("DiscounterCode"));
        if (!code.isEmpty())
            rc71->SetText(CTaxData_RC71::DISCOUNTER_CODE, code);
        rc71->SetText(CTaxData_RC71::FULL_NAME, QString(t1->ConstructFullName()));
        rc71->SetText(CTaxData_RC71::SIN, t1->GetText(T1::SIN));
        rc71->SetAmount(CTaxData_RC71::REFUND, t1->GetAmount(T1::L_48400));
        rc71->Calculate01();
    }

    // 18. Adjustment request (T1ADJ).
    if (auto* t1adj = PassForms::Find<CTaxData_T1ADJ>(*this, FORM_T1ADJ)) {
        // As with the discounter code, empty settings leave the form's own representative ID and
        // EFILE number untouched.
        const QString rep = CReturnSettings::value(QStringLiteral("T1013RepID"));
        if (!rep.isEmpty())
            t1adj->SetText(CTaxData_T1ADJ::REP_ID, rep);
        const QString efile = CReturnSettings::value(QStringLiteral("BusinessEFileNum"));
        if (!efile.isEmpty())
            t1adj->SetText(CTaxData_T1ADJ::EFILE_NUM, efile);
        t1adj->SetText(CTaxData_T1ADJ::TAX_YEAR, QStringLiteral("2025"));
        // Unlike the other forms, the name here is built as last name, a comma and a space, then
        // first name, not taken from ConstructFullName.
        t1adj->SetText(CTaxData_T1ADJ::FULL_NAME, t1->GetText(T1::LAST_NAME) + QStringLiteral(", ") + t1->GetText(T1::FIRST_NAME));
        t1adj->SetText(CTaxData_T1ADJ::SIN, t1->GetText(T1::SIN));
        t1adj->Calculate01();
    }

    // 19. Foreign income verification (T1135).
    if (auto* t1135 = PassForms::Find<TaxData_T1135New>(*this, FORM_T1135)) {
        // INT_FIELD is reset to 0 before Update on every pass.
        t1135->SetInt(TaxData_T1135New::INT_FIELD, 0);
        // The reporting name is written only for an individual filer; first and last names are
        // always copied.
        if (t1135->isIndividual())
            t1135->SetText(TaxData_T1135New::REPORTING_NAME, QString(t1->ConstructFullName()));
        t1135->SetText(TaxData_T1135New::FIRST_NAME, t1->GetText(T1::FIRST_NAME));
        t1135->SetText(TaxData_T1135New::LAST_NAME, t1->GetText(T1::LAST_NAME));
        t1135->Update();
        // This is set after Update. A missing or non-numeric setting converts to 0 through
        // QString::toInt.
        t1135->SetInt(TaxData_T1135New::OVERWRITE_STATUS, CReturnSettings::value(QStringLiteral("OverwriteStatus")).toInt());
    }

    // 20. Agreement to discount (T1153).
    if (auto* t1153 = PassForms::Find<CTaxData_T1153>(*this, FORM_T1153)) {
        // T1153 only receives name and SIN; no calculation is called for it here.
        t1153->SetText(CTaxData_T1153::FULL_NAME, QString(t1->ConstructFullName()));
        t1153->SetText(CTaxData_T1153::SIN, t1->GetText(T1::SIN));
    }

    // 21. Wizard data.
    UpdateWizardData();
    // After UpdateWizardData, each wizard entry that has a record recalculates its own amounts;
    // entries without a record are skipped.
    for (TaxWizardEntry* w : wizardData)
        if (w->record)
            w->record->RecalcOwnAmounts();
    Q_UNUSED(ctx);
    // Both exits of this method return 0.
    return 0;
}
