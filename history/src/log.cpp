/*
 * Defines the lcHistory logging category; by default, messages below info level are dropped.
 */
#include "log.h"

Q_LOGGING_CATEGORY(lcHistory, "floatcap.history", QtInfoMsg)
