#pragma once

#include <QList>
#include <QMetaType>
#include <QStringList>

#include <functional>

class FamilyTaxData;
class ReturnFixtureBuilder;
struct ValidationMsgStruct;

// Shared set-up of the validation tests: households built row by row with
// the fixture builder, no provincial library unless a test asks for the
// recording one, and the groups a validation produces.
namespace ValTest {

using Build = std::function<void(ReturnFixtureBuilder&)>;

constexpr int Efile = 1;
constexpr int Netfile = 2;

QString libPath(const QString& base);
// Every province loads the library without an entry point: no manager.
void useNoProvincialLibraries();
// The province loads the recording library (its managers add
// "message from <p>" to the return group and "couple <p>/<q>" to the couple's).
void useRecordingLibrary(int province);
// Empty user settings, debug mode off.
void resetSettings();

// A household: the taxpayer "Ann Lee" in the province, then the row's build.
FamilyTaxData* build(const Build& b, int province = 9);

QStringList messagesOfKind(const QList<ValidationMsgStruct*>& list, int kind);
// The return-wide group of self (or the spouse) after a validation.
QStringList returnGroup(FamilyTaxData& h, int edition, bool spouse = false);
// The couple group of the validated person.
QStringList coupleGroup(FamilyTaxData& h, bool spouse = false);

// The data columns of a rule table and the check of one row: the return
// group of the row's household must hold exactly the expected texts.
void ruleColumns();
// One row: the household's build, the texts the group must hold, the edition.
void row(const char* name, const Build& build, const QStringList& expected, int edition = Netfile);
void checkRuleRow();
void checkCoupleRow();

} // namespace ValTest

Q_DECLARE_METATYPE(ValTest::Build)
