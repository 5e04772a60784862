#pragma once

#include <QLoggingCategory>

// The log category of everything in ocr/.
Q_DECLARE_LOGGING_CATEGORY(lcOcr)
