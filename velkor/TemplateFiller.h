#pragma once

#include <map>
#include <string>

#include "CString.h"

class QByteArray;

// The key map of the template filler: key text to value.
typedef std::map<std::string, CString> CStringKeyMap;

// Reads the template (a file or a ":/" resource, UTF-8), replaces every
// placeholder "$$(name)" with the map's value for name and appends the result
// to output; output is never cleared. A placeholder whose name ends in "0" is
// optional and stands for the name without that "0": when that key is not in
// the map, the whole template line holding it is left out. A required key
// missing from the map is filled with nothing. Every value is inserted as
// XML text, escaped once (& < > " '), except the values of keys whose name
// ends in "_block": those carry XML the element writers built. Returns 0 when the text was
// produced, 1 when the template cannot be read, 2 for a placeholder without
// its closing ")". The mode is accepted for the callers' sake and changes
// nothing.
int processTemplatePartInString(QByteArray& output, const QString& templatePath, const CStringKeyMap& keys,
                                int mode);
int processTemplatePartInString(CString& output, const QString& templatePath, const CStringKeyMap& keys, int mode);
// The same, appending to a QString.
int processTemplatePart(QString& output, const QString& templatePath, const CStringKeyMap& keys, int mode);
// The same on a template text already in memory.
int fillTemplateText(QString& output, const QString& templateText, const CStringKeyMap& keys);
