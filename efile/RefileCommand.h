#pragma once

class Form_Return;
class QDateTime;
class QString;

// The workspace's re-file commands, installed into its filing slots.

// The name a return saved at path is re-filed under: the final ".r25"
// (any case) becomes "_RF" + now as "yyMMddHHmm" + ".r25"; a name without
// it gets that part appended. Never the path given.
QString refileFilePath(const QString& path, const QDateTime& now);

// Shows the ReFILE restrictions, applies the bankruptcy rule, prepares the
// current person and saves the return under the re-file name. The file the
// return was opened from is never written; when the new file cannot be
// saved the return is put back as it was, still on its old file.
void setReturnForReFile(Form_Return* page, unsigned char unused);
// Clears the current person's re-file flag and reloads the pages; 0.
int unsetReturnForReFile(Form_Return* page);
// The bankruptcy rule on the current person: true when re-file may go on,
// else its message is shown and false.
bool checkRefileBankruptcy(Form_Return* page);
