// The forms' and slips' own checks: T1 identity and address, T4, T4A, T5,
// T3, Schedule 3, Schedule 8, T2125 and T776.

#include "ReturnFixtureBuilder.h"
#include "ValidationTestEnv.h"

#include <CFieldForm.h>
#include <FamilyTaxData.h>
#include <FormTypes.h>
#include <IndividualTaxData.h>
#include <TaxData_Sch3.h>
#include <TaxData_Sch8_14.h>
#include <TaxData_Slip_T3.h>
#include <TaxData_Slip_T4.h>
#include <TaxData_Slip_T4A.h>
#include <TaxData_Slip_T5.h>
#include <TaxData_T1New.h>
#include <TaxData_T2125_New.h>
#include <TaxData_T776New.h>
#include <validation/ValidationMsgStruct.h>

#include <QtTest>

#include <functional>
#include <memory>

using namespace ValTest;
using L = TaxData_T1New;
using Setup = std::function<void(CTaxData_Form&)>;
// Lets Setup serve as a QTest data column. Each row's Setup fills a freshly created form or slip
// before that object's own Validate runs.
Q_DECLARE_METATYPE(Setup)

namespace {

// Fills every field that the empty-T1 row reports as missing. Rows built with t1With() therefore
// start from a T1 with no findings and show only the message their change causes.
void completeT1(CTaxData_Form& f)
{
    f.SetText(L::FIRST_NAME, QStringLiteral("Ann"));
    f.SetText(L::LAST_NAME, QStringLiteral("Lee"));
    // The rows expect this SIN to pass the check. The spouse row below reuses it with spaces and
    // is still caught as the same number.
    f.SetText(L::SIN, QStringLiteral("046454286"));
    f.SetDate(L::BIRTH_DATE, QDate(1980, 5, 5));
    f.SetText(L::MAIL_STREET, QStringLiteral("1 Main Street"));
    f.SetText(L::MAIL_CITY, QStringLiteral("Ottawa"));
    // The postal code is matched against this province. The other-province row changes only the
    // code to show that match.
    f.SetInt(L::MAIL_PROVINCE, 9);
    f.SetText(L::MAIL_POSTCODE, QStringLiteral("K1A 0B1"));
}

// Applies the complete T1 first and the row's change after it, so the change overrides whichever
// field it touches.
Setup t1With(const Setup& more)
{
    return [=](CTaxData_Form& f) {
        completeT1(f);
        more(f);
    };
}

// Sets a name-like field and a fiscal end that the complete rows expect to pass. T2125 and T776
// each pass their own field ids.
void statement(CTaxData_Form& f, int nameId, int endId)
{
    f.SetText(nameId, QStringLiteral("Lee Consulting"));
    f.SetDate(endId, QDate(2025, 12, 31));
}

// The values must be streamed in the column order declared in checks_data(): kind, type, setup,
// expected.
void addRow(const char* name, int kind, int type, const Setup& setup, const QStringList& expected)
{
    QTest::newRow(name) << kind << type << setup << expected;
}

// The kind picks the factory in checks(): Slip goes to CreateSlip, and any other value goes to
// CreateForm.
constexpr int Form = CTaxData_Form::KindForm;
constexpr int Slip = CTaxData_Form::KindSlip;

} // namespace

class TestFormChecks : public QObject
{
    Q_OBJECT
private slots:
    void checks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("expected");

