#pragma once

#include <QLoggingCategory>

// Every log line of Floatcap goes through this one category.
Q_DECLARE_LOGGING_CATEGORY(lcFloatcap)
