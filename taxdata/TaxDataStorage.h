#pragma once

class QByteArray;
class QSqlDatabase;
class QString;

// The rows of downloaded tax data in the local database: the taxpayer
// (tb_taxpayers) and the taxpayer's one stored reply item (tb_taxdata).

// The id of the taxpayer row of the S.I.N. and its name (empty when NULL);
// 0 when there is none or the statement fails.
int FindTaxpayerId(QSqlDatabase& db, const QString& sin, QString& name);
// A new taxpayer row with an empty name; its id, 0 when the insert fails.
int InsertTaxpayer(QSqlDatabase& db, const QString& sin);
// Replaces the taxpayer's tax-data rows (of any year) with one new row;
// returns the number of its two statements that succeeded.
int SaveTaxDataRow(QSqlDatabase& db, int uid, const QString& time, const QByteArray& xml, const QByteArray& html,
                   int taxYear);
// Replaces the taxpayer's notice row of the tax year; 1 when the insert
// succeeded, else 0.
int SaveNoaRow(QSqlDatabase& db, int uid, const QString& time, const QByteArray& document, const QString& pathOrMessage,
               int taxYear);