        // T1 page 1
        addRow("T1 complete", Form, FORM_T1, completeT1, {});
        // An untouched T1 reports each missing page-1 field. QCOMPARE compares whole lists, so the
        // order given here is part of the rule.
        addRow(
            "T1 empty", Form, FORM_T1, [](CTaxData_Form&) {},
            {"Enter your first name on page 1 of the T1.", "Enter your last name on page 1 of the T1.",
             "Enter your social insurance number on page 1 of the T1.",
             "Enter your date of birth on page 1 of the T1.",
             "Enter the street address, PO box or rural route of your mailing address on page 1 of the T1.",
             "Enter the city of your mailing address on page 1 of the T1.",
             "Select the province or territory of your mailing address on page 1 of the T1.",
             "Enter the postal code of your mailing address on page 1 of the T1."});
        // Only the SIN is replaced, so the check-digit failure is the single finding.
        addRow("T1 SIN failing the check", Form, FORM_T1,
               t1With([](CTaxData_Form& f) { f.SetText(L::SIN, QStringLiteral("123456789")); }),
               {"The social insurance number on page 1 of the T1 is not valid."});
        // A birth date after the end of the tax year is rejected.
        addRow("T1 born after the year", Form, FORM_T1,
               t1With([](CTaxData_Form& f) { f.SetDate(L::BIRTH_DATE, QDate(2026, 1, 2)); }),
               {"The date of birth on page 1 of the T1 is after the end of 2025."});
        // A death date earlier than the birth date set by completeT1() fires the combined
        // death-date message.
        addRow(
            "T1 died before birth", Form, FORM_T1,
            t1With([](CTaxData_Form& f) { f.SetDate(L::DEATH_DATE, QDate(1970, 1, 2)); }),
            {"The date of death on page 1 of the T1 must be in 2025 or earlier, and not before the date of "
             "birth."});
        // Clearing the street is accepted when a PO box is given instead.
        addRow("T1 PO box instead of street", Form, FORM_T1, t1With([](CTaxData_Form& f) {
                   f.SetText(L::MAIL_STREET, QString());
                   f.SetText(L::MAIL_PO_BOX, QStringLiteral("123"));
               }),
               {});
        // The entered code is quoted back in the message. Five characters without the space fail
        // the format check.
        addRow("T1 malformed postal code", Form, FORM_T1,
               t1With([](CTaxData_Form& f) { f.SetText(L::MAIL_POSTCODE, QStringLiteral("K1A0B")); }),
               {"The postal code of your mailing address (K1A0B) is not a valid Canadian postal code, for "
                "example "
                "K1A 0B1."});
        // A well-formed code whose prefix belongs elsewhere fails the province match rather than
        // the format. The expected text names the province of MAIL_PROVINCE 9.
        addRow("T1 postal code of another province", Form, FORM_T1,
               t1With([](CTaxData_Form& f) { f.SetText(L::MAIL_POSTCODE, QStringLiteral("V6B 1A1")); }),
               {"The postal code of your mailing address (V6B 1A1) does not belong to Ontario."});
        // With FOREIGN_ADDRESS set and no province, a non-Canadian postal code raises no postal
        // finding. Only the missing country is reported.
        addRow("T1 foreign address without country", Form, FORM_T1, t1With([](CTaxData_Form& f) {
                   f.SetInt(L::FOREIGN_ADDRESS, 1);
                   f.SetInt(L::MAIL_PROVINCE, 0);
                   f.SetText(L::MAIL_POSTCODE, QStringLiteral("90210"));
               }),
               {"Enter the country of your mailing address outside Canada on page 1 of the T1."});
        // With marital status 1, the spouse SIN is checked and the failing number is reported.
        addRow("T1 spouse SIN failing the check", Form, FORM_T1, t1With([](CTaxData_Form& f) {
                   f.SetInt(L::MARITAL_STATUS, 1);
                   f.SetText(L::SPOUSE_SIN, QStringLiteral("123456789"));
               }),
               {"The social insurance number of your spouse or common-law partner on page 1 of the T1 is not "
                "valid."});
        // Spaces in the spouse SIN do not hide that it equals the taxpayer's own SIN.
        addRow("T1 spouse SIN is one's own", Form, FORM_T1, t1With([](CTaxData_Form& f) {
                   f.SetInt(L::MARITAL_STATUS, 0);
                   f.SetText(L::SPOUSE_SIN, QStringLiteral("046 454 286"));
               }),
               {"The social insurance number of your spouse or common-law partner cannot be your own."});

