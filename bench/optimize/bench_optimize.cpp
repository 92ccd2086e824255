// The couple optimisation: FamilyTaxData::OptimizeCoupleAmounts on a working
// copy of a pensioner couple with a T1032 (maximum split about 20,000) and
// about 3,000 of donations. Budget: 100 ms median.

#include "ReturnFixtureBuilder.h"

#include <DataShareAmtDlg.h>
#include <FamilyTaxData.h>
#include <FormTypes.h>
#include <TaxData_Sch9.h>
#include <TaxData_T1032_New.h>
#include <TaxData_T1New.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

// Runs the couple optimisation on a fresh copy of one calculated fixture, once per run, and prints
// the median, minimum and maximum time in milliseconds.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Test mode points QStandardPaths at test locations, so the benchmark leaves the user's own
    // settings and data directories alone.
    QStandardPaths::setTestModeEnabled(true);
    // A first argument sets the run count; toInt gives 0 for text that is not a number, which max
    // lifts to 1, so "abc" or "0" means one run, and no argument means 21.
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 21;

    using T1 = TaxData_T1New;
    using T1032 = TaxData_T1032_New;
    // The first person has a T4A, a T4AOAS, a T1032 in role 0 and 2,000 of donations; the spouse
    // has a T4, a T1032 in role 1 and 1,000 of donations; both birth dates put them over 65.
    std::unique_ptr<FamilyTaxData> real(ReturnFixtureBuilder(9)
                                            .name(QStringLiteral("Ann"), QStringLiteral("Lee"))
                                            .on(FORM_T1)
                                            .date(T1::BIRTH_DATE, QDate(1955, 3, 1))
                                            .integer(T1::MARITAL_STATUS, 0)
                                            .slip(SLIP_T4A)
                                            .amount(16, 40000)
                                            .slip(SLIP_T4AOAS)
                                            .amount(18, 8800)
                                            .form(FORM_T1032)
                                            .integer(T1032::ROLE, 0)
                                            .form(FORM_SCH9)
                                            .amount(TaxData_Sch9::CURRENT_DONATIONS, 2000)
                                            .spouse(9)
                                            .name(QStringLiteral("Bob"), QStringLiteral("Lee"))
                                            .on(FORM_T1)
                                            .date(T1::BIRTH_DATE, QDate(1957, 7, 1))
                                            .integer(T1::MARITAL_STATUS, 0)
                                            .slip(SLIP_T4)
                                            .amount(14, 18000)
                                            .form(FORM_T1032)
                                            .integer(T1032::ROLE, 1)
                                            .form(FORM_SCH9)
                                            .amount(TaxData_Sch9::CURRENT_DONATIONS, 1000)
                                            .build());
    // Calculating once here means every copy starts from the same calculated returns.
    real->CalculateReturns();
    // The donation amounts in the record match the two Schedule 9 amounts, 2,000 and 1,000; 1,500
    // of bank interest is added.
    DataShareAmtDlg record;
    record.fld_Donation_1 = 2000;
    record.fld_Donation_2 = 1000;
    record.fld_BankInterest_3 = 1500;

    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        // A new copy for each run, made before the timer starts, keeps one run's changes out of
        // the next and leaves the copying out of the measured time.
        FamilyTaxData copy;
        copy = *real;
        QElapsedTimer t;
        t.start();
        copy.OptimizeCoupleAmounts(record);
        // Nanoseconds over 1e6 gives milliseconds, e.g. 12,345,678 ns is printed as 12.3 ms.
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    // After sorting, index size/2 is the median: the 11th of 21 values (index 10); with an even
    // count it is the upper of the two middle ones.
    std::printf("OptimizeCoupleAmounts: median %.1f ms (min %.1f, max %.1f, %d runs)\n", ms[ms.size() / 2], ms.front(),
                ms.back(), runs);
    return 0;
}
