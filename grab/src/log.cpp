/*
 * Defines the logging category, whose messages show from info level up.
 */
#include "log.h"

Q_LOGGING_CATEGORY(lcGrab, "floatcap.grab", QtInfoMsg)
