#pragma once

#include <QLoggingCategory>

// The log category of everything in keep/.
Q_DECLARE_LOGGING_CATEGORY(lcKeep)
