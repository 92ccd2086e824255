// The HTML report of a downloaded taxpayer record, made once when the record
// is stored and shown by the downloaded-data window and the import wizard.
#include "TDDTaxDataOnePerson.h"

#include "TaxSlip.h"

#include <CString.h>
#include <HtmlHelpers.h>

namespace {

// Writes one labelled line through the shared helper. The value is decoded as UTF-8 and the label
// as Latin-1. defaultText is passed on unchanged, so amount fields can hand "0.0" to the helper.
void item(CString& html, const QByteArray& value, const char* label, const char* defaultText = "")
{
    toHtmlOneLineItem(html, QString::fromUtf8(value), QString::fromLatin1(label), QString::fromLatin1(defaultText));
}

void br(CString& html)
{
    toHtmlNewLine(html);
}

// Decodes a UTF-8 field and escapes it for HTML. It is used for values pasted straight into markup
// here, rather than passed through item().
QString text(const QByteArray& value)
{
    return QString::fromUtf8(value).toHtmlEscaped();
}

// Gives fixed English text for the flags that are reported whatever their value, such as the WITB
// and review lines.
QString yesNo(bool flag)
{
    return flag ? QStringLiteral("Yes") : QStringLiteral("No");
}

// "Tax Year: (2023) (2024) " between "<h4>" and "</h4>", then a break.
void yearGroups(CString& html, const QList<QByteArray>& years)
{
    html += QStringLiteral("<h4>Tax Year: ");
    for (const QByteArray& y : years)
        html += QStringLiteral("(%1) ").arg(text(y));
    html += QStringLiteral("</h4>");
    br(html);
}

// One carry-over list: heading with the row count, its tags, its rows.
void carryList(CString& html, const QList<QList<QByteArray>>& rows, const char* heading, const char* open,
               const char* close, std::initializer_list<const char*> labels)
{
    // An empty list writes nothing at all, not even its heading or leading break, so a missing
    // carry-over leaves no trace in the report.
    if (rows.isEmpty())
        return;
    br(html);
    // The heading carries a %1 that becomes the row count. For example, three non-capital loss
    // rows give "Total records: 3 - Non-Capital Loss".
    html += QString::fromLatin1(heading).arg(rows.size());
    html += QLatin1String(open);
    for (const auto& row : rows) {
        int i = 0;
        // Labels and cells pair up by position. A short row gets empty values for its missing
        // cells, and cells past the last label are not shown. For example, row {"2021", "500"}
        // with four labels writes 2021, 500, then two empty values.
        for (const char* label : labels) {
            item(html, i < row.size() ? row[i] : QByteArray(), label);
            ++i;
        }
        br(html);
    }
    html += QLatin1String(close);
}

// Turns each (tax year, amount) pair into a two-cell row, so the pair lists can go through
// carryList with two labels.
QList<QList<QByteArray>> pairRows(const QList<QPair<QByteArray, QByteArray>>& pairs)
{
    QList<QList<QByteArray>> rows;
    for (const auto& p : pairs)
        rows << QList<QByteArray>{p.first, p.second};
    return rows;
}

} // namespace

