/*
 * Gives the link dialog its prompter name and its five rows; the parent is unused.
 */
#include "DlgMsgWithLink.h"

const char* const DlgMsgWithLink::Name = "DlgMsgWithLink";

DlgMsgWithLink::DlgMsgWithLink(const QString& title, QWidget*) : CPromptedDialog(Name, RowCount, title) {}
