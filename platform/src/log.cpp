#include "platform/log.h"

Q_LOGGING_CATEGORY(lcFloatcap, "floatcap", QtInfoMsg)
