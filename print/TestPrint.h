#pragma once

#include <QString>

class CT1AppConfig;

// Writes the every-form test return as "testprint.r25" in the folder and
// prints it through the Java print engine into the configured PDF folder.
// Returns 0 with pdfPath set, -1 when the return cannot be written, else the
// print engine bridge's code.
int printTestReturn(const CT1AppConfig& config, const QString& folder, QString& pdfPath);
