/*
 * Database helpers for downloaded tax data. They find or add a taxpayer in tb_taxpayers, and
 * replace a taxpayer's tb_taxdata rows or one tax year's tb_taxnoa row with a delete followed by
 * an insert. Each helper catches every exception and reports failure as 0, so callers see only ids
 * or counts. SaveToDb ties them together for one tax-data record: it renders the HTML, looks up or
 * inserts the taxpayer, then replaces the row.
 */
#include "TaxDataStorage.h"

#include <taxdata/TDDTaxDataOnePerson.h>

#include <CString.h>
#include <VelkorUtils.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>
#include <QVariant>


int FindTaxpayerId(QSqlDatabase& db, const QString& sin, QString& name)
{
    try {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("select id, name from tb_taxpayers where sin=:sin"));
        q.bindValue(QStringLiteral(":sin"), sin);
        // Gives 0 both for no match and for a query that fails; callers take 0 to mean not found.
        if (!q.exec() || !q.next())
            return 0;
        // A null name column gives a null QString rather than the column's text.
        name = q.value(1).isNull() ? QString() : q.value(1).toString();
        return q.value(0).toInt();
    } catch (...) {
        return 0;
    }
}

int InsertTaxpayer(QSqlDatabase& db, const QString& sin)
{
    try {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("insert into tb_taxpayers (name, sin) values ('', :sin)"));
        q.bindValue(QStringLiteral(":sin"), sin);
        if (!q.exec())
            return 0;
        // When the driver reports no insert id, toInt gives 0, the same as a failure.
        return q.lastInsertId().toInt();
    } catch (...) {
        return 0;
    }
}

int SaveTaxDataRow(QSqlDatabase& db, int uid, const QString& time, const QByteArray& xml, const QByteArray& html,
                   int taxYear)
{
    // done counts the statements that succeeded, so 2 means both the delete and the insert ran.
    // The insert runs whether or not the delete succeeded.
    int done = 0;
    try {
        QSqlQuery del(db);
        // Removes the taxpayer's rows for every tax year, whereas SaveNoaRow removes only the
        // given year.
        del.prepare(QStringLiteral("delete from tb_taxdata where uid=:uid"));
        del.bindValue(QStringLiteral(":uid"), uid);
        if (del.exec())
            ++done;
        QSqlQuery ins(db);
        ins.prepare(QStringLiteral("insert into tb_taxdata (uid, create_time, data1, html1, taxyear) "
                                   "values (:uid, :time, :xmldata, :htmldata, :year)"));
        ins.bindValue(QStringLiteral(":uid"), uid);
        ins.bindValue(QStringLiteral(":time"), time);
        ins.bindValue(QStringLiteral(":xmldata"), QString::fromUtf8(xml));
        ins.bindValue(QStringLiteral(":htmldata"), QString::fromUtf8(html));
        ins.bindValue(QStringLiteral(":year"), taxYear);
        if (ins.exec())
            ++done;
    } catch (...) {
        return 0;
    }
    return done;
}

int SaveNoaRow(QSqlDatabase& db, int uid, const QString& time, const QByteArray& document, const QString& pathOrMessage,
               int taxYear)
{
    try {
        QSqlQuery del(db);
        // The year is formatted into the statement text as an integer, while the uid is bound.
        del.prepare(QStringLiteral("delete from tb_taxnoa where uid=:uid and taxyear=%1").arg(taxYear));
        del.bindValue(QStringLiteral(":uid"), uid);
        del.exec();
        del.clear();
        QSqlQuery ins(db);
        ins.prepare(QStringLiteral("insert into tb_taxnoa (uid, create_time, data1, htmlfile, taxyear) "
                                   "values (:uid, :time, :data, :path, :year)"));
        ins.bindValue(QStringLiteral(":uid"), uid);
        ins.bindValue(QStringLiteral(":time"), time);
        ins.bindValue(QStringLiteral(":data"), QString::fromUtf8(document));
        ins.bindValue(QStringLiteral(":path"), pathOrMessage);
        ins.bindValue(QStringLiteral(":year"), taxYear);
        // Only the insert decides the result; the delete's outcome is ignored.
        const bool ok = ins.exec();
        ins.clear();
        return ok ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

int TDDTaxDataOnePerson::SaveToDb(QSqlDatabase& db, QTextStream* log, const QString& sin, const QByteArray& xml) const
{
    try {
        CString time;
        getXMLDateTimeString(false, time);
        CString html;
        ToHtml(html, sin, time);
        QString name;
        int id = FindTaxpayerId(db, sin, name);
        // If the insert also fails, id stays 0 and the row is written under uid 0.
        if (id == 0) {
            if (log)
                *log << "cannot locate id=0\n";
            id = InsertTaxpayer(db, sin);
        }
        if (log)
            *log << "save into id=" << id << "\n";
        // The save's result is only logged, and SaveToDb returns 0 in every case.
        const int saved = SaveTaxDataRow(db, id, time, xml, html.toUtf8(), taxYear);
        if (log) {
            *log << "save into db=" << saved << "\n";
            log->flush();
        }
    } catch (...) {
        if (log) {
            *log << "failed to save into db\n";
            log->flush();
        }
    }
    return 0;
}
