#pragma once

// The engine's object system: objects, classes and reflection, registration, script calls,
// content classes and the garbage collector.

#include "Core.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/Package.h"
#include "UObject/Casts.h"
#include "UObject/Interface.h"
#include "UObject/Stack.h"
#include "UObject/EnumAsByte.h"
#include "UObject/PropertyTraits.h"
#include "UObject/ReflectionTable.h"
#include "UObject/UObjectIterator.h"
#include "UObject/ContentClass.h"
#include "UObject/ScriptCall.h"
