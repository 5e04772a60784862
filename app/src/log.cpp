/*
 * Defines the lcApp category, which by default lets info messages and above through.
 */
#include "log.h"

Q_LOGGING_CATEGORY(lcApp, "floatcap.app", QtInfoMsg)
