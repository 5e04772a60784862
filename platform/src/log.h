#pragma once

#include <QLoggingCategory>

// The log category of everything in platform/.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
