/*
 * Runs every validation suite in one process while one QCoreApplication and one ScriptedPrompter
 * stay alive. All provinces first get the entry-less library. The exit status is 1 when the summed
 * failure counts are nonzero, otherwise 0.
 */
#include "ScriptedPrompter.h"
#include "ValidationTestEnv.h"

#include <QCoreApplication>

int runFrameworkTests(int argc, char** argv);
int runIdentityRuleTests(int argc, char** argv);
int runPensionRuleTests(int argc, char** argv);
int runInvestmentRuleTests(int argc, char** argv);
int runBusinessRuleTests(int argc, char** argv);
int runCoupleCheckTests(int argc, char** argv);
int runFormCheckTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ScriptedPrompter prompter;
    ValTest::useNoProvincialLibraries();
    int failed = 0;
    for (auto run : {runFrameworkTests, runIdentityRuleTests, runPensionRuleTests, runInvestmentRuleTests,
                     runBusinessRuleTests, runCoupleCheckTests, runFormCheckTests})
        failed += run(argc, argv);
    return failed == 0 ? 0 : 1;
}
