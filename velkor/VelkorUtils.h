#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class CString;
class QByteArray;
class QFileDevice;

// Small helpers of the control library: arithmetic, dates, texts, file names
// and folders. Times come from the installed clock (CClock.h).

// a / b, or d when b is 0.
double div(double a, double b, double d);

// 365 or 366.
int GetDaysInYear(int year);
// Days of the year spent resident: from the entry date (or 1 January when
// null or earlier) to the departure date (or 31 December when null or later),
// both days counted; 0 when the two do not overlap the year.
int DaysInCanadaInTaxYear(int year, const QDate& entry, const QDate& departure);

// The digits of a text, in order.
QString GetPureDigitStr(const QString& text);

// The leading number of a text: blanks, an optional sign, digits with an
// optional decimal point and exponent; the rest is ignored. 0 for empty or
// non-numeric text.
double myStringToDouble(const char* text);
// The text of that leading number; empty when there is none.
QByteArray leadingNumber(const char* text);
double myStringToDouble(const QString& text);

// An amount with a thousands separator and the given decimals ("1,234.50").
// An amount that rounds to zero is shown without a sign.
QString getAmountString(double value, int decimals = 2);
// The report form of an amount: digits < 0 gives -digits decimals with a
// thousands separator (-2: "1,234.50"); digits >= 0 gives that many decimals
// without a separator.
void myDoubleToString(double value, int digits, CString& text);
// A whole number text ("-12").
QString getIntString(int value);

// The current local time as "yyyy-MM-dd hh:mm:ss".
QString getCurTimeStr();
// The current local time text; mode 0 gives getCurTimeStr's text, mode 1 the
// date alone ("yyyy-MM-dd"), mode 2 the time alone ("hh:mm:ss").
void GetCurTime(CString& text, int mode);
// The current local date and time in the XML form "yyyy-MM-ddThh:mm:ss";
// with utc set, in UTC with a trailing "Z".
void getXMLDateTimeString(bool utc, CString& text);

// True for an address of the form local@domain.tld (no blanks, one "@", a
// dot in the domain that neither starts nor ends it).
bool checkEmail(const char* utf8);
bool checkEmail(const QString& email);

// True when text ends with ending; caseSensitive false ignores letter case.
bool stringEndwith(const QString& text, const QString& ending, bool caseSensitive);

// The platform's file name of a loadable library: "lib<base>.so" on Linux,
// "lib<base>.dylib" on macOS, "<base>.dll" on Windows. False for an empty base.
bool getOSLibFilename(const QString& baseName, QString& fileName);
// A text made usable as a file name: characters not allowed in file names on
// any platform (/ \ : * ? " < > | and control characters) become "_";
// surrounding blanks and dots are removed; empty becomes "unknown".
CString makeValidFilename(const QString& text);
// True when the folder exists or was made (with its parents).
bool makeFolderExists(const QString& path);
// Shows the folder in the desktop's file manager; false when none opened it.
bool showInFolder(const QString& folder);
// The same for the program's own folders: every level it makes is for the
// owner only (0700); a folder that exists is left as it is unless
// restrictExisting, which makes it owner-only too.
bool makePrivateFolder(const QString& path, bool restrictExisting = false);
// Restricts an existing file to its owner (read and write, 0600).
bool makePrivateFile(const QString& path);
// Why an operation on the file failed, in the system's words ("No space
// left on device", "File too large"): the error number saved right after the
// failing call when it is set, else the file's own error text.
QString fileErrorText(const QFileDevice& file, int savedErrno);

// Reads a whole file into bytes; false when it cannot be read or is larger
// than maxMegabytes.
bool loadFileToString(const QString& path, QByteArray& bytes, int maxMegabytes = 64);
// The same; the fourth number is the read chunk in kilobytes and changes nothing.
bool loadFileToString(const QString& path, QByteArray& bytes, int maxMegabytes, int chunkKilobytes);
bool loadFileToQString(const QString& path, QString& text, int maxMegabytes = 64);

// Splits comma-separated text into rows of cells: lines end with LF or CR LF,
// a cell in double quotes may hold commas, line ends and doubled quotes; an
// empty last line is no row. Returns the number of rows appended.
int ParseCSV(const QByteArray& bytes, QList<QStringList>& rows);

// Date texts; empty for a null date. Style 1 "yyyyMMdd"; style 2 (the
// agency's form) and any other "yyyy-MM-dd".
QString GetDateStr(const QDate& date, int style);
// As GetDateStr, plus style 7: "MMdd" (four characters).
void FormatQDate(QString& text, const QDate& date, int style);
// True when a telephone text holds at least one digit.
bool ChkPhoneStrHasSomething(const QString& phone);
// The digits of a telephone number; with dropCountryCode, a leading "1" of
// an eleven-digit number is left out.
QString GetRawPhoneStr(const QString& phone, bool dropCountryCode);