        // T4
        using T4 = TaxData_Slip_T4;
        // Wraps a row's change around a T4 that has the payer name (the only finding of an empty
        // T4) and a box 14 amount.
        auto t4 = [](const Setup& more) {
            return Setup([=](CTaxData_Form& f) {
                f.SetText(T4::PAYER_NAME, QStringLiteral("Acme"));
                f.SetAmount(T4::BOX_14, 50000);
                more(f);
            });
        };
        addRow("T4 complete", Slip, SLIP_T4, t4([](CTaxData_Form& f) { f.SetAmount(T4::BOX_16, 2000); }), {});
        // An empty T4's only finding is the employer's name. Missing amounts are not reported.
        addRow("T4 without employer", Slip, SLIP_T4, [](CTaxData_Form&) {},
               {"Enter the employer's name on the T4 slip."});
        // Negative amounts are checked to the cent: -1 and -0.01 fire, while -0.005 in box 44 does
        // not.
        addRow("T4 negative boxes", Slip, SLIP_T4, t4([](CTaxData_Form& f) {
                   f.SetAmount(T4::BOX_16A, -1);
                   f.SetAmount(T4::BOX_22, -0.01);
                   f.SetAmount(T4::BOX_44, -0.005);
               }),
               {"Box 16A of the T4 slip cannot be negative.", "Box 22 of the T4 slip cannot be negative."});
        // CPP in box 16 together with QPP in box 17A on one slip fires the either-or message.
        addRow("T4 CPP and QPP", Slip, SLIP_T4, t4([](CTaxData_Form& f) {
                   f.SetAmount(T4::BOX_16, 100);
                   f.SetAmount(T4::BOX_17A, 100);
               }),
               {"A T4 slip shows CPP contributions (boxes 16 and 16A) or QPP contributions (boxes 17 and "
                "17A), not "
                "both."});
        // Box 17 is accepted only with the box 10 value used by the Quebec row, 11. Value 9 fires.
        addRow("T4 QPP outside Quebec", Slip, SLIP_T4, t4([](CTaxData_Form& f) {
                   f.SetInt(T4::BOX_10, 9);
                   f.SetAmount(T4::BOX_17, 100);
               }),
               {"QPP contributions (box 17) are entered on a T4 slip whose province of employment (box 10) "
                "is not "
                "Quebec."});
        addRow("T4 QPP in Quebec", Slip, SLIP_T4, t4([](CTaxData_Form& f) {
                   f.SetInt(T4::BOX_10, 11);
                   f.SetAmount(T4::BOX_17, 100);
               }),
               {});
        // Each exemption flag is checked against its own box. That gives one message per box, CPP
        // before EI.
        addRow("T4 exempt boxes with amounts", Slip, SLIP_T4, t4([](CTaxData_Form& f) {
                   f.SetAmount(T4::BOX_16, 100);
                   f.SetInt(T4::FLAG_CPP_EXEMPT, 1);
                   f.SetAmount(T4::BOX_18, 100);
                   f.SetInt(T4::FLAG_EI_EXEMPT, 1);
               }),
               {"CPP contributions (box 16) are entered on a T4 slip marked exempt from CPP/QPP (box 28).",
                "EI premiums (box 18) are entered on a T4 slip marked exempt from EI (box 28)."});

        // T4A, T5, T3
        using T4A = TaxData_Slip_T4A;
        // With no payer name, the T4A reports the name first and the negative box 105 second.
        addRow("T4A negative scholarship", Slip, SLIP_T4A,
               [](CTaxData_Form& f) { f.SetAmount(T4A::BOX_105, -50); },
               {"Enter the payer's name on the T4A slip.", "Box 105 of the T4A slip cannot be negative."});
        using T5 = TaxData_Slip_T5;
        // Sets only the payer name, so each T5 row's boxes come from its change alone.
        auto t5 = [](const Setup& more) {
            return Setup([=](CTaxData_Form& f) {
                f.SetText(T5::PAYER_NAME, QStringLiteral("Bank"));
                more(f);
            });
        };
        // Box 24 and box 25 together with a 100 share form the consistent case, and nothing fires.
        addRow("T5 complete", Slip, SLIP_T5, t5([](CTaxData_Form& f) {
                   f.SetAmount(T5::BOX_24, 100);
                   f.SetAmount(T5::BOX_25, 138);
                   f.SetAmount(T5::SHARE_PERCENT, 100);
               }),
               {});
        // The share must lie in 0 to 100, so 150 fires.
        addRow("T5 share above 100", Slip, SLIP_T5,
               t5([](CTaxData_Form& f) { f.SetAmount(T5::SHARE_PERCENT, 150); }),
               {"Your share of the T5 slip must be a percentage from 0 to 100."});
        // Box 11 without box 10, and box 16 without box 15, each give their own finding, with box
        // 11's first.
        addRow("T5 taxable without actual, tax without income", Slip, SLIP_T5, t5([](CTaxData_Form& f) {
                   f.SetAmount(T5::BOX_11, 115);
                   f.SetAmount(T5::BOX_16, 15);
               }),
               {"Enter the actual amount of dividends other than eligible dividends (box 10) of the taxable "
                "amount in "
                "box 11 of the T5 slip.",
                "Foreign income tax paid (box 16) needs the foreign income (box 15) on the T5 slip."});
        using T3 = TaxData_Slip_T3;
        // The T3 findings come in a fixed order: share, negative box, dividend pair, foreign tax.
        // A share of -1 fails the range from below.
        addRow("T3 problems", Slip, SLIP_T3,
               [](CTaxData_Form& f) {
                   f.SetText(T3::PAYER_NAME, QStringLiteral("Fund"));
                   f.SetAmount(T3::BOX_21, -10);
                   f.SetAmount(T3::BOX_50, 138);
                   f.SetAmount(T3::BOX_34, 5);
                   f.SetAmount(T3::SHARE_PERCENT, -1);
               },
               {"Your share of the T3 slip must be a percentage from 0 to 100.",
                "Box 21 of the T3 slip cannot be negative.",
                "Enter the actual amount of eligible dividends (box 49) of the taxable amount in box 50 of "
                "the T3 "
                "slip.",
                "Foreign non-business income tax paid (box 34) needs the foreign non-business income (box "
                "25) on the "
                "T3 slip."});

