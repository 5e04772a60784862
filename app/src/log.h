#pragma once

#include <QLoggingCategory>

// The log category of everything in app/.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
