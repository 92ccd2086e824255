#pragma once

#include <CTaxData_Form.h>

#include <QDate>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariant>

class FamilyTaxData;
class IndividualTaxData;

// A form that keeps every value by id and, for the watched ids, records each
// write as "tag:id" in a shared log: it shows the order in which the passes of
// the two persons run.
class FakeForm : public CTaxData_Form
{
public:
    FakeForm(int kind, int type, const QString& tag) : CTaxData_Form(kind, quint16(type)), tag(tag) {}

    static QStringList log;
    static QSet<int> watched;

    QString tag;
    QHash<int, QVariant> values;

    bool HasField(int) const override { return true; }
    double GetAmount(int id) const override { return values.value(id).toDouble(); }
    bool SetAmount(int id, double v) override { return put(id, v); }
    int GetInt(int id) const override { return values.value(id).toInt(); }
    bool SetInt(int id, int v) override { return put(id, v); }
    QString GetText(int id) const override { return values.value(id).toString(); }
    bool SetText(int id, const QString& v) override { return put(id, v); }
    QDate GetDate(int id) const override { return values.value(id).toDate(); }
    bool SetDate(int id, const QDate& v) override { return put(id, v); }

private:
    bool put(int id, const QVariant& v)
    {
        if (watched.contains(id))
            log.append(tag + QLatin1Char(':') + QString::number(id));
        values[id] = v;
        return true;
    }
};

// Builds persons of a household from the forms library's classes. Entries go
// straight into the lists (no prefill), with the given id and share link.
namespace CalcFixture {
CTaxData_Form* addForm(IndividualTaxData* person, int type, int id = 0, int link = 0);
CTaxData_Form* addSlip(IndividualTaxData* person, int slipType, int id = 0, int link = 0);
FakeForm* addFakeForm(IndividualTaxData* person, int type, const QString& tag);
// Sets a value of the form by its field's kind (amount, integer, flag); false
// when the form has no such field, so that a test names only real fields.
bool set(CTaxData_Form* form, int id, double value);
// Gives both persons a T1 (a couple) or only self (a single return): the
// forms library's T1, or with fakeT1 a FakeForm tagged "self" or "spouse".
void makeHousehold(FamilyTaxData& family, bool coupled, bool fakeT1 = false);
CTaxData_Form* t1Of(IndividualTaxData* person);
}