        // Schedules 3 and 8
        using S3 = TaxData_Sch3;
        // Schedule 3 keeps share lines as rows, and the cast to CFieldForm reaches them. AddRow's
        // result goes to GetRow to get the new row's values.
        addRow("Schedule 3 share line without description", Form, FORM_SCH3,
               [](CTaxData_Form& f) {
                   auto& form = dynamic_cast<CFieldForm&>(f);
                   // First share row: proceeds without a description fire the description finding.
                   form.GetRow(S3::EQUITY, form.AddRow(S3::EQUITY))->setAmount(S3::EQ_PROCEEDS, 1000);
                   // The second row is described but has a negative cost. It fires only the cost
                   // finding, not the description one.
                   FieldValues* described = form.GetRow(S3::EQUITY, form.AddRow(S3::EQUITY));
                   described->setText(S3::EQ_DESCRIPTION, QStringLiteral("100 XYZ"));
                   described->setAmount(S3::EQ_COST, -5);
                   f.SetAmount(S3::L_13199, -1);
               },
               {"Schedule 3: describe each share or fund unit disposed of (the description is missing on a "
                "line with "
                "an amount).",
                "Schedule 3: the adjusted cost base and the outlays and expenses of a share line cannot be "
                "negative.",
                "Schedule 3: the proceeds of disposition of real estate and depreciable property cannot be "
                "negative."});
        using S8 = TaxData_Sch8_14;
        // A month-4 election on its own passes.
        addRow("Schedule 8 election in April", Form, FORM_SCH8,
               [](CTaxData_Form& f) { f.SetAmount(S8::L_50372, 4); }, {});
        // 13 is above 12, and 2.5 is not a whole month, so each fires its range message. Having
        // both fields set then adds the either-or message last.
        addRow("Schedule 8 month 13 and a fraction", Form, FORM_SCH8,
               [](CTaxData_Form& f) {
                   f.SetAmount(S8::L_50372, 13);
                   f.SetAmount(S8::L_50374, 2.5);
               },
               {"Line 50372 of Schedule 8 is the month your election to stop contributing starts: enter a "
                "month from "
                "1 to 12.",
                "Line 50374 of Schedule 8 is the month your revocation starts: enter a month from 1 to 12.",
                "Schedule 8: enter either an election to stop contributing (line 50372) or a revocation "
                "(line 50374), "
                "not both."});

