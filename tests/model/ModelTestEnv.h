#pragma once

// Small helpers shared by the return-model tests.

#include <CMultiProvsTaxMgr.h>
#include <CTaxData_Form.h>
#include <IndividualTaxData.h>
#include <NetfileGenObjParamStru.h>

#include <QCoreApplication>
#include <QStringList>
#include <QVariant>

namespace ModelTestEnv {

inline QString binDir()
{
    const QString env = qEnvironmentVariable("QUILLORA_BIN_DIR");
    return env.isEmpty() ? QCoreApplication::applicationDirPath() : env;
}

// The recording provincial library stands in for a province's own.
inline void useRecordingLibrary(int province)
{
    CMultiProvsTaxMgr::SetLibFileNameOverride(province, binDir() + QStringLiteral("/libProvRecording.so"));
    qApp->setProperty("provrec.nextProvince", province);
}

inline void useOwnLibrary(int province)
{
    CMultiProvsTaxMgr::SetLibFileNameOverride(province, QString());
}

inline void setScript(int province, const char* key, const QVariant& value)
{
    qApp->setProperty(QStringLiteral("provrec.%1.%2").arg(province).arg(QLatin1String(key)).toLatin1(), value);
}

inline QStringList takeLog()
{
    const QStringList log = qApp->property("provrec.log").toStringList();
    qApp->setProperty("provrec.log", QStringList());
    return log;
}

// A form object of any type that counts what is asked of it.
class ProbeForm : public CTaxData_Form
{
public:
    explicit ProbeForm(quint16 type, int* netfileWrites = nullptr)
        : CTaxData_Form(KindForm, type)
        , m_writes(netfileWrites)
    {
    }
    void WriteNetfileCodes(NetfileGenObjParamStru&) const override
    {
        if (m_writes)
            ++*m_writes;
    }

private:
    int* m_writes;
};

// Appends an entry made by hand (a type the factories have no class for).
inline TaxFormEntry* appendEntry(IndividualTaxData& p, int type, int id, CTaxData_Form* object, int link = 0)
{
    auto* e = new TaxFormEntry;
    e->type = type;
    e->id = id;
    e->shareLink = link;
    e->object = object;
    p.forms.append(e);
    return e;
}

inline QList<int> types(const QList<TaxFormEntry*>& list)
{
    QList<int> out;
    for (const TaxFormEntry* e : list)
        out << e->type;
    return out;
}

inline QList<int> ids(const QList<TaxFormEntry*>& list)
{
    QList<int> out;
    for (const TaxFormEntry* e : list)
        out << e->id;
    return out;
}

}
