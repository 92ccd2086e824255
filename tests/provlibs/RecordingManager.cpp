// A recording provincial manager for tests.
//
// Every call is appended to the application property "provrec.log" as
// "<province>:<operation>(<arguments>)"; forms are written as their type
// ("-" for none). Answers come from application properties the test sets:
//   provrec.nextProvince        the province of the next manager made
//   provrec.<p>.counterpart     "federal=provincial,..." counterpart types
//   provrec.<p>.amount42800     the amount posted to line 42800 by CalcTax and CalcCredits
//   provrec.<p>.warnings        the warnings (a string list)
//   provrec.<p>.filingBlock     the filing block code
//   provrec.<p>.release         the wizard record's release result (bool)
//   provrec.<p>.creditsUsed     the non-refundable credits answer (bool)
//   provrec.<p>.amount.<code>   an amount by code
//   provrec.<p>.thresholds      income thresholds (a list of numbers)
//   provrec.<p>.newForm         the form type NewForm makes an object for (a
//                               recorded form that logs its print-file writers)
//   provrec.<p>.javaResult      what the recorded form's Java print writer returns
// When the library is unloaded, "unload" is appended to the log. Texts that
// leave the library are built at run time (no static string data), so they
// stay valid after it is unloaded.

#include "CProvincialTaxManager.h"
#include "CTaxData_Form.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariant>

namespace {

// Reads the whole "provrec.log" list, appends one line and stores it back, so lines keep call
// order across every manager and form. Without a QCoreApplication the line is dropped.
void logLine(const QString& line)
{
    if (!qApp)
        return;
    QStringList log = qApp->property("provrec.log").toStringList();
    log.append(line);
    qApp->setProperty("provrec.log", log);
}

// Writes a form as its type number, such as "12" for a form of type 12, and a null pointer as "-".
QString f(const CTaxData_Form* form) { return form ? QString::number(form->getFormType()) : QString::fromLatin1("-"); }
// Writes a bool as "1" or "0", so a true append flag appears in the log as 1.
QString b(bool v) { return v ? QString::fromLatin1("1") : QString::fromLatin1("0"); }
QString n(double v) { return QString::number(v); }
// Writes forms space-separated in brackets: types 3 and 7 then a null give "[3 7 -]", and an empty
// list gives "[]".
QString list(const QList<CTaxData_Form*>& forms)
{
    QStringList parts;
    for (auto* form : forms)
        parts << f(form);
    return QLatin1Char('[') + parts.join(QLatin1Char(' ')) + QLatin1Char(']');
}

// Logs the library's unloading.
struct UnloadLogger
{
    // This file-scope object is destroyed with the library's static data, so its destructor
    // appends "unload" as the library goes away.
    ~UnloadLogger() { logLine(QString::fromLatin1("unload")); }
} unloadLogger;

// A form that only records the calls of its print-file writers and its end.
class RecordedForm final : public CTaxData_Form
{
public:
    // The province only prefixes log lines; javaResult is what writeJavaPrintSource hands back.
    RecordedForm(int province, int type, int javaResult)
        : CTaxData_Form(KindForm, quint16(type)), m_province(province), m_javaResult(javaResult)
    {
    }
    // Logs "formDeleted(<type>)", so a test can see which owner deleted the form and in what order
    // relative to other calls.
    ~RecordedForm() override { rec("formDeleted", {n(getFormType())}); }
    // Records the constant and file names and reports 0, writing no file.
    int writeBlankFormXml(const QString&, const QString& constName, const QString& fileName, int) const override
    {
        rec("writeBlankFormXml", {constName, fileName});
        return 0;
    }
    // Records the constant name and mode, then returns the scripted result, e.g.
    // provrec.9.javaResult = 3 makes this return 3.
    int writeJavaPrintSource(const QString&, const QString& constName, int mode) const override
    {
        rec("writeJavaPrintSource", {constName, n(mode)});
        return m_javaResult;
    }
    int writePrintXmlTemplate(const QString&, const QString& constName, const QString& fileName, int) const override
    {
        rec("writePrintXmlTemplate", {constName, fileName});
        return 0;
    }

private:
    // Produces "<province>:<op>(<args>)"; province 9 with op writeJavaPrintSource and args X and 2
    // gives "9:writeJavaPrintSource(X,2)".
    void rec(const char* op, const QStringList& args) const
    {
        logLine(QString::fromLatin1("%1:%2(%3)").arg(m_province).arg(QLatin1String(op), args.join(QLatin1Char(','))));
    }
    int m_province;
    int m_javaResult;
};

class RecordingManager final : public CProvincialTaxManager
{
public:
    // Logs "<province>:ctor()" with an empty argument list.
    explicit RecordingManager(int province) : CProvincialTaxManager(province) { rec("ctor", {}); }
    // "dtor" is logged before the kept forms are deleted, so their "formDeleted" lines follow it.
    ~RecordingManager() override
    {
        rec("dtor", {});
        qDeleteAll(m_kept);
    }

