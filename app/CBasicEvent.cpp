/*
 * Stores event history and taxpayer rows in SQLite tables through bound queries, and can scramble
 * event messages with a base64 variant. scramble and unscramble wrap the C-style encode and decode
 * pair and size their buffers first. addEvent and findEvent apply the same scramble, so a stored
 * message can be matched by scrambling the probe. Each database method catches any exception and
 * returns its own failure value instead.
 */
#include "CBasicEvent.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <vector>

namespace {

// Index 0 is 'a', 26 is 'A' and 52 is '0'; alphabetIndex is the inverse and returns -1 for any
// other character, which the decoder skips.
const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+/";

int alphabetIndex(char c)
{
    if (c >= 'a' && c <= 'z')
        return c - 'a';
    if (c >= 'A' && c <= 'Z')
        return 26 + (c - 'A');
    if (c >= '0' && c <= '9')
        return 52 + (c - '0');
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

unsigned historyMsgCapacity(unsigned n)
{
    // Four characters per full 3-byte group, plus room for a final partial group, the one line
    // feed and the terminator; for n = 54 this gives 81, of which 74 are used.
    return (n / 3) * 4 + 9;
}

int encodeHistoryMsg(const unsigned char* in, unsigned n, char* out, unsigned& cap)
{
    if (cap < historyMsgCapacity(n))
        return -1;
    unsigned count = 0;
    // A final group of 1 or 2 bytes is padded with zero bytes and still written as four
    // characters. Example: "Hi" is 0x48 0x69 0x00, so v = 0x486900, which splits into 18, 6, 36
    // and 0 and gives "sgKa".
    for (unsigned i = 0; i < n; i += 3) {
        const unsigned b0 = in[i];
        const unsigned b1 = i + 1 < n ? in[i + 1] : 0;
        const unsigned b2 = i + 2 < n ? in[i + 2] : 0;
        const unsigned v = (b0 << 16) | (b1 << 8) | b2;
        out[count++] = kAlphabet[(v >> 18) & 63];
        out[count++] = kAlphabet[(v >> 12) & 63];
        out[count++] = kAlphabet[(v >> 6) & 63];
        out[count++] = kAlphabet[v & 63];
        // count is a multiple of 4, so it first reaches 72 after the 18th group; after the line
        // feed it is 73 + 4k and never divisible by 72 again, so only one line feed is ever
        // written.
        if (count % 72 == 0)
            out[count++] = '\n';
    }
    out[count] = '\0';
    // On success cap includes the terminator, so it is 5 for "Hi".
    cap = count + 1;
    return 0;
}

int decodeHistoryMsg(const char* in, unsigned n, unsigned char* out, unsigned& cap)
{
    unsigned written = 0;
    unsigned value = 0;
    int held = 0;
    // The line feed and any other foreign characters are skipped. Four valid characters give three
    // bytes, high byte first; fewer than four left at the end give nothing.
    for (unsigned i = 0; i < n; ++i) {
        const int idx = alphabetIndex(in[i]);
        if (idx < 0)
            continue;
        value = (value << 6) | unsigned(idx);
        if (++held < 4)
            continue;
        for (int shift = 16; shift >= 0; shift -= 8) {
            // Checked before each byte, so out is never written past cap, even in the middle of a
            // group.
            if (written == cap)
                return -1;
            out[written++] = (unsigned char)((value >> shift) & 0xff);
        }
        value = 0;
        held = 0;
    }
    cap = written;
    return 0;
}

QString CBasicEvent::scramble(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    unsigned cap = historyMsgCapacity(unsigned(bytes.size()));
    std::vector<char> buf(cap);
    if (encodeHistoryMsg(reinterpret_cast<const unsigned char*>(bytes.constData()), unsigned(bytes.size()),
                         buf.data(), cap) != 0)
        return QString();
    // cap - 1 drops the terminator; the alphabet and the line feed are ASCII, so reading them as
    // Latin-1 is exact.
    return QString::fromLatin1(buf.data(), int(cap) - 1);
}

QString CBasicEvent::unscramble(const QString& scrambled)
{
    const QByteArray chars = scrambled.toUtf8();
    // The decoder writes at most three bytes per four input bytes, so this size never runs out;
    // "sgKa" needs 3 of the 6.
    unsigned cap = unsigned(chars.size()) / 4 * 3 + 3;
    std::vector<unsigned char> buf(cap);
    if (decodeHistoryMsg(chars.constData(), unsigned(chars.size()), buf.data(), cap) != 0)
        return QString();
    const QByteArray bytes(reinterpret_cast<const char*>(buf.data()), int(cap));
    // Cuts off the zero padding of a final partial group: "sgKa" decodes to 0x48 0x69 0x00 and
    // gives "Hi".
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

CBasicEvent::~CBasicEvent() = default;

int CBasicEvent::addEvent(QSqlDatabase& db, int uid, int eventId, const QString& msg, bool scrambleMsg,
                          bool withTime, bool replaceOld)
{
    try {
        // The delete's result is not checked; the insert runs either way.
        if (replaceOld) {
            QSqlQuery del(db);
            if (uid != 0) {
                del.prepare(QStringLiteral("delete from tb_history where eventid=:evid and uid=:uid"));
                del.bindValue(QStringLiteral(":uid"), uid);
            } else {
                del.prepare(QStringLiteral("delete from tb_history where eventid=:evid"));
            }
            del.bindValue(QStringLiteral(":evid"), eventId);
            del.exec();
            del.finish();
        }
        QString sql = QStringLiteral("insert into tb_history (uid, eventid, msg, event_time) values (:uid, :evid, :msg, ");
        // The time is an SQL expression that SQLite evaluates, not a bound value; without it the
        // column holds NULL.
        sql += withTime ? QStringLiteral("datetime('now','localtime'))") : QStringLiteral("NULL)");
        QSqlQuery q(db);
        q.prepare(sql);
        q.bindValue(QStringLiteral(":uid"), uid);
        q.bindValue(QStringLiteral(":evid"), eventId);
        q.bindValue(QStringLiteral(":msg"), scrambleMsg ? scramble(msg) : msg);
        if (!q.exec())
            return 0;
        return q.lastInsertId().toInt();
    } catch (...) {
        return 0;
    }
}

int CBasicEvent::countEvents(QSqlDatabase& db, int eventId)
{
    try {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("select id, uid, eventid, msg from tb_history where eventid=:evid order by id"));
        q.bindValue(QStringLiteral(":evid"), eventId);
        int count = 0;
        if (q.exec()) {
            // Rows are counted by stepping through them; a failed exec yields 0, not an error
            // code.
            while (q.next())
                ++count;
        }
        return count;
    } catch (...) {
        return -100;
    }
}

int CBasicEvent::deleteEvents(QSqlDatabase& db, int eventId)
{
    try {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("delete from tb_history where eventid=:evid"));
        q.bindValue(QStringLiteral(":evid"), eventId);
        return q.exec() ? 1 : 0;
    } catch (...) {
        return -1;
    }
}

int CBasicEvent::findEvent(QSqlDatabase& db, int eventId, CString& msg, bool scrambled)
{
    try {
        QSqlQuery q(db);
        // An empty msg turns the call from a match test into a lookup of the newest message.
        if (msg.isEmpty()) {
            q.prepare(QStringLiteral(
                "select id, uid, eventid, msg from tb_history where eventid=:evid order by id desc"));
            q.bindValue(QStringLiteral(":evid"), eventId);
            if (!q.exec() || !q.next())
                return 0;
            const QString stored = q.value(3).toString();
            msg = scrambled ? unscramble(stored) : stored;
            return 1;
        }
        q.prepare(QStringLiteral(
            "select id, uid, eventid from tb_history where eventid=:evid and msg=:msg order by id desc"));
        q.bindValue(QStringLiteral(":evid"), eventId);
        // scramble always gives the same output for the same text, so the probe matches a stored
        // scrambled message exactly.
        q.bindValue(QStringLiteral(":msg"), scrambled ? scramble(msg) : QString(msg));
        return (q.exec() && q.next()) ? 1 : 0;
    } catch (...) {
        return -100;
    }
}

int CBasicEvent::addKeyValueEvent(QSqlDatabase& db, const char* key, const QString& value)
{
    addEvent(db, 0, EventKeyValue, QString::fromUtf8(key) + QLatin1Char('=') + value, true, false, false);
    return 0;
}

int CBasicEvent::saveTaxpayer(QSqlDatabase& db, const QString& sin, const QString& name, const QString& phone,
                              const QString& email)
{
    try {
        // When the given sin has several rows, only the newest one is updated.
        int id = 0;
        {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("select id from tb_taxpayers where sin=:sin order by id desc"));
            q.bindValue(QStringLiteral(":sin"), sin);
            if (q.exec() && q.next())
                id = q.value(0).toInt();
            q.finish();
        }
        QSqlQuery q(db);
        if (id > 0) {
            q.prepare(QStringLiteral("update tb_taxpayers set name=:name, phone=:phone, email=:email where id=:retid"));
            q.bindValue(QStringLiteral(":name"), name);
            q.bindValue(QStringLiteral(":phone"), phone);
            q.bindValue(QStringLiteral(":email"), email);
            q.bindValue(QStringLiteral(":retid"), id);
            // Whether the update executes is not checked; the found id is returned either way.
            q.exec();
            return id;
        }
        q.prepare(QStringLiteral(
            "insert into tb_taxpayers (name, sin, phone, email) values (:name, :sin, :phone, :email)"));
        q.bindValue(QStringLiteral(":name"), name);
        q.bindValue(QStringLiteral(":sin"), sin);
        q.bindValue(QStringLiteral(":phone"), phone);
        q.bindValue(QStringLiteral(":email"), email);
        if (!q.exec())
            return 0;
        return q.lastInsertId().toInt();
    } catch (...) {
        return 0;
    }
}

int CBasicEvent::getTaxpayerHistory(QSqlDatabase& db, const QString& sin, CString& name, QString& history)
{
    try {
        int id = 0;
        {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("select id, name from tb_taxpayers where sin=:sin"));
            q.bindValue(QStringLiteral(":sin"), sin);
            if (q.exec() && q.next()) {
                id = q.value(0).toInt();
                name = q.value(1).toString();
            }
        }
        // With no row for the sin, name and history stay as they were.
        if (id >= 1) {
            QSqlQuery q(db);
            // History rows are tied to the taxpayer through uid, which holds the tb_taxpayers row
            // id, and are read oldest first.
            q.prepare(QStringLiteral(
                "select msg from tb_history where uid=:uid and (eventid=1018 or eventid=1019) order by id"));
            q.bindValue(QStringLiteral(":uid"), id);
            if (q.exec()) {
                while (q.next())
                    history += q.value(0).toString() + QStringLiteral("\r\n------------------------------\r\n");
            }
        }
        return id;
    } catch (...) {
        return 0;
    }
}
