#pragma once
#include <QString>

// A refused write of a settings or game file: an error box titled "Vellomar"
// with the message followed by a period, and one "OK" button. The game goes on.
void ReportWriteError(const QString &message);