// Rebuilds the whole report in html. The assignment below discards anything the caller left in it.
// Sections follow a fixed order: summary, RRSP history and FHSA, HBP/LLP/RRSP limits, account
// flags, client information, refund set-off, re-assessment, carry-overs, then slips. sin and time
// are HTML-escaped before they go into the title. The return value is 0 on every path.
int TDDTaxDataOnePerson::ToHtml(CString& html, const QString& sin, const QString& time) const
{
    html = QStringLiteral("<body>\n");
    html += QStringLiteral("<h3>SIN: %1, update time: %2</h3>").arg(sin.toHtmlEscaped(), time.toHtmlEscaped());
    br(html);
    html += QStringLiteral("<h3>Summary</h3>");
    // The summary fields are passed to item() with no emptiness check here. Only the instalment
    // amount is given "0.0" as its default text.
    item(html, disabilityCode, "Client may be able to claim disability tax credit");
    item(html, instalmentAmount, "Instalment", "0.0");
    item(html, accessCode, "Access Code");
    item(html, canadaTrainingCreditLimitAmount, "Canada Training Credit Limit");
    item(html, eiElectionIndicator, "EI Election on self-employment");

    // The unfiled-years block appears only when the list has entries. Each year is escaped and
    // followed by one space.
    if (!unfiledYears.isEmpty()) {
        br(html);
        html += QStringLiteral("<font>Unfiled Return(s) for the Following Tax Year(s):</font><br>\n<font>");
        for (const QByteArray& y : unfiledYears)
            html += text(y) + QLatin1Char(' ');
        html += QStringLiteral("</font>");
        br(html);
    }

    if (!rrspHistory.isEmpty()) {
        br(html);
        html += QStringLiteral("<h4>RRSP History, RRSP Limit, HBP/LLP:</h4>\n");
        static const char* const labels[RrspRowTexts] = {
            "Tax Year", "Undeducted Contribution Amount", "Current Year Contribution Amount",
            "Total Contribution Amount", "Repayment to HBP/LLP Amount", "Contribution Deducted Amount",
            "Total Unclaimed Contribution Amount"};
        // Rows that IsZeroRrspRow reports are skipped entirely, labels included. Every other row
        // writes RrspRowTexts labelled cells, using empty text for cells the row lacks, and then a
        // break.
        for (const TextRow& row : rrspHistory) {
            if (IsZeroRrspRow(row))
                continue;
            for (int i = 0; i < RrspRowTexts; ++i)
                item(html, i < row.size() ? row[i] : QByteArray(), labels[i]);
            br(html);
        }
        br(html);
    }

    // fhsaPresent gates the whole FHSA block. fhsaTexts and labels are read by the same index, so
    // the label order must match the order in which fhsaTexts is filled.
    if (fhsaPresent) {
        br(html);
        html += QStringLiteral("<h4>FHSA Plan:</h4>\n");
        static const char* const labels[FhsaCount] = {
            "FHSA Variable 'B' Prior Year Amount",
            "FHSA Prior Year Transfer from RRSP Amount",
            "FHSA Prior Year Designated to RRSP/RRIF Amount",
            "FHSA Annual Limit Amount",
            "FHSA Prior Year Deduction Amount",
            "FHSA Unused Contribution Amount Available to Deduct in Future Years",
            "FHSA Carry Forward Amount for Current Year",
            "FHSA Carry Forward Amount for Prior Year",
            "FHSA Variable 'F' Prior Year Amount",
            "FHSA Variable 'H' Prior Year Amount",
            "Total Contribution Made to FHSA in Prior Year",
            "Contribution to FHSA in Prior Year before First Withdraw"};
        for (int i = 0; i < FhsaCount; ++i)
            item(html, fhsaTexts[i], labels[i]);
        br(html);
    }

    // Writes one line per (tax year, amount) pair under the given label, with an empty default.
    // For example, ("2022", "1000") gives "tax year: 2022, required amount: 1000".
    const auto repayments = [&html](const QList<TextPair>& pairs, const char* label) {
        for (const TextPair& p : pairs)
            toHtmlOneLineItem(html,
                              QStringLiteral("tax year: %1, required amount: %2")
                                  .arg(QString::fromUtf8(p.first), QString::fromUtf8(p.second)),
                              QString::fromLatin1(label), QString());
    };
    // The breaks around each of the HBP, LLP and RRSP blocks depend only on that block's update
    // date being non-empty. The items in between are passed to item() either way.
    if (!hbpUpdateDate.isEmpty())
        br(html);
    item(html, hbpUpdateDate, "HBP Update Time");
    item(html, hbpRepayableBalance, "HBP Repayable Balance");
    item(html, hbpRepaymentToDate, "HBP Repayment up-to-date", "0.0");
    item(html, hbpRemainingRepayment, "HBP Required Repayment Remaining", "0.0");
    repayments(hbpRepayments, "HBP Required Repayment");
    if (!hbpUpdateDate.isEmpty())
        br(html);

    if (!llpUpdateDate.isEmpty())
        br(html);
    item(html, llpUpdateDate, "LLP Update Time");
    item(html, llpRepayableBalance, "LLP Outstanding Balance", "0.0");
    item(html, llpRepaymentToDate, "LLP Repayment up-to-date", "0.0");
    item(html, llpRemainingRepayment, "LLP Remaining Balance", "0.0");
    repayments(llpRepayments, "LLP Required Repayment");
    if (!llpUpdateDate.isEmpty())
        br(html);

    if (!rrspUpdateDate.isEmpty())
        br(html);
    item(html, rrspUpdateDate, "RRSP Update Time");
    item(html, rrspDeductionLimitAmount, "RRSP Deduction Limit");
    item(html, rrspUnusedContributionAmount, "RRSP Unused Amount");
    // The RRSP block closes with two breaks before the flag list, where HBP and LLP close with
    // one.
    if (!rrspUpdateDate.isEmpty()) {
        br(html);
        br(html);
    }

    html += QStringLiteral("<ul>");
    // Appends the line and a break only when flag is true. Electronic correspondence uses a
    // non-empty indicator as its flag and shows the escaped value.
    const auto flagLine = [&html](bool flag, const QString& line) {
        if (flag) {
            html += line;
            br(html);
        }
    };
    flagLine(uncashedCheque, QStringLiteral("<li>- has uncashed cheque(s)"));
    flagLine(gstHstReturnOutstanding,
             QStringLiteral("<li>- All future refunds will be held until all outstanding returns have been filed."
                            "This may include, but is not limited to, any outstanding GST/HST returns. For "
                            "information on how to file your business GST/HST returns, visit "
                            "https://www.canada.ca/en/revenue-agency/services/tax/businesses/topics/gst-hst-businesses/"
                            "complete-file-return.html."));
    flagLine(manageOnlineMail, QStringLiteral("<li>- Manage Online Mail Elected"));
    flagLine(returnedMail, QStringLiteral("<li>- Return Mail Elected"));
    flagLine(foreignPropertyDeclared, QStringLiteral("<li>- Foreign Property Declared"));
    flagLine(!electronicCorrespondence.isEmpty(),
             QStringLiteral("<li>- Electronic Correspondence Preference Indicator = ") + text(electronicCorrespondence));
    html += QStringLiteral("</ul></h3>");
    br(html);

    // The lines below appear only when their flag or code is set. The WITB and review lines are
    // always written, with Yes or No.
    html += QStringLiteral("<h3>Client Information</h3><br><h4>");
    if (nonResidentAccount)
        html += QStringLiteral("- Part XIII Non-Resident account is linked to this client.<br>");
    if (bankrupt)
        html += QStringLiteral("- Maybe bankrupt.<br>");
    if (currentYearReturnFiled)
        html += QStringLiteral("- Current year return filed.<br>");
    if (onlineServiceRegistration)
        html += QStringLiteral("- Client has full My Account access.<br>");
    if (!registrationCode.isEmpty())
        html += QStringLiteral("- My Account access level = ") + text(registrationCode) + QStringLiteral("<br>");
    if (cebDebtOwing)
        html += QStringLiteral("- Client has Canada Emergency Benefits (CEB) debt owing.<br>");
    html += QStringLiteral("- Receive WITB benefit: %1<br>").arg(yesNo(canadaWorkersBenefit));
    html += QStringLiteral("- CRA may review tax return: %1<br>").arg(yesNo(refundExamination));
    item(html, emigrationDate, "Emigrate date");
    item(html, immigrationDate, "Immigrate date");
    item(html, clientDisabilityCode, "Disability Eligible code");
    br(html);
    html += QStringLiteral("</h4>");

    // The set-off notice is written when either the set-off list or the single set-off code has
    // content. The code's own item line follows in every case.
    if (!refundSetOffs.isEmpty() || !refundSetOffCode.isEmpty())
        html += QStringLiteral("<b>Client may have an outstanding debt with another federal, provincial,             "
                               "or territorial government program. For more information about this debt, see "
                               "Refund set-off</b><br>\n");
    item(html, refundSetOffCode, "Refund Set-off");
    if (!refundSetOffs.isEmpty()) {
        html += QStringLiteral("<h3>Total records: %1 - Refund Set-off Codes</h3><br>\n").arg(refundSetOffs.size());
        for (const SetOff& row : refundSetOffs) {
            // The program line is written only for a non-empty id. The code and amount line
            // follows every time, with the phone added only when one is given.
            if (!row.id.isEmpty())
                html += QStringLiteral("Refund Setoff Program :(%1)<br>").arg(text(row.id));
            if (!row.phone.isEmpty()) {
                QString phone = QString::fromUtf8(row.phone);
                // Every " Ext" is cut from the phone before escaping. For example, "1234 Ext 5"
                // becomes "1234 5".
                phone.remove(QStringLiteral(" Ext"));
                html += QStringLiteral("Code:(%1)  Amount:($%2) Phone:(%3)<br><br>")
                            .arg(text(row.code), text(row.amount), phone.toHtmlEscaped());
            } else {
                html += QStringLiteral("Code:(%1)  Amount:($%2)<br><br>").arg(text(row.code), text(row.amount));
            }
        }
        br(html);
    }
    br(html);

    html += QStringLiteral("<h3>Re-Assessment</h3>\n");
    // The in-progress flag is always reported. The year groups and the dated list follow only when
    // they have entries, each headed by its count.
    toHtmlOneLineItem(html, yesNo(reassessmentInProgress), QStringLiteral("Re-assessment in progress"), QString());
    if (!reassessmentYears.isEmpty()) {
        html += QStringLiteral("Total records: %1 - Re-Assessment In Progress<br>\n").arg(reassessmentYears.size());
        yearGroups(html, reassessmentYears);
    }
    if (!reassessments.isEmpty()) {
        br(html);
        html += QStringLiteral("Total records: %1 - Re-Assessment<br>\n").arg(reassessments.size());
        // Each pair is read as the tax year first and the reassessment date second, written as two
        // items and a break.
        for (const TextPair& r : reassessments) {
            item(html, r.first, "Tax Year");
            item(html, r.second, "ReAssessment Date");
            br(html);
        }
        html += QStringLiteral("<br>");
    }
    if (!clientUnfiledYears.isEmpty()) {
        br(html);
        html += QStringLiteral("<h3>Total records: %1 - Unfiled Returns</h3><br>\n").arg(clientUnfiledYears.size());
        yearGroups(html, clientUnfiledYears);
    }

    br(html);
    // Six carry-over lists follow in a fixed order, and carryList skips any empty one. The tuition
    // and business loss lists are pairs, converted to two-cell rows first.
    html += QStringLiteral("<h3>CarryOver Amounts</h3><br>");
    carryList(html, nonCapitalLosses, "<h4>Total records: %1 - Non-Capital Loss</h4>\n", "<p>", "</p>",
              {"Tax Year", "Current Year Non-Capital Loss Amount", "Prior Year Non-Capital Loss Amount",
               "Subsequent Year Non-Capital Loss Amount"});
    carryList(html, capitalGainLosses, "<h4>Total records: %1 - Capital Gain Loss</h4>\n", "<p>", "</p>",
              {"Tax Year", " Inclusion Rate %", " Taxable Capital Gain Amount (12700)", "Unapplied Net Loss Amount",
               "Prior Year Net Loss Amount", "Subsequent Year Net Loss Amount"});
    carryList(html, capitalGainDeductions, "<h4>Total records: %1 - Capital Gain Deduction</h4>\n", "<p>", "</p>",
              {"Tax Year", "Capital Gain Deduction (25400)", "Net Capital Gain Loss (10700)",
               "Net Farm Property Disposition", "Net Small Business Share Disposition (10699)"});
    carryList(html, pairRows(federalTuition),
              "<h4>Total records: %1 - Federal Tuition Education Textbook Amounts</h4>\n", "<font>", "</font>",
              {"Tax Year", "Carryforward Available Amount"});
    carryList(html, pairRows(provincialTuition),
              "<h4>Total records: %1 - Provincial Tuition Education Textbook Amounts</h4>\n",
              "<font color=\"#000000\">", "</font>", {"Tax Year", "Carryforward Available Amount"});
    carryList(html, pairRows(businessInvestmentLosses),
              "<h4>Total records: %1 - Business Investment Loss Amounts</h4>\n", "<font color=\"#000000\">",
              "</font>", {"Tax Year", "Loss Amount"});
    html += QStringLiteral("<br>");
    br(html);

    // slips must hold slipCount entries, each non-null, because slips[n - 1] is used directly. n
    // counts from 1, so the first slip's header shows 1. Each slip writes its header, its kind's
    // own lines, its labelled boxes and a break, in that order.
    if (slipCount > 0) {
        html += QStringLiteral("<h3>Tax Slips, number of slips = %1</h3><br>\n").arg(slipCount);
        for (int n = 1; n <= slipCount; ++n) {
            TaxSlip* slip = slips[n - 1];
            slip->HeaderToHtml(html, n);
            slip->SlipItemsToHtml(html, n);
            slip->BoxesToHtml(html);
            br(html);
        }
    }
    // The remark is reported whether or not any slips were written.
    if (!slipRemark.isEmpty())
        html += QStringLiteral("<h3>Tax Slips, remarked as %1</h3><br>\n").arg(text(slipRemark));
    html += QStringLiteral("</body>\n");
    return 0;
}
