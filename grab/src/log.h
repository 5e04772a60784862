#pragma once

#include <QLoggingCategory>

// The log category of everything in grab/.
Q_DECLARE_LOGGING_CATEGORY(lcGrab)
