/*
 * Points the provincial tax manager at test libraries, resets the return settings, builds
 * households through the fixture builder, runs a validation and turns its groups into plain text
 * lists, and supplies the data-driven table columns and per-row checks. A rule table calls
 * ruleColumns() in its _data slot and row() once per case, then calls checkRuleRow() or
 * checkCoupleRow() in the test slot. Those three steps share the column names build, edition and
 * expected, so they must agree on names, types and order. The Build functor travels through the
 * QTest data table because the header declares it as a metatype.
 */
#include "ValidationTestEnv.h"

#include "ReturnFixtureBuilder.h"

#include <CMultiProvsTaxMgr.h>
#include <CReturnSettings.h>
#include <FamilyTaxData.h>
#include <IndividualTaxData.h>
#include <validation/ValidationMsgStruct.h>

#include <QCoreApplication>
#include <QtTest>

#include <memory>

namespace ValTest {

QString libPath(const QString& base)
{
    // The environment variable wins when it is set. When it is unset or empty, the test binary's
    // own directory is used.
    QString dir = qEnvironmentVariable("QUILLORA_BIN_DIR");
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath();
    // Example: base "ProvNoEntry" with directory D gives D/libProvNoEntry.so.
    return dir + QStringLiteral("/lib") + base + QStringLiteral(".so");
}

void useNoProvincialLibraries()
{
    // Provinces 1 to 13 each get the same override, so no province's manager comes from its normal
    // library during the run.
    for (int p = 1; p <= 13; ++p)
        CMultiProvsTaxMgr::SetLibFileNameOverride(p, libPath(QStringLiteral("ProvNoEntry")));
}

void useRecordingLibrary(int province)
{
    CMultiProvsTaxMgr::SetLibFileNameOverride(province, libPath(QStringLiteral("ProvRecording")));
    // The province number is also published as an application-wide property, where the recording
    // library can read it. The override alone does not carry it.
    qApp->setProperty("provrec.nextProvince", province);
}

void resetSettings()
{
    CReturnSettings::clearValues();
    CReturnSettings::setDebugMode(false);
}

FamilyTaxData* build(const Build& b, int province)
{
    ReturnFixtureBuilder builder(province);
    builder.name(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // A null Build leaves only the default name. The clean rows and every build(nullptr) call rely
    // on this.
    if (b)
        b(builder);
    // The caller owns the returned household. Every check here wraps it in unique_ptr.
    return builder.build();
}

QStringList messagesOfKind(const QList<ValidationMsgStruct*>& list, int kind)
{
    QStringList texts;
    // Records of other kinds are skipped. When several records match, their texts are joined in
    // list order.
    for (const ValidationMsgStruct* record : list)
        if (record->kind == kind)
            texts += record->messages;
    return texts;
}

QStringList returnGroup(FamilyTaxData& h, int edition, bool spouse)
{
    QList<ValidationMsgStruct*> results;
    CString name;
    // The edition is narrowed to unsigned char. The last argument false asks for no couple group,
    // so only the person's own groups land in results.
    h.ValidatePerson(static_cast<unsigned char>(edition), results, name, spouse, false);
    const QStringList texts = messagesOfKind(results, ValidationMsgStruct::KindReturn);
    // The texts are copied out before the records are freed, so nothing returned points into the
    // freed list.
    ValidationMsgStruct::FreeList(results);
    return texts;
}

QStringList coupleGroup(FamilyTaxData& h, bool spouse)
{
    QStringList texts;
    // The couple check always runs at the Netfile edition. The spouse flag picks whose side is
    // validated, and checks 2 and 7 of the couple tests change with it.
    h.CrossCheckSpouses(Netfile, texts, spouse);
    return texts;
}

void ruleColumns()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("expected");
}

void row(const char* name, const Build& build, const QStringList& expected, int edition)
{
    // The values must be streamed in the column order set by ruleColumns(): build, then edition,
    // then expected.
    QTest::newRow(name) << build << edition << expected;
}

void checkRuleRow()
{
    QFETCH(Build, build);
    QFETCH(int, edition);
    QFETCH(QStringList, expected);
    // Province 9, the default of build(), applies. The unique_ptr frees the household even when
    // QCOMPARE returns early from the slot.
    std::unique_ptr<FamilyTaxData> h(ValTest::build(build));
    QCOMPARE(returnGroup(*h, edition), expected);
}

void checkCoupleRow()
{
    QFETCH(Build, build);
    QFETCH(QStringList, expected);
    std::unique_ptr<FamilyTaxData> h(ValTest::build(build));
    QCOMPARE(coupleGroup(*h), expected);
}

} // namespace ValTest
