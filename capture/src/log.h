#pragma once

#include <QLoggingCategory>

// The log category of everything in capture/.
Q_DECLARE_LOGGING_CATEGORY(lcCapture)
