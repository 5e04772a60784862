/*
 * Defines the category once; debug messages stay off by default.
 */
#include "log.h"

Q_LOGGING_CATEGORY(lcPlatform, "floatcap.platform", QtInfoMsg)
