// Built only by the layering test: the statistics must not see the session above them.
#include "app/Session.h"
