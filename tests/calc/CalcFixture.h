#pragma once

#include <CTaxData_Form.h>

#include <QDate>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariant>

class FamilyTaxData;
class IndividualTaxData;

// A form or slip that keeps every value by id and, for the watched ids,
// records each write as "tag:id" in a shared log.
class FakeForm : public CTaxData_Form
{
public:
    FakeForm(int kind, int type, const QString& tag) : CTaxData_Form(kind, quint16(type)), tag(tag) {}

    static QStringList log;
    static QSet<int> watched;

    QString tag;
    QHash<int, QVariant> values;
    int updates = 0;
    int recalcs = 0;

    bool HasField(int) const override { return true; }
    double GetAmount(int id) const override { return values.value(id).toDouble(); }
    bool SetAmount(int id, double v) override { return put(id, v); }
    int GetInt(int id) const override { return values.value(id).toInt(); }
    bool SetInt(int id, int v) override { return put(id, v); }
    QString GetText(int id) const override { return values.value(id).toString(); }
    bool SetText(int id, const QString& v) override { return put(id, v); }
    QDate GetDate(int id) const override { return values.value(id).toDate(); }
    bool SetDate(int id, const QDate& v) override { return put(id, v); }
    void CopyFrom(const CTaxData_Form* o) override { values = static_cast<const FakeForm*>(o)->values; }
    void CopyFromShared(const CTaxData_Form* o) override { CopyFrom(o); }
    void Update() override { ++updates; }
    void RecalcOwnAmounts() override { ++recalcs; }

private:
    bool put(int id, const QVariant& v)
    {
        if (watched.contains(id))
            log.append(tag + QLatin1Char(':') + QString::number(id));
        values[id] = v;
        return true;
    }
};

// Builds persons of a household from fake forms and slips.
namespace CalcFixture {
FakeForm* addForm(IndividualTaxData* person, int type, int id = 0, int link = 0, const QString& tag = QString());
FakeForm* addSlip(IndividualTaxData* person, int slipType, int id = 0, int link = 0);
// Gives both persons a T1 (a couple) or only self (a single return): the
// forms library's T1, or with fakeT1 a FakeForm tagged "self" or "spouse".
void makeHousehold(FamilyTaxData& family, bool coupled, bool fakeT1 = false);
CTaxData_Form* t1Of(IndividualTaxData* person);
}
