#include "persistence/FilesLog.h"

// Off until QT_LOGGING_RULES turns it on: a player's terminal stays quiet.
Q_LOGGING_CATEGORY(lcFiles, "vellomar.files", QtCriticalMsg)
