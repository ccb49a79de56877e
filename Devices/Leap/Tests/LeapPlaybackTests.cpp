#include "Leap.h"
