#pragma once

#include "TemplateFiller.h"

class QString;

// The parts the program writes around a single form's own filing document.

// The T1135 header (software identifier = software code + "K", revision
// date "2026-02-19") appended to output; the template filler's result.
int WriteT1135Header(QString& output, CStringKeyMap& keys);
// The closing part of the T1135 appended to output; the filler's result.
int WriteT1135EndPart(QString& output, CStringKeyMap& keys);
// The keys of the T1013 document: version, release year, month and day,
// software code + "H".
void FillT1013DocumentKeys(CStringKeyMap& keys);
