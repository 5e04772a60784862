/*
 * Defines the log category lcLogin; its debug messages are off by default.
 */
#include "log.h"

Q_LOGGING_CATEGORY(lcLogin, "floatcap.login", QtInfoMsg)