        // T2125 and T776
        using T2125 = TaxData_T2125_New;
        // A name, a fiscal end within the year and a six-digit industry code give no finding.
        addRow("T2125 complete", Form, FORM_T2125,
               [](CTaxData_Form& f) {
                   statement(f, T2125::BUSINESS_NAME, T2125::FISCAL_END);
                   f.SetText(T2125::INDUSTRY_CODE, QStringLiteral("541611"));
               },
               {});
        // An empty T2125 reports the name and the fiscal end. An empty industry code is not
        // reported.
        addRow("T2125 empty", Form, FORM_T2125, [](CTaxData_Form&) {},
               {"Enter the name of the business on form T2125.",
                "The fiscal period of form T2125 must end in 2025."});
        // The commission type uses the same field ids but names itself in the messages. A
        // non-digit in the code, a start after the end, 100.01 percent and -1 gross sales each
        // give one finding.
        addRow("T2125 commission form problems", Form, FORM_T2125_COMMISSION,
               [](CTaxData_Form& f) {
                   statement(f, T2125::BUSINESS_NAME, T2125::FISCAL_END);
                   f.SetDate(T2125::FISCAL_START, QDate(2026, 1, 1));
                   f.SetText(T2125::INDUSTRY_CODE, QStringLiteral("54161A"));
                   f.SetAmount(T2125::PARTNERSHIP_PERCENT, 100.01);
                   f.SetAmount(T2125::GROSS_SALES, -1);
               },
               {"The industry code on the commission form T2125 must have six digits.",
                "The fiscal period of the commission form T2125 starts after it ends.",
                "Your percentage of the partnership on the commission form T2125 must be from 0 to 100.",
                "Gross sales, commissions or fees on the commission form T2125 cannot be negative."});
        using T776 = TaxData_T776New;
        // T776 passes its ADDRESS field to statement() where T2125 passes its business name.
        addRow("T776 complete", Form, FORM_T776,
               [](CTaxData_Form& f) {
                   statement(f, T776::ADDRESS, T776::FISCAL_END);
                   f.SetAmount(T776::L_9936, 500);
               },
               {});
        // Without statement() the address is missing, and a fiscal end in the prior year fails the
        // year check.
        addRow("T776 problems", Form, FORM_T776,
               [](CTaxData_Form& f) {
                   f.SetDate(T776::FISCAL_END, QDate(2024, 12, 31));
                   f.SetAmount(T776::GROSS_INCOME, -1);
                   f.SetAmount(T776::L_9936, -500);
               },
               {"Enter the address of the rental property on form T776.",
                "The fiscal period of form T776 must end in 2025.",
                "Gross rental income on form T776 cannot be negative.",
                "Capital cost allowance (field 9936) on form T776 cannot be negative."});
    }
    // Creates a bare form or slip of the row's type, outside any return, and validates it alone.
    void checks()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(Setup, setup);
        QFETCH(QStringList, expected);
        std::unique_ptr<CTaxData_Form> form(kind == Slip ? IndividualTaxData::CreateSlip(type)
                                                         : IndividualTaxData::CreateForm(type));
        // A null object means the factory does not know the type. QVERIFY ends the row before
        // setup dereferences it.
        QVERIFY(form);
        setup(*form);
        QStringList messages;
        // Validation always runs at the Netfile edition. The messages are appended to the empty
        // list.
        const int result = form->Validate(Netfile, messages);
        QCOMPARE(messages, expected);
        // Validate's return must be nonzero exactly when the row expects messages.
        QCOMPARE(result != 0, !expected.isEmpty());
    }

    // Checks that a slip's own findings reach ValidatePerson as a kind-1 record tagged with the
    // slip's type.
    void slipGroupInTheReturn()
    {
        std::unique_ptr<FamilyTaxData> h(
            build([](ReturnFixtureBuilder& b) { b.slip(SLIP_T4).amount(TaxData_Slip_T4::BOX_14, 1000); }));
        QList<ValidationMsgStruct*> results;
        CString name;
        h->ValidatePerson(Netfile, results, name, false, false);
        const ValidationMsgStruct* slipGroup = nullptr;
        // When several kind-1 records exist, the last one is kept. With one slip there is exactly
        // one.
        for (const ValidationMsgStruct* r : results)
            if (r->kind == 1)
                slipGroup = r;
        QVERIFY(slipGroup);
        QCOMPARE(slipGroup->formType, int(SLIP_T4));
        QCOMPARE(slipGroup->messages,
                 QStringList{QStringLiteral("Enter the employer's name on the T4 slip.")});
        ValidationMsgStruct::FreeList(results);
    }
};

int runFormCheckTests(int argc, char** argv)
{
    TestFormChecks t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_form_checks.moc"
