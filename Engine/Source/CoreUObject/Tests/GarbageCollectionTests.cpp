#include "CoreUObject.h"