    // Looks up the application property "provrec.<province>.<key>"; an unset key yields an invalid
    // QVariant, which the callers turn into their defaults.
    QVariant script(const char* key) const
    {
        return qApp->property(QString::fromLatin1("provrec.%1.%2").arg(m_province).arg(QLatin1String(key)).toLatin1());
    }
    void rec(const char* op, const QStringList& args) const
    {
        logLine(QString::fromLatin1("%1:%2(%3)").arg(m_province).arg(QLatin1String(op), args.join(QLatin1Char(','))));
    }

    // Returns the province from construction; the exchange and cross-check methods log it for the
    // other manager.
    int GetOwnProvince() const override { return m_province; }
    void InitProvReturn(CTaxData_Form* t1, CTaxData_Form* sch5) override { rec("InitProvReturn", {f(t1), f(sch5)}); }
    void ProcessDependants(int type, DependantInfoStruct* deps) override
    {
        // Logs "deps" when the pointer is this manager's own getDepInfo() and "other" otherwise.
        rec("ProcessDependants", {n(type), deps == getDepInfo() ? QString::fromLatin1("deps") : QString::fromLatin1("other")});
    }
    // Makes a RecordedForm only when provrec.<p>.newForm is set and equals the requested type; any
    // other type, or no setting, returns null. The new form is not added to m_kept here.
    CTaxData_Form* NewForm(int type, bool append) override
    {
        rec("NewForm", {n(type), b(append)});
        const QVariant made = script("newForm");
        if (!made.isValid() || made.toInt() != type)
            return nullptr;
        return new RecordedForm(m_province, type, script("javaResult").toInt());
    }
    bool IsOwnedForm(CTaxData_Form* form, bool removing) override
    {
        rec("IsOwnedForm", {f(form), b(removing)});
        // Claims the form when provrec.<p>.owns equals its type; a null form compares as -1. An
        // unset key converts to 0, so then only a form of type 0 is claimed. The contains check
        // keeps a form asked about twice from being listed twice and deleted twice.
        const bool owns = script("owns").toInt() == (form ? form->getFormType() : -1);
        // A recorded form the manager keeps is deleted with the manager.
        if (owns && dynamic_cast<RecordedForm*>(form) && !m_kept.contains(form))
            m_kept.append(form);
        return owns;
    }
    int GetFormValue(int type, int v1, int v2) override
    {
        rec("GetFormValue", {n(type), n(v1), n(v2)});
        // Derives a checkable value: province 9 with v1 = 3 and v2 = 4 returns 907.
        return m_province * 100 + v1 + v2;
    }
    int GetCounterpartFormType(int type) const override
    {
        rec("GetCounterpartFormType", {n(type)});
        // Parses "federal=provincial" pairs: with "12=34,56=78", type 56 returns 78. Pairs without
        // exactly one '=' are skipped, the first match wins and an unknown type returns 0.
        for (const QString& pair : script("counterpart").toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList kv = pair.split(QLatin1Char('='));
            if (kv.size() == 2 && kv[0].toInt() == type)
                return kv[1].toInt();
        }
        return 0;
    }
    CTaxData_Form* GetWizardRecord() override
    {
        rec("GetWizardRecord", {});
        // Returns no wizard record; only the call is recorded.
        return nullptr;
    }
    bool ReleaseWizardRecord() override
    {
        rec("ReleaseWizardRecord", {});
        const QVariant v = script("release");
        // Answers true when provrec.<p>.release is unset.
        return v.isValid() ? v.toBool() : true;
    }
    void ApplyWizardData(CTaxData_Form* t1) override { rec("ApplyWizardData", {f(t1)}); }
    void UpdateWizardData() override { rec("UpdateWizardData", {}); }
    void BeginTaxCalc(CTaxData_Form* t1) override { rec("BeginTaxCalc", {f(t1)}); }
    void CalcRefundableCredits(CTaxData_Form* t1, CTaxData_Form* x, CTaxData_Form* sch5,
                               const QList<CTaxData_Form*>& t2209) override
    {
        rec("CalcRefundableCredits", {f(t1), f(x), f(sch5), list(t2209)});
    }
    void PrepareCalc(bool changedWizard, int changedType, CTaxData_Form* t1) override
    {
        rec("PrepareCalc", {b(changedWizard), n(changedType), f(t1)});
    }
    int CalcTax(CTaxData_Form* t1, CTaxData_Form* sch2, CTaxData_Form* sch3, CTaxData_Form* wsD1, CTaxData_Form* sch5,
                CTaxData_Form* sch9, CTaxData_Form* sch11, CTaxData_Form* t1206, const QList<CTaxData_Form*>& t2209,
                CTaxData_Form* t691, CTaxData_Form* t1219) override
    {
        rec("CalcTax", {f(t1), f(sch2), f(sch3), f(wsD1), f(sch5), f(sch9), f(sch11), f(t1206), list(t2209), f(t691),
                        f(t1219)});
        const QVariant amount = script("amount42800");
        if (t1 && amount.isValid())
            t1->SetAmount(42800, amount.toDouble());
        return m_province;
    }
    void CalcCredits(CTaxData_Form* t1, CTaxData_Form* form156, CTaxData_Form* sch2, CTaxData_Form* sch3,
                     CTaxData_Form* sch9, CTaxData_Form* t1206, const QList<CTaxData_Form*>& t2209,
                     CTaxData_Form* t691, CTaxData_Form* t1219, CTaxData_Form* t2017) override
    {
        rec("CalcCredits", {f(t1), f(form156), f(sch2), f(sch3), f(sch9), f(t1206), list(t2209), f(t691), f(t1219),
                            f(t2017)});
        // The holder clears line 42800 before the credits; the tax is posted again.
        const QVariant amount = script("amount42800");
        if (t1 && amount.isValid())
            t1->SetAmount(42800, amount.toDouble());
    }
    int BeforeFormCalculate(int type, CTaxData_Form* form) override
    {
        rec("BeforeFormCalculate", {n(type), f(form)});
        // A fixed 7, the same as AfterFormCalculate, so a test can tell a forwarded result from a
        // default.
        return 7;
    }
    int AfterFormCalculate(int type, CTaxData_Form* form) override
    {
        rec("AfterFormCalculate", {n(type), f(form)});
        return 7;
    }
    void UpdateReturnInfo(bool estimated, CTaxData_Form* t1, CTaxData_Form* info) override
    {
        rec("UpdateReturnInfo", {b(estimated), f(t1), f(info)});
    }
    // Each step logs the other manager's province, e.g. "9:Exchange2(24)" for a province-9 manager
    // given a province-24 one.
    void ExchangeSpouseDataStep2(CProvincialTaxManager* other) override { rec("Exchange2", {n(other->GetOwnProvince())}); }
    void ExchangeSpouseDataStep4(CProvincialTaxManager* other) override { rec("Exchange4", {n(other->GetOwnProvince())}); }
    void ExchangeSpouseDataStep5(CProvincialTaxManager* other) override { rec("Exchange5", {n(other->GetOwnProvince())}); }
    int GetFilingBlockCode() override
    {
        rec("GetFilingBlockCode", {});
        // An unset filing block converts to 0.
        return script("filingBlock").toInt();
    }
    bool GetAmountByCode(int code, double& amount) override
    {
        rec("GetAmountByCode", {n(code)});
        // Builds the key from the code itself, since script only takes a fixed key. An unset
        // amount returns false and leaves the output untouched.
        const QVariant v = qApp->property(QString::fromLatin1("provrec.%1.amount.%2").arg(m_province).arg(code).toLatin1());
        if (!v.isValid())
            return false;
        amount = v.toDouble();
        return true;
    }
    // Only records the code and amount; nothing is stored.
    void SetAmountByCode(int code, double amount) override { rec("SetAmountByCode", {n(code), n(amount)}); }
    void ValidateForms(QStringList& messages, CTaxData_Form* t1, CTaxData_Form* sch2, CTaxData_Form* sch5,
                       CTaxData_Form* sch9, CTaxData_Form* sch11, CTaxData_Form* t691, CTaxData_Form* t1206) override
    {
        rec("ValidateForms", {f(t1), f(sch2), f(sch5), f(sch9), f(sch11), f(t691), f(t1206)});
        // Adds one message per call, e.g. "message from 9", after whatever the caller already
        // collected.
        messages.append(QString::fromLatin1("message from %1").arg(m_province));
    }
    void CrossCheckCouple(QStringList& messages, CProvincialTaxManager* other) override
    {
        rec("CrossCheckCouple", {n(other->GetOwnProvince())});
        // Adds "couple <own>/<other>", such as "couple 9/24".
        messages.append(QString::fromLatin1("couple %1/%2").arg(m_province).arg(other->GetOwnProvince()));
    }
    void GetWarnings(CTaxData_Form* t1, CTaxData_Form* sch11, QStringList& texts) override
    {
        rec("GetWarnings", {f(t1), f(sch11)});
        // Appends the scripted warnings without clearing texts; an unset key adds nothing.
        texts.append(script("warnings").toStringList());
    }
    void FinishReturnInfo(CTaxData_Form* info, int x, CTaxData_Form* sch5, CTaxData_Form* t1) override
    {
        rec("FinishReturnInfo", {f(info), n(x), f(sch5), f(t1)});
    }
    void GetIncomeThresholds(QList<double>& thresholds) override
    {
        rec("GetIncomeThresholds", {});
        // Appends each scripted number as a double; an unset key leaves the list as it was.
        for (const QVariant& v : script("thresholds").toList())
            thresholds.append(v.toDouble());
    }
    bool AreNonRefundableCreditsUsed() override
    {
        rec("AreNonRefundableCreditsUsed", {});
        const QVariant v = script("creditsUsed");
        // Answers true when provrec.<p>.creditsUsed is unset.
        return v.isValid() ? v.toBool() : true;
    }

private:
    // Forms claimed through IsOwnedForm, deleted by the destructor.
    QList<CTaxData_Form*> m_kept;
};

} // namespace

// Each call makes a new manager whose province comes from provrec.nextProvince at that moment, or
// 0 without an application or setting. Nothing in this library deletes the returned manager.
extern "C" Q_DECL_EXPORT CProvincialTaxManager* GetTaxManager()
{
    return new RecordingManager(qApp ? qApp->property("provrec.nextProvince").toInt() : 0);
}
