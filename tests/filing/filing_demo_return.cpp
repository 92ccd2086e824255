// Writes the filing tests' return (Ann Lee, T4 box 14 of 50,000) to the file
// named on the command line, to open in the program for screenshots of the
// filing dialogs (not a test).
#include <QApplication>
#include <QDate>

#include <cstdio>
#include <memory>

#include "../efile/EfileFixture.h"
#include "TaxData_T183New.h"

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: filing_demo_return FILE\n");
        return 2;
    }
    Household h = makeEfileReturn(9,
                                  [](ReturnFixtureBuilder& b) {
                                      b.slip(1).amount(14, 50000).amount(22, 7200);
                                      b.form(96).text(TaxData_T183New::DCN, QStringLiteral("D0000777"));
                                  },
                                  true);
    h->CalculateReturns();
    return h->SaveReturnFile(QString::fromLocal8Bit(argv[1]), 1) == 0 ? 0 : 1;
}
