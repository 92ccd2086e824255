#pragma once

#include <QString>

#include "CString.h"

class QSqlDatabase;

// Event history (tb_history) and taxpayers filed for (tb_taxpayers). Every
// operation is static and takes the database handle of CSqliteDBManager.
class CBasicEvent
{
public:
    // Event numbers written by the program.
    enum {
        EventKeyValue = 1007,        // key=value record, scrambled, no time
        EventSubmissionStarted = 1018, // the return's summary line
        EventReturnAccepted = 1019,  // text of the filing result
    };

    virtual ~CBasicEvent();

    // The new row id; 0 when the insert fails or on an exception. replaceOld
    // first removes the older rows of the event (those of uid only when uid is
    // not 0). A scrambled message has no size limit.
    static int addEvent(QSqlDatabase& db, int uid, int eventId, const QString& msg, bool scramble, bool withTime,
                        bool replaceOld);
    // Rows of the event; -100 on an exception.
    static int countEvents(QSqlDatabase& db, int eventId);
    // 1 when executed, 0 when not, -1 on an exception.
    static int deleteEvents(QSqlDatabase& db, int eventId);
    // msg empty: fills it with the newest row's message (descrambled when
    // scrambled) and returns 1, or returns 0 when the event has no row.
    // msg not empty: 1 when a row of the event holds that message, else 0.
    // -100 on an exception.
    static int findEvent(QSqlDatabase& db, int eventId, CString& msg, bool scrambled);
    // Event 1007 with key + "=" + value, scrambled; 0.
    static int addKeyValueEvent(QSqlDatabase& db, const char* key, const QString& value);
    // Updates the newest row of the SIN or inserts one; the row id, 0 on an
    // exception.
    static int saveTaxpayer(QSqlDatabase& db, const QString& sin, const QString& name, const QString& phone,
                            const QString& email);
    // The taxpayer's row id (0 when unknown); fills name and appends the
    // messages of events 1018 and 1019, each followed by a separator line.
    static int getTaxpayerHistory(QSqlDatabase& db, const QString& sin, CString& name, QString& history);

    // The scrambled form of a text, as stored.
    static QString scramble(const QString& text);
    // The text of a scrambled form, up to the first zero byte.
    static QString unscramble(const QString& scrambled);
};

// Base64 variant with the lower-case letters first, no padding and one line
// feed after the 72nd character. cap: the buffer's size on entry, the
// characters written plus one on return. 0, or -1 when cap is too small.
int encodeHistoryMsg(const unsigned char* in, unsigned n, char* out, unsigned& cap);
// The reverse; characters outside the alphabet are skipped. cap: the buffer's
// size on entry, the bytes written on return. 0, or -1 when out would overflow.
int decodeHistoryMsg(const char* in, unsigned n, unsigned char* out, unsigned& cap);
// Space encodeHistoryMsg needs for n input bytes.
unsigned historyMsgCapacity(unsigned n);
