/*
 * Defines the snap code's log category; debug messages are off by default.
 */
#include "log.h"

Q_LOGGING_CATEGORY(lcSnap, "floatcap.snap", QtInfoMsg)
